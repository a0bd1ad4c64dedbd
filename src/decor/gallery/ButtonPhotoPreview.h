// ButtonPhotoPreview: one card of the gallery popup — a live thumbnail of a
// photo, its name ("Picture " + id), a lock while the slot is locked and a
// mark on the photo being edited. ButtonBackgroundPreview is the same card
// for a background slot, with an Edit button.
#pragma once

#include <functional>

#include "core/SavedCollections.h"
#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

struct DecoreItemConfigScriptable;

class ButtonPhotoPreview : public engine::Component {
public:
    static constexpr float BG_SCALE = 3.0f;
    static constexpr engine::Vec2 CARD_SIZE{250.0f, 430.0f};
    static constexpr float THUMBNAIL_SCALE = 0.18f;

    int imageId = 0;
    ImageDecoreData data;  // a copy of the record, drawn by the thumbnail
    bool isLocked = true;
    engine::Ref<engine::Text> textName;        // shown while locked
    engine::Ref<engine::Text> textNameStyled;  // shown once unlocked
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> selectedMark;
    engine::Ref<engine::RectTransform> thumbnailView;
    engine::Ref<engine::GameObject> buttonPreview;
    std::function<void(int imageId)> onTapped;
    std::function<void(int imageId)> onPreview;

    // The card under parent, named "card_<id>".
    static ButtonPhotoPreview* Build(engine::GameObject* parent, int imageId);
    virtual std::string NameText() const { return "Picture " + std::to_string(imageId); }
    void Show(const ImageDecoreData& record, bool locked, bool selected,
              const DecoreItemConfigScriptable& config);

protected:
    static void BuildParts(ButtonPhotoPreview& card);
};

class ButtonBackgroundPreview : public ButtonPhotoPreview {
public:
    engine::Ref<engine::GameObject> buttonEdit;
    std::function<void(int imageId)> onEdit;

    static ButtonBackgroundPreview* Build(engine::GameObject* parent, int imageId);
    std::string NameText() const override { return "Background " + std::to_string(imageId); }
    void ShowEdit(bool unlocked);
};
