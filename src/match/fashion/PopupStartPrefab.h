// PopupStartPrefab: builds "Popups/PopupStart" (matchmaking) and
// "Popups/PopupTopicSelector" in code. Object names follow the fields
// (ButtonStart, TextEnemyName, TopicCard0 …) so a script can address them.
#pragma once

namespace engine {
class GameObject;
}

class PopupStartPrefab {
public:
    static constexpr int CARD_COUNT = 4;

    static engine::GameObject* Build(engine::GameObject* parent);
    static engine::GameObject* BuildTopicSelector(engine::GameObject* parent);
};
