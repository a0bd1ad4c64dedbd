// CustomRemoteConfig: one of the game's own remote keys with its value — the
// authored default in the plug-in settings, replaced by the remote text once
// a fetch has been activated. Keys compare exactly (case-sensitive).
#pragma once

#include <string>

struct CustomRemoteConfig {
    std::string key;
    std::string value;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};
