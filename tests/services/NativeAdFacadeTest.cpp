// The typed native slots: remote switches, the popup gate, one slot of a
// family at a time, the shared show and hide operations, and the banner.
#include "NativeAdsFixture.h"
#include "core/popups/PopupHooks.h"

namespace {

class NativeAdFacadeTest : public NativeAdsFixture {
protected:
    // One test installs hooks, and these are shared by the whole program, so they are cleared
    // before the next test runs.
    ~NativeAdFacadeTest() override { PopupHooks::Clear(); }

    // Shows a slot and lets it load and fill with one ad.
    NativeAdFacade* Filled(TypeNativeAd type, engine::GameObject* gate = nullptr) {
        // The slot is activated and given two frames before the ad arrives, then one more to
        // settle. It is returned even if it stayed hidden, so callers check visibility themselves.
        NativeAdFacade* slot = MakeSlot(type, gate);
        slot->gameObject()->SetActive(true);
        Frame(2);
        Deliver();
        Frame();
        return slot;
    }
};

}  // namespace

TEST_F(NativeAdFacadeTest, EachSlotFollowsItsRemoteSwitch) {
    struct Case {
        TypeNativeAd type;
        // A pointer to member lets a row name its switch, which the loop then sets through the
        // hub. RewardChest and CloseReward share one switch.
        bool RemoteConfigController::*flag;
    };
    const Case cases[] = {
        {TypeNativeAd::Home, &RemoteConfigController::IsEnabledNativeHome},
        {TypeNativeAd::NewMatch, &RemoteConfigController::IsEnabledNativeNewMatch},
        {TypeNativeAd::Result, &RemoteConfigController::IsEnabledNativeResult},
        {TypeNativeAd::RewardChest, &RemoteConfigController::IsEnabledNativeReward},
        {TypeNativeAd::CloseReward, &RemoteConfigController::IsEnabledNativeReward},
    };
    // The CloseReward slot hides itself when this reports no chest popup, so the hook has to say
    // yes for its row to pass.
    NativeAdFacade::isChestPopupPresent = [] { return true; };
    for (const Case& c : cases) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(ToString(c.type)) + (on ? " on" : " off"));
            (*hub->configController).*c.flag = on;
            NativeAdFacade* slot = Filled(c.type);
            // A switched-off slot becomes inactive as a whole, not just its ad view.
            EXPECT_EQ(Visible(slot), on);
            EXPECT_EQ(Visible(slot->_adLoaded), on);
            if (on) {
                EXPECT_EQ(slot->_adHeadline->text, "Glow Lipstick");
            }
            engine().Destroy(slot->gameObject());
            Frame();
            (*hub->configController).*c.flag = true;
        }
    }
}

TEST_F(NativeAdFacadeTest, ASlotWaitsUntilItsPopupIsOpenAtFullSize) {
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    // The popup is active but still below full size, as in the middle of an opening animation.
    // Being active is not enough to open the gate.
    popup->transform().SetLocalScale({0.9f, 0.9f, 1.0f});
    NativeAdFacade* slot = MakeSlot(TypeNativeAd::Result, popup);
    slot->gameObject()->SetActive(true);
    // This ad stays with the network while the gate is closed. That is why the slot can fill later
    // without a second Deliver.
    Deliver();
    Frame(3);
    // While it waits, the slot asks for no ad and does not even show its loading view.
    EXPECT_EQ(network->loads, 0);
    EXPECT_FALSE(Visible(slot->_adLoaded));
    EXPECT_FALSE(Visible(slot->_adLoading));

    popup->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Frame(2);
    EXPECT_EQ(network->loads, 1);
    EXPECT_TRUE(Visible(slot->_adLoaded));
    // The slot reports its type's name as the placement.
    EXPECT_EQ(ads->positionShowNativeAd, "Result");
    // The description element shows the ad's advertiser, and _textCallback shows its call to
    // action.
    EXPECT_EQ(slot->_adDescription->text, "Rose Cosmetics");
    EXPECT_EQ(slot->_textCallback->text, "Shop");
}

TEST_F(NativeAdFacadeTest, AFilledSlotHidesTheOneItReplaces) {
    struct Case {
        TypeNativeAd earlier, later;
        bool earlierStays;
    };
    // Replacement has a direction. Home gives way to NewMatch, but in the last row Home fills
    // after NewMatch and both stay. Home and Result do not displace each other either.
    const Case cases[] = {
        {TypeNativeAd::Home, TypeNativeAd::NewMatch, false},
        {TypeNativeAd::Result, TypeNativeAd::RewardChest, false},
        {TypeNativeAd::RewardChest, TypeNativeAd::CloseReward, false},
        {TypeNativeAd::Home, TypeNativeAd::Result, true},
        {TypeNativeAd::NewMatch, TypeNativeAd::Home, true},
    };
    NativeAdFacade::isChestPopupPresent = [] { return true; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.earlier)) + " then " + ToString(c.later));
        NativeAdFacade* earlier = Filled(c.earlier);
        NativeAdFacade* later = Filled(c.later);
        EXPECT_TRUE(Visible(later->_adLoaded));
        EXPECT_EQ(Visible(earlier), c.earlierStays);
        // The type filled last becomes the active one, even in the rows where the earlier slot
        // stays.
        EXPECT_EQ(NativeAdFacade::_typeNativeActive, c.later);
        engine().Destroy(earlier->gameObject());
        engine().Destroy(later->gameObject());
        Frame();
    }
}

