/*
 * Builds the gift popup and runs its two offers: a premium doll when premiumCharacter is set,
 * coins when it is null. Every opening hides the panels, waits REFRESH_DELAY and then lets
 * RefreshReward fill one of them, so the doll and isHalloween have to be in place before that
 * delay ends. The video buttons pass a callback to ServiceCalls::ShowVideo, and the rewarded
 * handlers pay coins or unlock the doll. The ad count kept by PremiumUnlock decides whether the
 * doll offer shows its video button or Try. Trying, claiming coins and closing all leave through
 * Close.
 */
#include "dolls/gift/GiftRandomSkin.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "dolls/DollImage.h"
#include "dolls/ServiceCalls.h"
#include "dolls/gift/GiftRandomController.h"
#include "dolls/premium/PremiumDollScriptable.h"
#include "dolls/premium/PremiumDollView.h"
#include "dolls/premium/PremiumUnlock.h"
#include "dolls/wardrobe/WardrobeDollCell.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

// Creates both offers and the receive panel once; OnEnable and RefreshReward later choose what is
// seen. The button handlers capture a Ref and test it, so a tap or callback that arrives after the
// popup is gone does nothing.
engine::GameObject* GiftRandomSkin::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, NAME, TEXT_TITLE_REWARD, {960.0f, 1320.0f});
    auto* popup = parts.root->AddComponent<GiftRandomSkin>();
    popup->titleText = parts.title;
    popup->objTitle = parts.title->gameObject();
    engine::Ref<GiftRandomSkin> self(popup);
    parts.closeButton->onClick.Connect(popup, [self] {
        if (self) self->OnCloseTapped();
    });

    // The doll offer.
    engine::RectTransform* skin = UiRect::Create("objSkinPopup", parts.body, UiPlace::Fill());
    UiImage::Add(UiRect::Create("Glow", skin, UiPlace::At({0.0f, 120.0f}, {620.0f, 620.0f})),
                 "Gift/reward_glow", false);
    popup->characterImage = PremiumDollView::Add(
        skin, "characterImage", UiPlace::At({0.0f, 120.0f}, {420.0f, 700.0f}), {400.0f, 680.0f});
    engine::RectTransform* iconsHolder = UiRect::Create("listItemImages", skin, UiPlace::Fill());
    // Two columns beside the doll, filled row by row: i % 2 picks the side and i / 2 the row. Icon
    // 3 gets x = -340 + 680 = 340 and y = 330 - 220 = 110.
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* icon = UiRect::Create(
            std::to_string(i), iconsHolder,
            UiPlace::At({-340.0f + (i % 2) * 680.0f, 330.0f - (i / 2) * 220.0f}, {150.0f, 150.0f}));
        engine::Image* image = UiImage::Add(icon, "", false);
        image->preserveAspect = true;
        popup->listItemImages.emplace_back(image);
    }
    popup->adText = UiLabel::Add(skin, "adText", "",
                                 UiPlace::At({0.0f, 290.0f}, {800.0f, 60.0f}).Anchor({0.5f, 0.0f}),
                                 {.fontSize = 36, .color = UiPalette::TEXT_SOFT});
    popup->btnAd = UiButton::Add(skin, "btnAd", "AD",
                                 UiPlace::At({0.0f, 150.0f}, {420.0f, 140.0f}).Anchor({0.5f, 0.0f}),
                                 {.sprite = "UI/button_video"}, [self] {
                                     if (self) self->OnAdTapped();
                                 });
    // The caption is found by its child name; if there is none, btnAdText stays empty and
    // RefreshTextAdCount skips it.
    if (engine::GameObject* label = popup->btnAd->gameObject()->FindInChildren("Text"))
        popup->btnAdText = label->GetComponent<engine::Text>();
    // Try takes the same place and size as the video button, so the two must not be active
    // together; UpdatePopupView keeps them apart.
    engine::Button* tryOn = UiButton::Add(
        skin, "objButtonTry", "Try",
        UiPlace::At({0.0f, 150.0f}, {420.0f, 140.0f}).Anchor({0.5f, 0.0f}), {}, [self] {
            if (self) self->OnTryTapped();
        });
    popup->objButtonTry = tryOn->gameObject();
    popup->objSkinPopup = skin->gameObject();

    // The coin offer.
    engine::RectTransform* coin = UiRect::Create("objCoinPopup", parts.body, UiPlace::Fill());
    UiImage::Add(UiRect::Create("CoinPile", coin, UiPlace::At({0.0f, 160.0f}, {360.0f, 300.0f})),
                 "Gift/coin_pile", false);
    popup->coinText =
        UiLabel::Add(coin, "coinText", "", UiPlace::At({0.0f, -40.0f}, {600.0f, 120.0f}),
                     {.fontSize = 96, .bold = true});
    UiButton::Add(coin, "btnCoinClaim", "Claim",
                  UiPlace::At({0.0f, 150.0f}, {420.0f, 140.0f}).Anchor({0.5f, 0.0f}),
                  {.sprite = "UI/button_video"}, [self] {
                      if (self) self->OnCoinClaimTapped();
                  });
    popup->objCoinPopup = coin->gameObject();

    engine::RectTransform* receive = UiRect::Create("objPopupReceive", parts.body, UiPlace::Fill());
    // A holder of its own, so ShowPopupReceiveSkin can empty it without touching the panel around
    // it.
    popup->popupReceiveContent = UiRect::Create("popupReceiveContent", receive, UiPlace::Fill());
    popup->objPopupReceive = receive->gameObject();
    return parts.root;
}

