// AdvertiserId: up to three ad-unit ids of one ad type, in waterfall order.
#pragma once

#include <string>

struct AdvertiserId {
    std::string id;
    std::string id2;
    std::string id3;
    std::string displayName;
    bool notRequired = false;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("id2", id2);
        v("id3", id3);
        v("displayName", displayName);
        v("notRequired", notRequired);
    }
};
