/*
 * Builds one day's cell and switches its look. SetState chooses the background and swaps the
 * picture for the claimed mark, while SetItemSprite only changes the picture itself, so the two
 * can be called in either order. Taps go through onTapped, which the owner sets after Build.
 */
#include "rewards/signin/ItemDailyReward.h"

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

ItemDailyReward* ItemDailyReward::Build(engine::RectTransform* parent, int index) {
    engine::RectTransform* cell =
        engine::RectTransform::Create(std::to_string(index), parent->gameObject());
    cell->SetSizeDelta({185.0f, 212.0f});
    auto* item = cell->gameObject()->AddComponent<ItemDailyReward>();
    item->index = index;
    item->imageBG = UiImage::Add(cell, DEFAULT_BG);
    UiLabel::Add(cell, "TextDay", "Day " + std::to_string(index + 1),
                 UiPlace::At({0.0f, -30.0f}, {180.0f, 50.0f}).Anchor({0.5f, 1.0f}),
                 {.fontSize = 34, .bold = true});
    engine::RectTransform* picture =
        UiRect::Create("imageItem", cell, UiPlace::At({0.0f, -16.0f}, {120.0f, 120.0f}));
    // Starts without a picture; the owner supplies one through SetItemSprite.
    item->imageItem = UiImage::Add(picture, "", false);
    item->imageItem->preserveAspect = true;
    engine::RectTransform* mark =
        UiRect::Create("objClaim", cell, UiPlace::At({0.0f, -16.0f}, {110.0f, 110.0f}));
    UiImage::Add(mark, CLAIMED_MARK, false)->preserveAspect = true;
    item->objClaim = mark->gameObject();
    // Hidden to match the initial state, normal, since Build does not call SetState.
    mark->gameObject()->SetActive(false);
    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    engine::Ref<ItemDailyReward> self(item);
    // onTapped is looked up at the time of the tap, so it may be set after this connection is
    // made; while it is empty a tap does nothing.
    button->onClick.Connect(item, [self] {
        if (self && self->onTapped) self->onTapped(self->index);
    });
    return item;
}

void ItemDailyReward::SetState(DailyRewardItemState value) {
    state_ = value;
    if (engine::Image* bg = imageBG.get())
        bg->sprite = value == DailyRewardItemState::current ? currentCurrentBG : defaultBG;
    const bool claimed = value == DailyRewardItemState::claimed;
    if (engine::GameObject* mark = objClaim.get()) mark->SetActive(claimed);
    // Only the object is hidden, so the sprite is kept and shows again if the state leaves
    // claimed.
    if (engine::Image* picture = imageItem.get()) picture->gameObject()->SetActive(!claimed);
}

void ItemDailyReward::SetItemSprite(const std::string& sprite) {
    if (engine::Image* picture = imageItem.get()) {
        picture->sprite = sprite;
        // Without a sprite the image is made fully transparent, so that no plain box is drawn in
        // its place.
        picture->color.a = sprite.empty() ? 0.0f : 1.0f;
    }
}
