// PopupChestPrefab: builds "Popups/PopupChest" and the chest preview
// "Previews/ChestHolder" in code. Object names follow PopupChest's fields
// (ButtonGetDiamond, ButtonGetTicket, ButtonGetX2, ButtonClose, TextTitle …)
// so a script can address them.
#pragma once

namespace engine {
class GameObject;
}

class PopupChestPrefab {
public:
    static engine::GameObject* Build(engine::GameObject* parent);
    static engine::GameObject* BuildPreview(engine::GameObject* parent);
};
