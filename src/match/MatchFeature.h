// MatchFeature: the registration entry of matchmaking, judging and the fashion events. Each screen
// of this folder adds its scenes, popups, prefabs, driver commands and content checks here.
#pragma once

class GameRegistry;

class MatchFeature {
public:
    static void Register(GameRegistry& registry);
};
