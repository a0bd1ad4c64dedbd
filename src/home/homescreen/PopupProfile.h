// PopupProfile: the player's name (editable in its field), totals and
// avatar; its button opens the avatar picker.
#pragma once

#include <memory>

#include "core/AvatarSpriteConfig.h"
#include "runtime/Object.h"
#include "runtime/Singleton.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

// Build must fill the references; the methods check each one before use, so a missing widget is
// skipped.
class PopupProfile : public engine::SingleInstance<PopupProfile> {
public:
    // Wait between the end of an edit and the field becoming read-only again.
    static constexpr float READ_ONLY_DELAY = 0.1f;

    // Supplies the icon and background lists, each indexed by its own stored choice.
    std::shared_ptr<AvatarSpriteConfigScriptable> avatarConfig;
    engine::Ref<engine::InputField> inputName;
    engine::Ref<engine::Text> textTotalGames;
    engine::Ref<engine::Text> textTotalWins;
    engine::Ref<engine::Text> textHighestScore;
    engine::Ref<engine::Image> imageAvatar;
    engine::Ref<engine::Image> imageAvatarBackground;

    static engine::GameObject* Build(engine::GameObject* parent);

    void Awake() override { ClaimInstance(false); }
    void OnEnable() override;
    void RefreshAvatar();
    void OnEditTapped();
    // Stores a non-empty name; an empty one restores the field's text.
    void OnEndEdit(const std::string& text);
    void OnChangeAvatarTapped();
};
