// RewardsFeature: the registration entry of the chest, the trophy road, the chest room, the daily
// spin, tasks, sign-in and shops. Each screen of this folder adds its scenes, popups, prefabs,
// driver commands and content checks here.
#pragma once

class GameRegistry;

class RewardsFeature {
public:
    static void Register(GameRegistry& registry);
};
