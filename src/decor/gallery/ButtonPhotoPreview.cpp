/*
 * Builds and fills the cards shown in the gallery and background popups. Build creates a frame and
 * its parts once; Show then copies a record in and switches the parts to suit its lock and
 * selection state. Cards decide nothing themselves: taps are passed with the imageId to callbacks
 * that the popup assigns after Build. The background card shares all of this and adds an Edit
 * button in place of the preview button.
 */
#include "decor/gallery/ButtonPhotoPreview.h"

#include "decor/view/DecoreThumbnail.h"
#include "decor/view/DecoreUi.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Templated on the component type, so both card classes get the same frame and have imageId set
// before their parts are built.
template <class Card>
Card* MakeCard(engine::GameObject* parent, int imageId) {
    engine::RectTransform* rt =
        engine::RectTransform::Create("card_" + std::to_string(imageId), parent);
    rt->SetSizeDelta(ButtonPhotoPreview::CARD_SIZE);
    DecoreUi::AddImage(rt, "Decor/UI/slot_frame");
    auto* card = rt->gameObject()->AddComponent<Card>();
    card->imageId = imageId;
    return card;
}

}  // namespace

void ButtonPhotoPreview::BuildParts(ButtonPhotoPreview& card) {
    engine::GameObject* go = card.gameObject();
    // The full canvas of 1080 by 1920 at scale 0.18 gives a window of 194.4 by 345.6. Its centre
    // lies 16 + 172.8 = 188.8 below the card's top edge, leaving a margin of 16 above it.
    const float w = 1080.0f * THUMBNAIL_SCALE, h = 1920.0f * THUMBNAIL_SCALE;
    engine::RectTransform* mask =
        DecoreUi::Rect(go, "thumbnail", {0.5f, 1.0f}, {0.0f, -16.0f - h / 2}, {w, h});
    mask->gameObject()->AddComponent<engine::RectMask>();
    auto* hit = mask->gameObject()->AddComponent<engine::Image>();
    // Alpha 0 keeps this image invisible while it still covers the thumbnail area.
    hit->color = {1.0f, 1.0f, 1.0f, 0.0f};
    engine::RectTransform* view = DecoreUi::Rect(mask->gameObject(), "thumbnailView", {0.5f, 0.5f},
                                                 {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // The view keeps full canvas size and is shrunk as a whole, so its contents can use canvas
    // units: a child 100 from the centre appears 18 from it. The mask cuts off whatever reaches
    // past the window.
    view->transform().SetLocalScale({THUMBNAIL_SCALE, THUMBNAIL_SCALE, 1.0f});
    card.thumbnailView = engine::Ref<engine::RectTransform>(view);
    // Both labels occupy the same place with the same size; Show activates exactly one of them
    // according to the lock.
    engine::Text* plain =
        DecoreUi::Label(go, "textName", "", 34, {0.5f, 0.0f}, {0.0f, 36.0f}, {250.0f, 50.0f});
    engine::Text* styled =
        DecoreUi::Label(go, "textNameStyled", "", 34, {0.5f, 0.0f}, {0.0f, 36.0f}, {250.0f, 50.0f});
    styled->bold = true;
    styled->color = {0.79f, 0.39f, 0.55f, 1.0f};
    card.textName = engine::Ref<engine::Text>(plain);
    card.textNameStyled = engine::Ref<engine::Text>(styled);
    engine::RectTransform* lock =
        DecoreUi::Rect(go, "lockIcon", {0.5f, 0.5f}, {0.0f, 30.0f}, {120.0f, 120.0f});
    // Not a raycast target, so a tap on the lock still reaches the card's button and can lead to
    // the unlock prompt.
    DecoreUi::AddImage(lock, "UI/lock")->raycastTarget = false;
    card.lockIcon = engine::Ref<engine::GameObject>(lock->gameObject());
    engine::RectTransform* mark =
        DecoreUi::Rect(go, "selectedMark", {1.0f, 1.0f}, {-30.0f, -30.0f}, {64.0f, 64.0f});
    DecoreUi::AddImage(mark, "UI/check")->raycastTarget = false;
    card.selectedMark = engine::Ref<engine::GameObject>(mark->gameObject());
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.96f;
    engine::Ref<ButtonPhotoPreview> self(&card);
    // The callback is looked up at click time, which lets the popup assign onTapped after Build.
    // An unset callback makes the tap do nothing.
    button->onClick.AddListener([self] {
        if (self && self->onTapped) self->onTapped(self->imageId);
    });
    engine::Button* preview =
        DecoreUi::SpriteButton(go, "buttonPreview", "UI/button_secondary", "", {0.0f, 1.0f},
                               {44.0f, -44.0f}, {72.0f, 72.0f}, [self] {
                                   if (self && self->onPreview) self->onPreview(self->imageId);
                               });
    engine::RectTransform* eye =
        DecoreUi::Rect(preview->gameObject(), "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {48.0f, 48.0f});
    DecoreUi::AddImage(eye, "UI/info")->raycastTarget = false;
    card.buttonPreview = engine::Ref<engine::GameObject>(preview->gameObject());
}

ButtonPhotoPreview* ButtonPhotoPreview::Build(engine::GameObject* parent, int imageId) {
    auto* card = MakeCard<ButtonPhotoPreview>(parent, imageId);
    BuildParts(*card);
    return card;
}

void ButtonPhotoPreview::Show(const ImageDecoreData& record, bool locked, bool selected,
                              const DecoreItemConfigScriptable& config) {
    data = record;
    isLocked = locked;
    // NameText is virtual, so record card 3 reads "Picture 3" or "Background 3". It uses the
    // card's own imageId, not the one in the record.
    std::string name = NameText();
    if (textName) {
        textName->text = name;
        textName->gameObject()->SetActive(locked);
    }
    if (textNameStyled) {
        textNameStyled->text = name;
        textNameStyled->gameObject()->SetActive(!locked);
    }
    if (lockIcon) lockIcon->SetActive(locked);
    if (selectedMark) selectedMark->SetActive(selected);
    // Offered only for an unlocked photo with at least one item; a locked or empty one hides the
    // button.
    if (buttonPreview) buttonPreview->SetActive(!locked && !record.listImageDecoreItems.empty());
    if (thumbnailView) DecoreThumbnail::Fill(*thumbnailView, record, config);
}

ButtonBackgroundPreview* ButtonBackgroundPreview::Build(engine::GameObject* parent, int imageId) {
    // The derived type has to be created here, since BuildParts sees only the base class and
    // cannot add it.
    auto* card = MakeCard<ButtonBackgroundPreview>(parent, imageId);
    BuildParts(*card);
    if (card->buttonPreview) card->buttonPreview->SetActive(false);
    engine::Ref<ButtonBackgroundPreview> self(card);
    engine::Button* edit =
        DecoreUi::SpriteButton(card->gameObject(), "buttonEdit", "UI/button_primary", "Edit",
                               {0.5f, 0.0f}, {0.0f, 100.0f}, {180.0f, 70.0f}, [self] {
                                   if (self && self->onEdit) self->onEdit(self->imageId);
                               });
    card->buttonEdit = engine::Ref<engine::GameObject>(edit->gameObject());
    return card;
}

// Call it after each Show, which may switch the preview button back on; background cards keep that
// button hidden.
void ButtonBackgroundPreview::ShowEdit(bool unlocked) {
    if (buttonEdit) buttonEdit->SetActive(unlocked);
    if (buttonPreview) buttonPreview->SetActive(false);
}
