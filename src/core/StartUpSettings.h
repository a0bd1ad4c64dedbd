// StartUpSettings: the authored values of the start-up scene
// ("Settings/StartUpSettings"): the pictures the loading screen picks from,
// the regional ad-order switch and the game's MREC unit of the MAX network.
#pragma once

#include <string>
#include <vector>

struct StartUpSettings {
    static constexpr const char* RESOURCE_PATH = "Settings/StartUpSettings";

    std::vector<std::string> loadingSprites;
    bool isRussia = false;
    std::string MRecAdUnitId;

    template <class V>
    void Fields(V& v) {
        v("loadingSprites", loadingSprites);
        v("isRussia", isRussia);
        v("MRecAdUnitId", MRecAdUnitId);
    }
};
