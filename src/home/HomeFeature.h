// HomeFeature: the top folder's registration entry — the scene composition
// (the start scene and the placeholder scenes); the home screen, tutorials
// and settings add theirs here as they come.
#pragma once

class GameRegistry;

class HomeFeature {
public:
    static void Register(GameRegistry& registry);
};
