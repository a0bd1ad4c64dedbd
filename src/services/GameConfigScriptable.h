// GameConfigScriptable: the authored game config ("GameConfig"), handed to
// the service hub by the start-up scene. Its remoteConfig record seeds the
// game's remote values. The ad, purchase and cross-promotion records the
// config format also carried are read by nothing in this game, so they are
// not loaded; members of those names in the file are ignored.
#pragma once

#include "services/RemoteConfigData.h"

struct GameConfigScriptable {
    static constexpr const char* RESOURCE_PATH = "GameConfig";

    RemoteConfigData remoteConfig;

    template <class V>
    void Fields(V& v) {
        v("remoteConfig", remoteConfig);
    }
};