// Hides both offers and the receive panel first, so nothing from the last opening shows during the
// delay.
void GiftRandomSkin::OnEnable() {
    if (engine::GameObject* title = objTitle.get()) title->SetActive(true);
    if (engine::GameObject* receive = objPopupReceive.get()) receive->SetActive(false);
    if (engine::GameObject* skin = objSkinPopup.get()) skin->SetActive(false);
    if (engine::GameObject* coin = objCoinPopup.get()) coin->SetActive(false);
    if (engine::GameObject* tryOn = objButtonTry.get()) tryOn->SetActive(false);
    // If the popup opens twice within the delay, the first callback carries 1 while the field
    // already holds 2, so only the second one refreshes.
    const int token = ++refreshToken_;  // a newer opening cancels this refresh
    engine::Ref<GiftRandomSkin> self(this);
    Invoke(
        [self, token] {
            if (self && self->refreshToken_ == token) self->RefreshReward();
        },
        REFRESH_DELAY);
}

// Fills the offer that fits premiumCharacter and hides the other one.
void GiftRandomSkin::RefreshReward() {
    const PremiumDollScriptable* doll = premiumCharacter;
    if (!doll) {
        // The configured amount replaces the field's default and stays there, so OnCoinRewarded
        // pays the same sum that the label shows.
        coinReward = ServiceCalls::Config().random_gift_coin_reward;
        if (engine::Text* text = coinText.get()) text->text = "+" + std::to_string(coinReward);
        if (engine::GameObject* coin = objCoinPopup.get()) coin->SetActive(true);
        if (engine::GameObject* skin = objSkinPopup.get()) skin->SetActive(false);
        if (engine::Text* title = titleText.get()) title->text = TEXT_TITLE_REWARD;
        return;
    }
    if (engine::GameObject* coin = objCoinPopup.get()) coin->SetActive(false);
    if (engine::GameObject* skin = objSkinPopup.get()) skin->SetActive(true);
    if (DollImage* picture = characterImage.get())
        PremiumDollView::Draw(*picture, doll->itemIds, doll->characterTopicId);
    // Last sprite first; only as many images as there are both, the rest cleared.
    const std::size_t sprites = doll->rewardItemsSprite.size();
    // With 3 sprites, images 0, 1 and 2 take sprites 2, 1 and 0, and image 3 is cleared. With 6
    // sprites the four images take 5, 4, 3 and 2, and the first two sprites are not shown. The i <
    // sprites test also keeps the unsigned index from wrapping below zero.
    for (std::size_t i = 0; i < listItemImages.size(); ++i) {
        engine::Image* image = listItemImages[i].get();
        if (!image) continue;
        if (i < sprites) {
            image->sprite = doll->rewardItemsSprite[sprites - 1 - i];
            // An earlier doll with fewer items may have left this image transparent.
            image->color.a = 1.0f;
        } else {
            image->sprite.clear();
            image->color.a = 0.0f;
        }
    }
    RefreshTextAdCount();
    if (engine::Text* title = titleText.get())
        title->text = isHalloween ? TEXT_TITLE_HALLOWEEN : TEXT_TITLE_REWARD;
    UpdatePopupView();
}

// Writes the same progress text to the line above the button and to the button's caption, so both
// must be refreshed after each counted video.
void GiftRandomSkin::RefreshTextAdCount() {
    const PremiumDollScriptable* doll = premiumCharacter;
    if (!doll) return;
    const std::string count =
        WardrobeDollCell::CountText(PremiumUnlock::AdCount(doll->characterId), GetUnlockAdCount());
    if (engine::Text* text = adText.get()) {
        text->text = TEXT_DEFAULT_AD + count;
        text->gameObject()->SetActive(true);
    }
    if (engine::Text* label = btnAdText.get()) label->text = "AD" + count;
}

// Shows the video button below the needed count and Try from that count on: 3 videos for
// Halloween, otherwise 2. Without a doll both are hidden.
void GiftRandomSkin::UpdatePopupView() {
    const PremiumDollScriptable* doll = premiumCharacter;
    const bool unlocked = doll && PremiumUnlock::AdCount(doll->characterId) >= GetUnlockAdCount();
    if (engine::Button* ad = btnAd.get()) ad->gameObject()->SetActive(doll && !unlocked);
    if (engine::GameObject* tryOn = objButtonTry.get()) tryOn->SetActive(unlocked);
}

