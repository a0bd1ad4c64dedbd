/*
 * Builds one doll's cell and carries it from locked to unlocked. UpdateViewData is the centre: it
 * reads the doll's video count and stored unlock, sets isUnlocked and isShowed, and switches the
 * parts to match. A tap on the ad button plays a video, whose reward raises the count, refreshes
 * the cell and then tells the popup to reorder. A tap on Try hands the doll's look to the game
 * manager and closes the popup. The state flags are only as fresh as the last UpdateViewData, so
 * call it after Build and after a change to the profile.
 */
#include "dolls/wardrobe/WardrobeDollCell.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "dolls/DollImage.h"
#include "dolls/ServiceCalls.h"
#include "dolls/premium/PremiumDollScriptable.h"
#include "dolls/premium/PremiumDollView.h"
#include "dolls/premium/PremiumUnlock.h"
#include "dolls/wardrobe/WardrobePopup.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

// The leading space lets the result be appended directly: "AD" with 1 of 3 reads "AD (1/3)".
std::string WardrobeDollCell::CountText(int count, int target) {
    return " (" + std::to_string(count) + "/" + std::to_string(target) + ")";
}

// The cell keeps a pointer to the doll, not a copy, so the doll's owner must outlive the cell. The
// caller sets popupWardrobe; until it does, taps work but no popup is reordered or closed.
WardrobeDollCell* WardrobeDollCell::Build(engine::RectTransform* parent,
                                          const PremiumDollScriptable& doll) {
    engine::RectTransform* root = engine::RectTransform::Create(
        "WardrobeDollCell" + std::to_string(doll.characterId), parent->gameObject());
    auto* cell = root->gameObject()->AddComponent<WardrobeDollCell>();
    cell->premiumCharacterData = &doll;
    cell->isHalloweenCell = doll.isHalloween;
    UiImage::Add(root, doll.isHalloween ? "Wardrobe/cell_halloween" : "Wardrobe/cell");
    cell->characterImage = PremiumDollView::Add(
        root, "characterImage", UiPlace::At({0.0f, 72.0f}, {360.0f, 350.0f}), {240.0f, 350.0f});
    PremiumDollView::Draw(*cell->characterImage.get(), doll.itemIds, doll.characterTopicId);
    UiLabel::Add(root, "textName", doll.skinName,
                 UiPlace::At({0.0f, -34.0f}, {300.0f, 52.0f}).Anchor({0.5f, 1.0f}),
                 {.fontSize = 32, .bold = true, .wrap = false});
    engine::RectTransform* lock = UiRect::Create(
        "lockBadge", root, UiPlace::At({-40.0f, -40.0f}, {84.0f, 84.0f}).Anchor({1.0f, 1.0f}));
    UiImage::Add(lock, "Wardrobe/badge_lock", false);
    cell->lockBadge = lock->gameObject();
    cell->adText = UiLabel::Add(root, "adText", "",
                                UiPlace::At({0.0f, 135.0f}, {370.0f, 40.0f}).Anchor({0.5f, 0.0f}),
                                {.fontSize = 22, .color = UiPalette::TEXT_SOFT, .wrap = false});
    // Button handlers hold a Ref and test it, so a call that comes after the cell is destroyed
    // does nothing.
    engine::Ref<WardrobeDollCell> self(cell);
    cell->adButton = UiButton::Add(root, "adButton", "AD",
                                   UiPlace::At({0.0f, 62.0f}, {280.0f, 90.0f}).Anchor({0.5f, 0.0f}),
                                   {.sprite = "UI/button_video", .fontSize = 38}, [self] {
                                       if (self) self->OnAdTapped();
                                   });
    // The label is found by its child name "Text"; without such a child the button keeps its plain
    // "AD" and shows no count.
    if (engine::GameObject* label = cell->adButton->gameObject()->FindInChildren("Text"))
        cell->adButtonText = label->GetComponent<engine::Text>();
    // Takes the same spot as the ad button, which works because UpdateViewData shows just one of
    // the two.
    cell->tryButton = UiButton::Add(
        root, "tryButton", "Try", UiPlace::At({0.0f, 62.0f}, {280.0f, 90.0f}).Anchor({0.5f, 0.0f}),
        {.fontSize = 40}, [self] {
            if (self) self->OnTryTapped();
        });
    return cell;
}

// The threshold goes by the doll's own kind, not by the tab on show, so a halloween doll listed in
// the wardrobe tab still needs its own number.
int WardrobeDollCell::GetUnlockAdCount() const {
    return PremiumUnlock::UnlockAdCount(isHalloweenCell);
}