TEST_F(NativeAdFacadeTest, TheAfterRewardSlotGivesWayToTheResultSlot) {
    NativeAdFacade::isChestPopupPresent = [] { return true; };
    // Sets up a chain: the chest slot replaces the result slot, then the close-reward slot
    // replaces the chest slot.
    NativeAdFacade* result = Filled(TypeNativeAd::Result);
    NativeAdFacade* chest = Filled(TypeNativeAd::RewardChest);
    ASSERT_FALSE(Visible(result));
    NativeAdFacade* closeReward = Filled(TypeNativeAd::CloseReward);
    ASSERT_TRUE(Visible(closeReward->_adLoaded));
    EXPECT_FALSE(Visible(chest));

    bool chestPopup = true;
    // Reads a local by reference, so the test can close the popup halfway through. The fixture's
    // destructor drops the hook.
    NativeAdFacade::isChestPopupPresent = [&chestPopup] { return chestPopup; };
    Frame();
    EXPECT_TRUE(Visible(closeReward->_adLoaded));
    chestPopup = false;
    Frame();
    EXPECT_FALSE(Visible(closeReward->_adLoaded))
        << "gone in the first frame without the chest popup";

    // Compared with a count taken at this point, since earlier steps may have asked for the banner
    // too.
    const int bannersBefore = banners.shows;
    // Removing the last slot of the chain brings back the result slot, not the chest slot, and
    // asks for the banner again.
    engine().Destroy(closeReward->gameObject());
    Frame();
    EXPECT_TRUE(Visible(result));
    EXPECT_GT(banners.shows, bannersBefore);
}

TEST_F(NativeAdFacadeTest, HidingTheChestPopupBringsBackTheResultSlot) {
    NativeAdFacade* result = Filled(TypeNativeAd::Result);
    result->gameObject()->SetActive(false);  // as a chest slot replacing it does
    NativeAdFacade* home = Filled(TypeNativeAd::Home);
    // Unlike an ordinary fill, which leaves Home and Result side by side, this action also hides
    // the home slot's ad.
    NativeAdFacade::ActionActiveResultNative.Invoke();
    EXPECT_TRUE(Visible(result));
    EXPECT_TRUE(Visible(result->_adLoaded));
    EXPECT_FALSE(Visible(home->_adLoaded));
    EXPECT_EQ(NativeAdFacade::_typeNativeActive, TypeNativeAd::Result);

    // The result slot goes first so that the count below is taken without it. Destroying the home
    // slot must then remove exactly one handler from this static event, which outlives the slots.
    engine().Destroy(result->gameObject());
    Frame();
    const std::size_t handlers = NativeAdFacade::ActionActiveResultNative.count();
    engine().Destroy(home->gameObject());
    Frame();
    EXPECT_EQ(NativeAdFacade::ActionActiveResultNative.count(), handlers - 1);
}

TEST_F(NativeAdFacadeTest, ANativePanelAndPopupsHideTheSlotAndGiveItBack) {
    engine::GameObject* popup = engine::GameObject::Create("HomePopup");
    NativeAdFacade* home = Filled(TypeNativeAd::Home, popup);
    ASSERT_TRUE(Visible(home->_adLoaded));

    NativeAdPanel* panel = MakePanel();
    panel->gameObject()->SetActive(true);
    Deliver();
    EXPECT_FALSE(Visible(home->_adLoaded)) << "the panel's ad replaces the slot's";
    panel->gameObject()->SetActive(false);
    EXPECT_TRUE(Visible(home->_adLoaded));

    // With its gate gone the slot stays hidden when the panel closes.
    panel->gameObject()->SetActive(true);
    Deliver();
    // The gate closes while the panel is open, so the panel's closing finds no reason to give the
    // ad back. The popup is active again before the check, because under an inactive parent the
    // view would count as hidden anyway.
    popup->SetActive(false);
    panel->gameObject()->SetActive(false);
    popup->SetActive(true);
    EXPECT_FALSE(Visible(home->_adLoaded));

    NativeAdFacade::InstallPopupHooks();
    // The step above left the view hidden. It is forced on here, or the next check would pass even
    // if the hook did nothing.
    home->_adLoaded->SetActive(true);
    PopupHooks::Get().HideHomeNativeAd();
    EXPECT_FALSE(Visible(home->_adLoaded));
    PopupHooks::Get().ShowHomeNativeAd();
    EXPECT_TRUE(Visible(home->_adLoaded));
}

TEST_F(NativeAdFacadeTest, ASlotWithoutAnAdNeverShowsAnEmptyView) {
    NativeAdFacade* slot = MakeSlot(TypeNativeAd::Home);
    slot->gameObject()->SetActive(true);
    Frame(3);  // no ad ever becomes ready
    EXPECT_EQ(network->loads, 1);
    // Forces the view on directly and then through the shared operation. One frame later the slot
    // has hidden it, because it holds no ad.
    slot->_adLoaded->SetActive(true);
    NativeAdFacade::SetActiveNative(true, TypeNativeAd::Home);
    Frame();
    EXPECT_FALSE(Visible(slot->_adLoaded));
    // Hiding the slot asks for the banner exactly once, even though it had no ad to show.
    const int before = banners.shows;
    slot->gameObject()->SetActive(false);
    EXPECT_EQ(banners.shows, before + 1);
}
