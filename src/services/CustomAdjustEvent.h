// CustomAdjustEvent: an event name the attribution service knows, with the
// event token configured for it there.
#pragma once

#include <string>

struct CustomAdjustEvent {
    std::string eventName;
    std::string token;

    template <class V>
    void Fields(V& v) {
        v("eventName", eventName);
        v("token", token);
    }
};
