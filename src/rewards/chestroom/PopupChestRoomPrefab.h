// PopupChestRoomPrefab: builds "Popups/PopupChestRoom" in code: twelve
// chests in a grid ("Chest0" … "Chest11"), each with its hidden prize badge,
// the three keys below, the coin balance and the locked-item teaser.
#pragma once

namespace engine {
class GameObject;
}

class PopupChestRoomPrefab {
public:
    static constexpr int CHEST_COUNT = 12;
    static constexpr int COLUMNS = 4;

    static engine::GameObject* Build(engine::GameObject* parent);
    // The sprite of room chest i (each has its own picture).
    static const char* ChestSprite(int i);
};
