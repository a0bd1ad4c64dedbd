// HomeTutorialFeature: plugs the home screen's tutorials in: the first
// play's guide to the Play button ("Popups/TutorialHome"), and the step
// tutorial's tips and glow with the controller that shows them.
#pragma once

namespace engine {
class Scene;
}

class GameRegistry;

class HomeTutorialFeature {
public:
    static void Register(GameRegistry& registry);
    // Puts the step tutorial on a home scene: its six buttons and a holder for the tips.
    static void AddStepTutorial(engine::Scene& scene);
};
