// RewardsFeature: plugs the daily tasks into the game: the task screen and
// the quest list as popups, the daily reset at start-up, and the counting of
// unlocked items for the "unlockItem" task.
#pragma once

namespace engine {
class SceneManager;
}

class RewardsFeature {
public:
    static void Register(engine::SceneManager& scenes);
};