void WardrobeDollCell::UpdateViewData(bool halloweenMode) {
    halloweenMode_ = halloweenMode;
    const PremiumDollScriptable* doll = premiumCharacterData;
    if (!doll) return;
    const int c = PremiumUnlock::AdCount(doll->characterId);
    const int n = GetUnlockAdCount();
    // A cell's own threshold decides (three for a halloween doll), then the key.
    if (c >= n) {
        // A refresh can thus write to the profile: reaching the threshold is made permanent here,
        // not in OnAdRewarded.
        UserData::SetPremiumUnlocked(doll->characterId);
        isUnlocked = true;
    } else {
        isUnlocked = UserData::IsPremiumUnlocked(doll->characterId);
    }
    // The halloween tab lists halloween dolls, locked or not. The wardrobe tab lists dolls marked
    // for it plus any unlocked one, so an unlocked halloween doll appears in both.
    isShowed = halloweenMode ? isHalloweenCell : (isUnlocked || doll->canGotInWardrobe);
    gameObject()->SetActive(isShowed);
    const std::string count = CountText(c, n);
    if (engine::Text* text = adText.get()) text->text = TEXT_DEFAULT_AD + count;
    if (engine::Text* label = adButtonText.get()) label->text = "AD" + count;
    if (engine::Text* text = adText.get()) text->gameObject()->SetActive(!isUnlocked);
    if (engine::Button* ad = adButton.get()) ad->gameObject()->SetActive(!isUnlocked);
    if (engine::Button* tryOn = tryButton.get()) tryOn->gameObject()->SetActive(isUnlocked);
    if (engine::GameObject* lock = lockBadge.get()) lock->SetActive(!isUnlocked);
}

void WardrobeDollCell::OnAdTapped() {
    const PremiumDollScriptable* doll = premiumCharacterData;
    if (!doll || isUnlocked) return;
    engine::Ref<WardrobeDollCell> self(this);
    // The reward may arrive after the popup is gone, hence the Ref in the callback.
    ServiceCalls::ShowVideo(isHalloweenCell ? "popup_halloween" : "popup_wardrobe",
                            "unlock_character_" + std::to_string(doll->characterId), [self] {
                                if (self) self->OnAdRewarded();
                            });
}

void WardrobeDollCell::OnAdRewarded() {
    const PremiumDollScriptable* doll = premiumCharacterData;
    if (!doll) return;
    // A doll already unlocked takes no more videos (and pays nothing for them).
    if (PremiumUnlock::IsUnlocked(*doll)) {
        UpdateViewData(halloweenMode_);
        return;
    }
    const int count = PremiumUnlock::AddVideo(doll->characterId);
    // With a threshold of three, the first and second videos pay 100 coins each; the third pays
    // none, its reward being the doll.
    if (count < GetUnlockAdCount()) {
        ServiceCalls::GrantCoins(COIN_PER_VIDEO);
        ServiceCalls::LogCurrencyEarn(COIN_PER_VIDEO);
    }
    // Must follow AddVideo, whose count it reads, and come before OnCellChanged, which sorts by
    // the isUnlocked set here.
    UpdateViewData(halloweenMode_);
    // Logged for each counted video, not just for the one that unlocks the doll.
    ServiceCalls::Log(isHalloweenCell ? "halloween_unlock" : "wardrobe_unlock", "skin_id",
                      doll->characterId);
    ServiceCalls::LogOnlyOne("user_unlock_wardrobe");
    if (WardrobePopup* popup = popupWardrobe.get()) popup->OnCellChanged();
}

void WardrobeDollCell::OnTryTapped() {
    const PremiumDollScriptable* doll = premiumCharacterData;
    if (!doll || !isUnlocked) return;
    TryData();
    if (WardrobePopup* popup = popupWardrobe.get()) popup->Hide();
    ServiceCalls::Log(isHalloweenCell ? "halloween_try" : "wardrobe_try", "skin_id",
                      doll->characterId);
}

// The try-on flag and the look are set before the scene load is requested, so they are in place
// for the screen that opens. The look goes into a fresh DollDecoreData, leaving the catalogue's
// doll untouched.
void WardrobeDollCell::TryData() {
    const PremiumDollScriptable* doll = premiumCharacterData;
    GameManagerData* manager = GameManagerData::Instance();
    if (!doll || !manager) return;
    manager->isTryingWardrobe = true;
    DollDecoreData tried;
    tried.listSelectedItemId = doll->itemIds;
    // Her items are numbered in her topic's catalogue: the try-on dresses from
    // it, and the match's topic stays as it is.
    tried.characterTopicId = doll->characterTopicId;
    manager->SetSelectedCharacter(tried);
    manager->LoadSceneCharacterDecore();
}
