// DecorFeature: the registration entry of the decor view, decor objects, photos and room decor.
// Each screen of this folder adds its scenes, popups, prefabs, driver commands and content checks
// here.
#pragma once

class GameRegistry;

class DecorFeature {
public:
    static void Register(GameRegistry& registry);
};
