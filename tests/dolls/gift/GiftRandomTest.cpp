/*
 * Runs the gift that drifts over the screen, from its timer through the tap to the reward, on a
 * clock the tests step themselves. The controller waits 45 seconds, lets the gift drift and sets
 * the next due time when the drift ends, the offer closes or something covers the screen. A tap
 * opens a popup that offers a locked doll for two videos, or coins when no doll is left to offer.
 * Video counts, unlocked dolls and coins live in UserData, which the controller's choice and the
 * popup both depend on. The last test checks the separate view that shows a doll's items as icons.
 */
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/CachePopup.h"
#include "dolls/DollCatalogue.h"
#include "dolls/gift/DollRewardPopup.h"
#include "dolls/gift/GiftCover.h"
#include "dolls/gift/GiftRandomController.h"
#include "dolls/gift/GiftRandomSkin.h"
#include "dolls/premium/PremiumDollCatalogue.h"
#include "dolls/premium/ScreenFixture.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "runtime/Time.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

class GiftRandomTest : public ScreenFixture {
protected:
    // The popup's builder is registered before any tap can ask for it by path. Scene 3 gets an
    // empty builder, so loading it changes the scene without adding objects of its own.
    GiftRandomTest() {
        engine::Resources::RegisterPrefab(
            std::string(CachePopup::PREFAB_FOLDER) + GiftRandomController::POPUP_FILE,
            &GiftRandomSkin::Build);
        engine.scenes().Register(3, "model_scene", [] {});
        gift = GiftRandomController::Create();
        engine.StepFrames(1);
    }
    bool GiftShown() { return gift->movingGift->activeSelf(); }
    // Null until a tap has really opened the offer, which the cover test uses to show that a tap
    // was ignored.
    GiftRandomSkin* Popup() {
        return gift->popupCacheRandomGiftReward->GetOriginComponent<GiftRandomSkin>();
    }
    // Numbers the reward sprites UI/star0, UI/star1 and so on, so a test can read their order from
    // the names.
    PremiumDollScriptable Doll(int id, int sprites) {
        PremiumDollScriptable d;
        d.characterId = id;
        for (int i = 0; i < sprites; ++i)
            d.rewardItemsSprite.push_back("UI/star" + std::to_string(i));
        return d;
    }

    GiftRandomController* gift = nullptr;
};

TEST_F(GiftRandomTest, TheFirstGiftComesAt45SecondsAndTheNext45AfterTheDriftEnds) {
    engine.Advance(44.5f);
    EXPECT_FALSE(GiftShown());
    engine.Advance(1.0f);
    ASSERT_TRUE(GiftShown());
    EXPECT_TRUE(gift->isDrifting());
    engine.Advance(15.2f);  // the whole drift, linear
    EXPECT_FALSE(GiftShown());
    // Started at 45 s, drifted 15 s, the next one 45 s later.
    EXPECT_NEAR(gift->nextTimeEnableGift, 105.0f, 0.2f);
    // The clock reaches about 104.7 s, just short of the due time of 105 s; the next step passes
    // it.
    engine.Advance(44.0f);
    EXPECT_FALSE(GiftShown());
    engine.Advance(1.5f);
    EXPECT_TRUE(GiftShown());
}

TEST_F(GiftRandomTest, InTheModelSceneNoGiftShowsAndTheTimerStartsAgain) {
    engine.scenes().LoadScene(3);
    engine.StepFrames(2);
    engine.Advance(45.5f);
    EXPECT_FALSE(GiftShown());
    EXPECT_NEAR(gift->nextTimeEnableGift, 90.0f, 0.2f);  // due at 45 s, put off by 45 s
}

TEST_F(GiftRandomTest, ATapOpensTheOfferAndClosingRestartsTheTimer) {
    engine.Advance(45.5f);
    ASSERT_TRUE(GiftShown());
    gift->OnGiftTapped();
    EXPECT_FALSE(GiftShown());
    // The popup exists as soon as the gift is tapped, but its contents are filled in a moment
    // later.
    engine.Advance(0.2f);
    GiftRandomSkin* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->premiumCharacter, nullptr);
    EXPECT_TRUE(popup->objSkinPopup->activeSelf());
    EXPECT_EQ(popup->btnAdText->text, "AD (0/2)");
    popup->OnCloseTapped();
    // The 45 seconds count from the closing, so time spent in the offer does not use up the wait.
    EXPECT_NEAR(gift->nextTimeEnableGift, engine::Time::time() + 45.0f, 0.1f);
}

