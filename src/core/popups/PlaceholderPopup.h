// PlaceholderPopup: stands in for a screen that is not built yet. It opens
// and closes like the real popup will, and says in its text what it will
// be, so every route to it can be tried without a crash. PopupPrefabs
// registers one for each missing popup of MainPopupBridge.
#pragma once

#include <string>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PlaceholderPopup : public engine::Component {
public:
    std::string screenTitle;
    engine::Ref<engine::Text> messageText;  // "TextMessage"

    // What it tells the player: "<title> — coming soon".
    static std::string MessageFor(const std::string& title);
    // The standard popup named `name`, inactive, under parent.
    static engine::GameObject* Build(engine::GameObject* parent, const std::string& name,
                                     const std::string& title);
};