void GiftRandomSkin::OnAdTapped() {
    const PremiumDollScriptable* doll = premiumCharacter;
    // A doll whose count is already reached needs no further video.
    if (!doll || PremiumUnlock::AdCount(doll->characterId) >= GetUnlockAdCount()) return;
    engine::Ref<GiftRandomSkin> self(this);
    ServiceCalls::ShowVideo(isHalloween ? "popup_halloween" : "popup_gift",
                            "character_" + std::to_string(doll->characterId), [self] {
                                if (self) self->OnAdRewarded();
                            });
}

// Runs when the video has paid out. The doll and her count are checked again because time has
// passed since the tap.
void GiftRandomSkin::OnAdRewarded() {
    const PremiumDollScriptable* doll = premiumCharacter;
    if (!doll || PremiumUnlock::AdCount(doll->characterId) >= GetUnlockAdCount()) return;
    const int count = PremiumUnlock::AddVideo(doll->characterId);
    // With a need of 2, a returned count of 1 pays COIN_PER_VIDEO, while a count of 2 unlocks the
    // doll and pays no coins.
    if (count < GetUnlockAdCount()) {
        ServiceCalls::GrantCoins(COIN_PER_VIDEO);
        ServiceCalls::LogCurrencyEarn(COIN_PER_VIDEO);
    } else {
        UserData::SetPremiumUnlocked(doll->characterId);
        // The flag is set before the hook is invoked, so a listener that reads it already finds
        // the new skin.
        UserData::isGotNewSkin(true);
        UserData::hooks().refreshWardrobeDot.Invoke();
        ShowPopupReceiveSkin();
    }
    // Redrawn after either branch: the count has moved, and on the unlocking video the button
    // gives way to Try.
    RefreshTextAdCount();
    UpdatePopupView();
    ServiceCalls::Log("user_unlock_gift");
}

// The coins are granted in the callback, not on the tap; the amount also goes into the name passed
// with the video.
void GiftRandomSkin::OnCoinClaimTapped() {
    engine::Ref<GiftRandomSkin> self(this);
    ServiceCalls::ShowVideo("popup_gift", "coin_" + std::to_string(coinReward), [self] {
        if (self) self->OnCoinRewarded();
    });
}

void GiftRandomSkin::OnCoinRewarded() {
    ServiceCalls::GrantCoins(coinReward);
    ServiceCalls::LogCurrencyEarn(coinReward);
    Close();
}

void GiftRandomSkin::OnTryTapped() {
    const PremiumDollScriptable* doll = premiumCharacter;
    if (!doll) return;
    TryData();
    ServiceCalls::Log(isHalloween ? "halloween_try" : "gift_try", "skin_id", doll->characterId);
    Close();
}

// Hands the doll's outfit to the manager and loads the dressing scene. The flag and the selection
// are stored before the load, so they are ready when that scene starts.
void GiftRandomSkin::TryData() {
    const PremiumDollScriptable* doll = premiumCharacter;
    GameManagerData* manager = GameManagerData::Instance();
    if (!doll || !manager) return;
    manager->isTryingWardrobe = true;
    DollDecoreData tried;
    tried.listSelectedItemId = doll->itemIds;
    // Her items are numbered in her topic's catalogue: the try-on dresses from
    // it, and the match's topic stays as it is.
    tried.characterTopicId = doll->characterTopicId;
    manager->SetSelectedCharacter(tried);
    // The wardrobe popup may be absent; the bridge is tested first, so its member is not read
    // through null.
    if (MainPopupBridge* bridge = MainPopupBridge::Instance(); bridge && bridge->popupCacheWardrobe)
        bridge->popupCacheWardrobe->OnHide();
    manager->LoadSceneCharacterDecore();
}

void GiftRandomSkin::OnCloseTapped() {
    Close();
}

// The common way out. The next gift is timed first, then the popup hides through its animator, or
// is switched off directly when it has none. Nothing is destroyed here, so the next opening comes
// in through OnEnable again.
void GiftRandomSkin::Close() {
    if (GiftRandomController* gift = giftController.get()) gift->UpdateNextTime();
    if (auto* animator = gameObject()->GetComponent<AnimationPopup>()) {
        animator->OnHide();
    } else {
        gameObject()->SetActive(false);
    }
}

void GiftRandomSkin::ShowPopupReceiveSkin() {
    engine::RectTransform* content = popupReceiveContent.get();
    const PremiumDollScriptable* doll = premiumCharacter;
    if (!content || !doll) return;
    // Removes the picture left by an earlier unlock. Counting down keeps the remaining indices
    // valid even if a destroyed child leaves the list at once.
    for (int i = content->gameObject()->childCount() - 1; i >= 0; --i)
        engine::Destroy(content->gameObject()->GetChild(i));
    DollImage* picture = PremiumDollView::Add(
        content, "characterImage", UiPlace::At({0.0f, 120.0f}, {420.0f, 700.0f}), {400.0f, 680.0f});
    PremiumDollView::Draw(*picture, doll->itemIds, doll->characterTopicId);
    if (engine::GameObject* receive = objPopupReceive.get()) receive->SetActive(true);
}
