// OpponentNames: the authored opponent names ("Config/OpponentNames"). The
// start-up scene hands strListNames (names joined by ";") to GameManagerData.
#pragma once

#include <string>
#include <vector>

struct OpponentNames {
    static constexpr const char* RESOURCE_PATH = "Config/OpponentNames";

    std::vector<std::string> names;
    std::string strListNames;

    template <class V>
    void Fields(V& v) {
        v("names", names);
        v("strListNames", strListNames);
    }
};