// What may stand over the screen while a gift is due or drifting: an open
// popup (the chest is one), or a screen marked as a cover that is up now.
enum class Cover { Popup, GuideUp };

// Runs the same test once for each kind of cover, since both must hold the gift back in the same
// way.
class GiftCoverTest : public GiftRandomTest, public ::testing::WithParamInterface<Cover> {
protected:
    engine::GameObject* Raise() {
        engine::GameObject* go = engine::GameObject::Create("Cover", canvas->gameObject());
        if (GetParam() == Cover::Popup) {
            go->AddComponent<AnimationPopup>();
        } else {
            // This cover counts only while its function returns true, whereas the popup above
            // counts by being there.
            go->AddComponent<GiftCover>()->upWhile = [this] { return guideUp; };
        }
        return go;
    }
    bool guideUp = true;
};

TEST_P(GiftCoverTest, TheGiftIsPutAwayWhileCoveredAndTheNextWaitsForTheScreenToClear) {
    engine.Advance(45.5f);
    ASSERT_TRUE(gift->isDrifting());
    engine::GameObject* cover = Raise();
    engine.StepFrames(1);
    EXPECT_FALSE(GiftShown());
    EXPECT_FALSE(gift->isDrifting());
    // The wait starts when the gift is put away, not when the cover leaves.
    EXPECT_NEAR(gift->nextTimeEnableGift, engine::Time::time() + 45.0f, 0.1f);

    // Due while still covered: it waits, and a tap that slips through opens nothing.
    engine.Advance(50.0f);
    EXPECT_FALSE(GiftShown());
    // Called directly, because with the gift hidden there is nothing on screen to tap.
    gift->OnGiftTapped();
    engine.StepFrames(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(gift->popupCacheRandomGiftReward->gameObject()->activeSelf());

    // Cleared: the gift that waited comes at once.
    engine::Destroy(cover);
    engine.StepFrames(2);
    EXPECT_TRUE(GiftShown());
    EXPECT_TRUE(gift->isDrifting());
}

INSTANTIATE_TEST_SUITE_P(Covers, GiftCoverTest, ::testing::Values(Cover::Popup, Cover::GuideUp),
                         [](const ::testing::TestParamInfo<Cover>& info) {
                             // Names each run after its cover, so a failure shows which one it
                             // was.
                             return info.param == Cover::Popup ? "Popup" : "GuideUp";
                         });

TEST_F(GiftRandomTest, ACoverThatIsNotUpLetsTheGiftDrift) {
    engine::GameObject* go = engine::GameObject::Create("Guide", canvas->gameObject());
    bool up = false;
    go->AddComponent<GiftCover>()->upWhile = [&up] { return up; };
    engine.Advance(45.5f);
    EXPECT_TRUE(gift->isDrifting());
    // The function is asked again during the drift, so a guide that comes up half way still puts
    // the gift away.
    up = true;
    engine.StepFrames(1);
    EXPECT_FALSE(GiftShown());
}

TEST_F(GiftRandomTest, ADollWithOneVideoIsStillOfferedWithTwoNotAndNoneLeftOffersCoins) {
    PremiumDollScriptable a = Doll(1, 0), b = Doll(2, 0);
    // The list holds pointers to these local dolls, so they have to outlive each use of the
    // controller's choice and the popup.
    gift->listLockedSkins = {&a, &b};
    UserData::IncreaseAdCountWardrobe(1);
    UserData::IncreaseAdCountWardrobe(2);
    UserData::IncreaseAdCountWardrobe(2);
    // Asked several times, because one right answer could be luck if the doll with two videos were
    // still among the choices.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(gift->GetLockedPremium(), &a);
    // With one doll unlocked and the other at two videos, nobody is left to offer and the tap
    // below turns to coins.
    UserData::SetPremiumUnlocked(1);
    EXPECT_EQ(gift->GetLockedPremium(), nullptr);

    gift->OnGiftTapped();
    engine.Advance(0.2f);
    GiftRandomSkin* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->objCoinPopup->activeSelf());
    EXPECT_FALSE(popup->objSkinPopup->activeSelf());
    EXPECT_EQ(popup->coinText->text, "+200");
    popup->OnCoinRewarded();
    EXPECT_EQ(UserData::coin(), 200);
}

