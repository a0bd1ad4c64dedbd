// MatchHomeButton: until the home screen has its own play button, the
// placeholder home gets a "Play" button ("ButtonPlay") that opens the
// matchmaking popup, and a "Topics" button for the topic selector.
#pragma once

namespace engine {
class Scene;
}

class MatchHomeButton {
public:
    static void AddTo(engine::Scene& scene);
};
