// TutorialFeature: plugs the first match's tutorial in: the panel set
// "Popups/TutorialHolder", the tutorial contents of other screens, and the
// driver's "tutorial" command.
#pragma once

class GameRegistry;

class TutorialFeature {
public:
    static void Register(GameRegistry& registry);
};