TEST_F(GiftRandomTest, RewardIconsRunLastSpriteFirstAndLeftoverImagesAreCleared) {
    PremiumDollScriptable d = Doll(7, 3);
    gift->listLockedSkins = {&d};
    gift->OnGiftTapped();
    GiftRandomSkin* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listItemImages.size(), 4u);
    // Set after the tap but before the contents are filled in, so that the fill has to clear it.
    popup->listItemImages[3]->sprite = "left/over";  // from an earlier doll
    engine.Advance(0.2f);
    // Image i takes sprite count - 1 - i: with three sprites, image 0 gets star2 and image 2 gets
    // star0, while image 3 would need index -1 and is cleared instead.
    EXPECT_EQ(popup->listItemImages[0]->sprite, "UI/star2");
    EXPECT_EQ(popup->listItemImages[1]->sprite, "UI/star1");
    EXPECT_EQ(popup->listItemImages[2]->sprite, "UI/star0");
    EXPECT_EQ(popup->listItemImages[3]->sprite, "");  // gets no reward sprite
    // Six sprites and four images: only four are read.
    PremiumDollScriptable many = Doll(8, 6);
    popup->premiumCharacter = &many;
    popup->RefreshReward();
    // With six sprites the same rule gives star5 down to star2, and star1 and star0 have no image.
    EXPECT_EQ(popup->listItemImages[0]->sprite, "UI/star5");
    EXPECT_EQ(popup->listItemImages[3]->sprite, "UI/star2");
}

TEST_F(GiftRandomTest, VideosForTheOfferedDollPay100UntilTheSecondUnlocksHer) {
    PremiumDollScriptable d = Doll(9, 0);
    gift->listLockedSkins = {&d};
    gift->OnGiftTapped();
    engine.Advance(0.2f);
    GiftRandomSkin* popup = Popup();
    // The first video pays 100 coins and raises the count to 1 of 2; she stays locked, so the try
    // button stays hidden.
    popup->OnAdRewarded();
    EXPECT_EQ(UserData::coin(), 100);
    EXPECT_EQ(popup->btnAdText->text, "AD (1/2)");
    EXPECT_FALSE(popup->objButtonTry->activeSelf());
    popup->OnAdRewarded();
    // The second video pays with the doll herself, so the coins stay at 100.
    EXPECT_EQ(UserData::coin(), 100);
    EXPECT_TRUE(UserData::IsPremiumUnlocked(9));
    EXPECT_TRUE(popup->objButtonTry->activeSelf());
    popup->OnAdRewarded();  // a late reward: nothing more
    EXPECT_EQ(UserData::GetAdCountWardrobeCell(9), 2);
}

TEST_F(GiftRandomTest, TheRewardViewPlacesIconsByTheSlotTableWithinBounds) {
    engine::GameObject* root = DollRewardPopup::Build(canvas->gameObject());
    auto* view = root->GetComponent<DollRewardPopup>();
    auto icons = std::make_shared<DollConfigScriptable>();
    // Gives each of the 17 slots two icons named by slot and item, so icon/7_0 is item 0 of slot
    // 7.
    for (int s = 0; s < 17; ++s)
        icons->listDecoreIcons.push_back(
            {{"icon/" + std::to_string(s) + "_0", "icon/" + std::to_string(s) + "_1"}});
    view->iconConfig = icons;
    PremiumDollScriptable d;
    d.characterId = 55;
    // Slot 10 first takes image 0; slot 7 (sprite present) replaces it; slot 3 to
    // image 1; slot 14 to image 3; slot 17 and an out-of-range item show nothing.
    d.rewardItems = {{10, 1}, {7, 0}, {3, 1}, {14, 9}, {11, 0}, {17, 0}, {0, 0}, {21, 0}};
    // A leftover from an earlier doll, in an image that gets no icon this time.
    view->itemImages[5]->sprite = "old";
    view->UpdateView(d);
    // Slots 10 and 7 share this image, and the later entry in the reward list wins.
    EXPECT_EQ(view->itemImages[0]->sprite, "icon/7_0");
    EXPECT_EQ(view->itemImages[1]->sprite, "icon/3_1");
    // Slots 14 and 11 share this image too; the missing item leaves nothing behind that would keep
    // slot 11's icon out.
    EXPECT_EQ(view->itemImages[3]->sprite, "icon/11_0");  // 14's item 9 does not exist
    EXPECT_EQ(view->itemImages[5]->sprite, "");           // cleared, and 17 has no list
    // Showing the reward also unlocks the doll; nothing else in this test does.
    EXPECT_TRUE(UserData::IsPremiumUnlocked(55));
}

}  // namespace
