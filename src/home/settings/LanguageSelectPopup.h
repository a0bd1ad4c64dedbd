// LanguageSelectPopup: the language list ("Popups/LanguageSelectPopup").
// Choice 0 stands for "no language chosen" (stored as -1), choice i for
// language i - 1; the game keeps the choice only, the texts are authored.
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class AnimationPopup;

class LanguageSelectPopup : public engine::Component {
public:
    static constexpr const char* FILE_NAME = "LanguageSelectPopup";
    // The offered languages in order; each is its image's object name.
    static const std::vector<std::string>& Languages();

    std::vector<engine::Ref<engine::Image>> languageImages;
    std::string selectedImage = "UI/language_selected";
    std::string deselectImage = "UI/language_deselected";
    engine::Ref<AnimationPopup> animator;

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
    void OnLanguageSelected(int index);

private:
    void Refresh();
};
