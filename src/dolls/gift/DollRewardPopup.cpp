/*
 * Builds the reward popup and fills it for one premium doll. UpdateView draws the doll, blanks the
 * icon images, lets each reward claim an image through ImageForSlot, and then unlocks the doll, so
 * filling the popup is also what grants her. Build does not set iconConfig; without it the icons
 * stay blank while the unlock still happens.
 */
#include "dolls/gift/DollRewardPopup.h"

#include "core/UserData.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "dolls/DollCatalogue.h"
#include "dolls/DollImage.h"
#include "dolls/premium/PremiumDollScriptable.h"
#include "dolls/premium/PremiumDollView.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

// Several slots share an image, and the one that is not emptyOnly takes precedence: 7 over 10 on
// image 0, 14 over 11 on image 3, 17 over 2 on image 5, and 12 over 5 and 13 on image 4.
int DollRewardPopup::ImageForSlot(int slot, bool& emptyOnly) {
    emptyOnly = true;
    switch (slot) {
        case 1:
            return 2;
        case 2:
            return 5;
        case 3:
            return 1;
        case 5:
        case 13:
            return 4;
        case 7:
            emptyOnly = false;
            return 0;
        case 10:
            return 0;
        case 11:
            return 3;
        case 12:
            emptyOnly = false;
            return 4;
        case 14:
            emptyOnly = false;
            return 3;
        case 17:
            emptyOnly = false;
            return 5;
        default:
            return -1;
    }
}

engine::GameObject* DollRewardPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, NAME, "REWARD", {960.0f, 1300.0f});
    auto* popup = parts.root->AddComponent<DollRewardPopup>();
    popup->characterImage =
        PremiumDollView::Add(parts.body, "characterImage",
                             UiPlace::At({0.0f, 80.0f}, {500.0f, 760.0f}), {440.0f, 740.0f});
    engine::RectTransform* iconsHolder = UiRect::Create("itemImages", parts.body, UiPlace::Fill());
    for (int i = 0; i < ICON_COUNT; ++i) {
        // Two columns and three rows, 250 apart: i = 3 gives x 360 and y 360 - 250 * 1 = 110.
        const float x = i % 2 == 0 ? -360.0f : 360.0f;
        const float y = 360.0f - 250.0f * static_cast<float>(i / 2);
        engine::RectTransform* icon =
            UiRect::Create(std::to_string(i), iconsHolder, UiPlace::At({x, y}, {170.0f, 170.0f}));
        engine::Image* image = UiImage::Add(icon, "", false);
        image->preserveAspect = true;
        popup->itemImages.emplace_back(image);
    }
    return parts.root;
}

void DollRewardPopup::UpdateView(const PremiumDollScriptable& premiumCharacterData) {
    if (DollImage* doll = characterImage.get())
        PremiumDollView::Draw(*doll, premiumCharacterData.itemIds,
                              premiumCharacterData.characterTopicId);
    // The emptyOnly rewards look for a blank image, so the icons of an earlier doll must go first.
    for (auto& image : itemImages) {
        if (image) image->sprite.clear();
    }
    for (const ItemInfo& item : premiumCharacterData.rewardItems) {
        const int s = item.decoreId;
        if (s <= 0 || s > 17) continue;
        bool emptyOnly = true;
        const int target = ImageForSlot(s, emptyOnly);
        if (target < 0 || target >= static_cast<int>(itemImages.size())) continue;
        engine::Image* image = itemImages[static_cast<std::size_t>(target)].get();
        if (!image) continue;
        std::string sprite;
        if (iconConfig && static_cast<std::size_t>(s) < iconConfig->listDecoreIcons.size()) {
            const auto& icons = iconConfig->listDecoreIcons[static_cast<std::size_t>(s)].sprites;
            if (item.itemId >= 0 && static_cast<std::size_t>(item.itemId) < icons.size())
                sprite = icons[static_cast<std::size_t>(item.itemId)];
        }
        // Slot 10 then 7: 7 overwrites. Slot 7 then 10: the image is taken, so 7 stays. Either way
        // 7 wins, provided its icon was found. Between 5 and 13, both emptyOnly, the first one
        // with an icon wins.
        if (emptyOnly ? image->sprite.empty() : !sprite.empty()) image->sprite = sprite;
    }
    OnUnlockSkins(premiumCharacterData);
}

void DollRewardPopup::OnUnlockSkins(const PremiumDollScriptable& premiumCharacterData) {
    UserData::UnlockPremiumCharacter(premiumCharacterData.characterId);
    UnlockAllRewards(premiumCharacterData);
}

void DollRewardPopup::UnlockAllRewards(const PremiumDollScriptable& /*character*/) {
    // The doll comes as a whole look; her items are not unlocked one by one.
}
