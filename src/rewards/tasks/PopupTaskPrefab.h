// PopupTaskPrefab: builds the task screen "Popups/PopupTask": the refresh
// time, the crown bar with its five gifts, the five task rows and the reward
// notice. Names follow PopupTask's and TaskCell's fields.
#pragma once

namespace engine {
class GameObject;
}

class PopupTaskPrefab {
public:
    static constexpr const char* PATH = "Popups/PopupTask";

    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
};
