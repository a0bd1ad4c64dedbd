// TutorialHomePrefab: builds "Popups/TutorialHome", the first play's guide on
// the home screen: the spotlight on the Play button, the hand, the arrow and
// a short welcome. The home screen creates it while the home tutorial is due,
// over its buttons and under its popups (the match's start popup opens over it).
#pragma once

namespace engine {
class GameObject;
}

class TutorialHomePrefab {
public:
    static constexpr const char* PATH = "Popups/TutorialHome";
    static constexpr const char* TARGET = "ButtonPlay";
    static engine::GameObject* Build(engine::GameObject* parent);
};
