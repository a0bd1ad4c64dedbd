// TutorialContentPrefab: the tutorial contents a TutorialLoader spawns:
// "Popups/TutorialContentPaint" on the model and paint scene (choose the
// doll's model) and "Popups/TutorialContent" elsewhere (a welcome card).
// Each is a spotlit guide card with an OK button that takes it away.
#pragma once

namespace engine {
class GameObject;
}

class TutorialContentPrefab {
public:
    static engine::GameObject* BuildPaint(engine::GameObject* parent);
    static engine::GameObject* Build(engine::GameObject* parent);
};
