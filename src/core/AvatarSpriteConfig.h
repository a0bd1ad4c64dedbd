// The avatar pictures players and opponents choose from: icons and their
// round backgrounds, picked independently.
#pragma once

#include <string>
#include <vector>

struct AvatarSpriteConfigScriptable {
    std::vector<std::string> avatarIcons;
    std::vector<std::string> avatarBackgrounds;

    template <class V>
    void Fields(V& v) {
        v("avatarIcons", avatarIcons);
        v("avatarBackgrounds", avatarBackgrounds);
    }
};
