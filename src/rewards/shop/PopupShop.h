// PopupShop: the shop popup with the coin and ticket balances.
#pragma once

#include "runtime/Component.h"

namespace engine {
class GameObject;
}

class PopupShop : public engine::Component {
public:
    static constexpr const char* NAME = "PopupShop";
    static constexpr const char* POPUP_FILE = "PopupShop";

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
};
