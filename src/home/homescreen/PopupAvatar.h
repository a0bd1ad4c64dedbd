// PopupAvatar: the avatar picker. The last countLockedAvatar avatars are
// locked (inactive, with a lock mark); every other one can be chosen, and
// one the trophy road unlocks becomes choosable again the next time the
// kept popup is shown. Choosing avatar k picks background k modulo the
// number of backgrounds.
#pragma once

#include <memory>
#include <vector>

#include "core/AvatarSpriteConfig.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class PopupAvatar : public engine::Component {
public:
    struct AvatarButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> selected;
        engine::Ref<engine::GameObject> locked;
    };

    std::shared_ptr<AvatarSpriteConfigScriptable> avatarConfig;
    std::vector<AvatarButton> buttons;

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
    void UpdateButtons();
    void OnAvatarTapped(int k);
    void OnOkTapped();
    // Whether button k is locked with n buttons and L locked.
    static bool IsLocked(int k, int n, int lockedCount) { return k >= n - lockedCount; }
};
