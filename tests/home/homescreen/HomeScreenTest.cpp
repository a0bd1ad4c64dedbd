// The home screen on the whole game: gates and the trophy bar by trophies,
// the avatar picker's locks, each scene's music, and the shop above the
// popups that lead to it.
#include <gtest/gtest.h>

#include "audio/SoundPlayer.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/CachePopup.h"
#include "core/popups/GameSound.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/gift/GiftRandomController.h"
#include "home/StartUpFixture.h"
#include "home/homescreen/HomeController.h"
#include "home/homescreen/PopupAvatar.h"
#include "home/homescreen/PopupProfile.h"
#include "home/settings/SoundController.h"
#include "rewards/spin/SpinPopup.h"
#include "rewards/tasks/TaskCell.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "services/ads/BannerSpace.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiAutomation.h"
#include "ui/UiScreen.h"

namespace {

// Launches for the home screen's tests. Progress is written straight into the engine's store
// between Launch and RunToHome: after Launch, because that creates the store, and before home, so
// that the screen is built from it.
class HomeScreenTest : public StartUpFixture {
protected:
    // A player past the first match (no first-play guide over the buttons)
    // with these trophies.
    void PastTheFirstMatch(int trophies) {
        engine().store().SetInt("keynameCurrentTutorialIndex", 16);
        engine().store().SetInt("keynameCurrentTropyCount", trophies);
    }
    // Taps as a player could: it gives false when no object has the name, when something makes it
    // untappable, or when the tap itself fails. A false result can therefore prove that a button
    // is blocked.
    bool Tap(const std::string& name) {
        engine::GameObject* go = engine::UiAutomation::FindByName(engine(), name);
        return go && engine::UiAutomation::WhyNotTappable(engine(), *go).empty() &&
               engine::UiAutomation::Tap(*go);
    }
};

TEST_F(HomeScreenTest, GatesAndBarFollowTheTrophies) {
    struct Case {
        int trophies;
        bool spin, decor, events;
    };
    // True means locked. Events are locked at 4 and open at 14, decor is locked at 14 and open at
    // 16, and the spin is locked at 16 and open at 17. The last case goes back to 0 on the same
    // carried-over store, where all three must be locked again.
    for (Case c :
         {Case{4, true, true, true}, Case{14, true, true, false}, Case{16, true, false, false},
          Case{17, false, false, false}, Case{0, true, true, true}}) {
        SCOPED_TRACE(c.trophies);
        Launch();
        // Each round overwrites the number carried over from the round before, after the new
        // engine exists and before home is built.
        engine().store().SetInt("keynameCurrentTropyCount", c.trophies);
        ASSERT_TRUE(RunToHome());
        engine().StepFrames(2);
        HomeController* home = HomeController::Instance();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->IsLockSpin(), c.spin);
        EXPECT_EQ(home->IsLockDecor(), c.decor);
        EXPECT_EQ(home->IsLockEvent(), c.events);
        // The two gates show differently: a locked spin gets a lock object switched on, while
        // locked events have their whole row of buttons hidden.
        EXPECT_EQ(home->goLockSpin->activeSelf(), c.spin);
        EXPECT_EQ(home->goEventButtons->activeSelf(), !c.events);
        // The manager and the trophy label are compared with the home controller's own segment, so
        // the test holds whatever targets the segments use.
        EXPECT_EQ(manager().currentTrophyTarget, home->segment.target);
        EXPECT_EQ(home->textTrophy->text, home->segment.text);
    }
}

TEST_F(HomeScreenTest, AvatarPickerLocksTheLastAndUnlocksAgain) {
    // Of 10 avatars with 6 locked, the first 10 - 6 = 4 are free: indices 0 to 3 are open and 4 to
    // 9 locked.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(PopupAvatar::IsLocked(k, 10, 6), k >= 4) << k;
    ASSERT_TRUE(LaunchToHome());
    HomeController::Instance()->OnShowPopupAvatar();
    engine().StepFrames(2);
    auto* popup = engine::UiAutomation::FindByName(engine(), HomeController::AVATAR_POPUP)
                      ->GetComponent<PopupAvatar>();
    ASSERT_NE(popup, nullptr);
    const int n = static_cast<int>(popup->buttons.size());
    EXPECT_FALSE(popup->buttons[n - 1].button->interactable());
    // Calls the handler directly, so the choice does not depend on whether button 7 is locked or
    // within reach. The background is the avatar's index wrapped by the number of backgrounds:
    // with 5 of them, avatar 7 would get 7 % 5 = 2.
    popup->OnAvatarTapped(7);
    EXPECT_EQ(UserData::selectedAvatar(), 7);
    EXPECT_EQ(UserData::selectedAvatarBackground(),
              7 % static_cast<int>(popup->avatarConfig->avatarBackgrounds.size()));
    // The road unlocks every avatar; the kept popup follows when shown again.
    UserData::countLockedAvatar(0);
    // Changing the locked count does not by itself redraw a popup that is already built, so the
    // refresh is called here in place of showing it again.
    popup->UpdateButtons();
    EXPECT_TRUE(popup->buttons[n - 1].button->interactable());
    EXPECT_FALSE(popup->buttons[n - 1].locked->activeSelf());
}

TEST_F(HomeScreenTest, ProfileNameIsEditedAndAnEmptyNameKeepsTheOldOne) {
    ASSERT_TRUE(LaunchToHome());
    HomeController::Instance()->OnShowPopupProfile();
    engine().StepFrames(2);
    auto* profile = PopupProfile::Instance();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->inputName->text(), UserData::username());
    EXPECT_TRUE(profile->inputName->readOnly);
    // The name field is read-only until the edit button is used, so this has to come before the
    // text is set.
    profile->OnEditTapped();
    EXPECT_FALSE(profile->inputName->readOnly);
    profile->inputName->SetText("Mia");
    // Leaving the field is what commits the name: the profile and the label on the home screen
    // both have it at once, with no frame between.
    profile->inputName->DeactivateInputField();
    EXPECT_EQ(UserData::username(), "Mia");
    EXPECT_EQ(HomeController::Instance()->textUserName->text, "Mia");
    // The return to read-only is checked after a short wait and not in the same frame as the
    // commit.
    engine().Advance(0.2f);
    EXPECT_TRUE(profile->inputName->readOnly);
    profile->OnEditTapped();
    profile->inputName->SetText("");
    // Goes through the same commit with an empty text, which must be dropped without touching the
    // stored name.
    profile->inputName->DeactivateInputField();
    EXPECT_EQ(UserData::username(), "Mia");
}

TEST_F(HomeScreenTest, EachSceneStartsItsTrackThroughTheSoundController) {
    ASSERT_TRUE(LaunchToHome());
    Advance(0.5f);
    EXPECT_TRUE(static_cast<bool>(GameSound::musicPlayer()))
        << "the sound controller takes the music";
    auto& player = engine().Module<engine::SoundPlayer>();
    EXPECT_EQ(player.currentMusic(), SoundController::MUSIC_HOME);
    manager().LoadToScene(GameScenes::CHARACTER_SCENE, 1.0f);
    // Three seconds leave room for the scene change asked for above to finish; the assertion on
    // the active scene guards the music check.
    Advance(3.0f);
    ASSERT_EQ(activeScene(), GameScenes::CHARACTER_SCENE);
    EXPECT_EQ(player.currentMusic(), SoundController::MUSIC_CHARACTER);
    // With the music off, coming home starts no track.
    UserData::musicOn(false);
    manager().LoadToScene(GameScenes::HOME_SCENE, 1.0f);
    Advance(3.0f);
    ASSERT_EQ(activeScene(), GameScenes::HOME_SCENE);
    // The player still names the character scene's track, which shows that arriving at home asked
    // for no new one.
    EXPECT_EQ(player.currentMusic(), SoundController::MUSIC_CHARACTER);
    // Switching the music on must start the track of the scene the player is in now, without
    // another scene load.
    UserData::musicOn(true);
    EXPECT_EQ(player.currentMusic(), SoundController::MUSIC_HOME);
}

TEST_F(HomeScreenTest, TheShopOpensAboveTheSpinAndTheEventScreen) {
    Launch();
    // With 20 trophies both the spin and the event row are unlocked, as their gates are open by 17
    // and 14.
    PastTheFirstMatch(20);
    ASSERT_TRUE(RunToHome());
    Advance(1.0f);
    MainPopupBridge* bridge = MainPopupBridge::Instance();
    ASSERT_NE(bridge, nullptr);
    // The store's close button: tappable means nothing covers the store.
    auto storeClose = [&]() -> engine::GameObject* {
        // The lambda captures bridge by reference, so it follows the new bridge assigned at the
        // end of each round. It gives null while the store has not been created or is hidden,
        // which lets one helper check both opening and closing.
        engine::GameObject* store = bridge->popupCacheStore->objCache.get();
        if (!store || !store->activeInHierarchy()) return nullptr;
        for (engine::Button* b : store->GetComponentsInChildren<engine::Button>(false)) {
            if (b->gameObject()->name() == "ButtonClose") return b->gameObject();
        }
        return nullptr;
    };
    struct Case {
        const char* open;
        const char* shortcut;
    };
    for (Case c :
         {Case{"ButtonSpin", "ButtonSpinCoinShop"}, Case{"ButtonSpin", "ButtonSpinTicketShop"},
          Case{"ButtonEventWedding", "ButtonEventShop"}}) {
        SCOPED_TRACE(c.shortcut);
        ASSERT_TRUE(Tap(c.open));
        Advance(1.0f);
        ASSERT_TRUE(Tap(c.shortcut));
        Advance(1.0f);
        engine::GameObject* close = storeClose();
        ASSERT_NE(close, nullptr) << "the store opened";
        // Existing is not enough: an empty reason means that the popup from which the store was
        // opened does not cover it.
        EXPECT_EQ(engine::UiAutomation::WhyNotTappable(engine(), *close), "");
        ASSERT_TRUE(engine::UiAutomation::Tap(*close));
        Advance(1.0f);
        EXPECT_EQ(storeClose(), nullptr);
        // Back to the home screen for the next case.
        Launch();
        // The relaunch carries the store over; the values are written again so that each case
        // starts from the same progress.
        PastTheFirstMatch(20);
        ASSERT_TRUE(RunToHome());
        Advance(1.0f);
        // The old bridge went away with its engine, so the pointer must be taken again before the
        // next case uses it.
        bridge = MainPopupBridge::Instance();
    }
}

TEST_F(HomeScreenTest, TheBottomGroupStandsClearOfTheBannerAndTheColumns) {
    Launch();
    engine().store().SetInt("keynameCurrentTropyCount", 20);  // the event row shows too
    ASSERT_TRUE(RunToHome());
    Advance(1.0f);
    auto rect = [&](const std::string& name) {
        // A missing object or rectangle is reported by name and replaced by an empty rectangle, so
        // the remaining layout checks still run.
        engine::GameObject* go = engine::UiAutomation::FindByName(engine(), name);
        EXPECT_NE(go, nullptr) << name;
        auto r = go ? engine::UiAutomation::Describe(engine(), *go).rect : std::nullopt;
        EXPECT_TRUE(r.has_value()) << name;
        return r.value_or(engine::CanvasRect{});
    };
    const engine::Vec2 canvas = engine::UiScreen::Get().canvasSize();
    const float banner = BannerSpace::HeightOnCanvas(canvas.x);
    EXPECT_GT(banner, 100.0f) << "an adaptive banner is about a twelfth of the width";
    const engine::CanvasRect card = rect("NativeAdHome");
    // Positions count down from the top, so y + h is the lower edge. On a canvas 1920 high with a
    // banner of 160, the card would have to end at 1760 or above.
    EXPECT_LE(card.y + card.h, canvas.y - banner) << "the banner covers the native card";
    const engine::CanvasRect install = rect("CallToActionButton");
    EXPECT_LE(install.y + install.h, canvas.y - banner);

    auto overlap = [](const engine::CanvasRect& a, const engine::CanvasRect& b) {
        // The comparisons are strict, so rectangles that just touch do not overlap: one from 0 to
        // 100 and another starting at 100 fail 100 < 100.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    const std::pair<const char*, const char*> apart[] = {
        {"NativeAdHome", "OpenModelSceneButton"},
        {"OpenCharacterSceneButton", "buttonTask"},
        {"OpenRoomDecorSceneButton", "ButtonPaint"},
        {"ButtonPlay", "EventButtons"},
        {"OpenModelSceneButton", "ButtonPlay"},
        {"ButtonPlay", "buttonTask"},
        {"EventButtons", "CityPlate"},
        {"ButtonDaily", "ButtonSettings"},
    };
    for (const auto& [a, b] : apart) EXPECT_FALSE(overlap(rect(a), rect(b))) << a << " and " << b;
}

TEST_F(HomeScreenTest, ItsPopupsComeAboveButtonsAddedToTheScreenLater) {
    ASSERT_TRUE(LaunchToHome());
    Advance(1.0f);
    HomeController* home = HomeController::Instance();
    ASSERT_NE(home, nullptr);
    // Another feature's button, added over the whole screen after the build.
    engine::RectTransform* late = UiRect::Create(
        "LateButton", &engine::RectTransform::Of(*home->gameObject()), UiPlace::Fill());
    UiImage::Add(late, "UI/panel", true);
    late->gameObject()->AddComponent<engine::Button>();
    ASSERT_TRUE(home->OpenPopup(HomeController::TASK_POPUP));
    Advance(1.0f);
    engine::GameObject* holder = home->popupRoot->Find("HolderPopupTask");
    ASSERT_NE(holder, nullptr);
    engine::GameObject* close = nullptr;
    for (engine::Button* b : holder->GetComponentsInChildren<engine::Button>(false)) {
        if (b->gameObject()->name() == "ButtonClose") close = b->gameObject();
    }
    ASSERT_NE(close, nullptr);
    // The popup's close button can be tapped only if the whole popup lies above the late button.
    EXPECT_EQ(engine::UiAutomation::WhyNotTappable(engine(), *close), "");
}

TEST_F(HomeScreenTest, TheTaskDotFollowsProgressAndGoesOutWithTheLastClaim) {
    Launch();
    PastTheFirstMatch(0);
    engine().store().SetInt("keyTutorialStep", 7);
    ASSERT_TRUE(RunToHome());
    Advance(1.0f);
    HomeController* home = HomeController::Instance();
    ASSERT_NE(home, nullptr);
    engine::GameObject* dot = home->goNotiTask.get();
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->activeSelf());
    // Raises both tasks' counts to the sums they need. The dot must light straight from this
    // change, as no frame is stepped before it is checked.
    for (TaskType type : {TaskType::playMatch, TaskType::winMatch})
        TaskCell::SetCurrentCount(type, TaskCell::GetProcessSum(type));
    EXPECT_TRUE(dot->activeSelf());

    ASSERT_TRUE(Tap("buttonTask"));
    Advance(1.0f);
    std::vector<TaskCell*> done;
    for (TaskCell* cell : home->popupRoot->GetComponentsInChildren<TaskCell>(false)) {
        if (cell->taskType == TaskType::playMatch || cell->taskType == TaskType::winMatch)
            done.push_back(cell);
    }
    // Both finished cells are needed: the first claim must leave the dot on and the second must
    // put it out, which a single task could not show.
    ASSERT_EQ(done.size(), 2u);
    done[0]->OnClaimTapped();
    EXPECT_TRUE(dot->activeSelf()) << "one task is still to claim";
    done[1]->OnClaimTapped();
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(HomeScreenTest, TheGiftKeepsOffTheHomeGuideAndThePopups) {
    Launch();
    engine().store().SetInt("keyTutorialStep", 7);
    ASSERT_TRUE(RunToHome());
    Advance(1.0f);
    // The first-match progress is left unset here, unlike in the tests that call
    // PastTheFirstMatch, because the guide has to be showing.
    ASSERT_NE(Active("TutorialHome"), nullptr);
    GiftRandomController* gift = GiftRandomController::Instance();
    ASSERT_NE(gift, nullptr);
    // Past the first gift's time, when it would be drifting: the guide holds it back.
    const float due = gift->nextTimeEnableGift;
    // Bounds the wait below, and fails early if the gift's time lies far in the future.
    ASSERT_LT(due, 100.0f);
    // Runs to 2 s past the gift's time: with a due time of 30 and the clock at 8, it advances 24 s
    // and ends at 32.
    Advance(due - engine::Time::time() + 2.0f);
    EXPECT_FALSE(gift->movingGift->activeSelf());

    // The guide goes: the gift that waited drifts at once.
    engine().store().SetInt("keynameCurrentTutorialIndex", 16);
    // Half a second is enough because the gift's time has already passed; a gift that started a
    // new wait would fail here.
    Advance(0.5f);
    ASSERT_TRUE(gift->isDrifting());
    ASSERT_TRUE(gift->movingGift->activeInHierarchy());

    // A popup opens over home: the gift on its way is put away.
    ASSERT_TRUE(HomeController::Instance()->OpenPopup(HomeController::TASK_POPUP));
    Advance(0.5f);
    // Both the object and the drifting state are checked, since hiding the gift alone would leave
    // it under way behind the popup.
    EXPECT_FALSE(gift->movingGift->activeSelf());
    EXPECT_FALSE(gift->isDrifting());
}

TEST_F(HomeScreenTest, TheSpinsMoreCoinsShortcutOpensTheFreeCoinsUnlessTheWheelTurns) {
    Launch();
    PastTheFirstMatch(20);
    engine().store().SetInt("keyTutorialStep", 7);
    ASSERT_TRUE(RunToHome());
    Advance(1.0f);
    MainPopupBridge* bridge = MainPopupBridge::Instance();
    ASSERT_NE(bridge, nullptr);
    auto moreCoinOpen = [&] {
        return bridge->popupCacheMoreCoin->gameObject()->activeInHierarchy();
    };
    ASSERT_TRUE(Tap("ButtonSpin"));
    Advance(1.0f);
    auto* spin = bridge->popupCacheSpin->GetOriginComponent<SpinPopup>();
    ASSERT_NE(spin, nullptr);

    ASSERT_TRUE(Tap("ButtonSpinMoreCoin"));
    Advance(1.0f);
    EXPECT_TRUE(moreCoinOpen());
    // Closes the popup through its cache, so that the later checks start from a closed state and
    // cannot pass on the first opening.
    bridge->popupCacheMoreCoin->OnHide();
    Advance(1.0f);
    ASSERT_FALSE(moreCoinOpen());

    // The free spin below uses a ticket, so without one the wheel would not start and the rest
    // would prove nothing.
    ASSERT_TRUE(UserData::spinTicket() > 0);
    ASSERT_TRUE(Tap("ButtonFreeSpin"));
    // A short wait, so that the wheel is caught in mid-turn.
    Advance(0.2f);
    ASSERT_TRUE(spin->wheel.rotate);
    EXPECT_FALSE(Tap("ButtonSpinMoreCoin"));
    // Calls the shortcut's action directly, past the button that cannot be tapped: the action must
    // refuse on its own while the wheel turns.
    spin->SnapToCoinStore();
    Advance(0.5f);
    EXPECT_FALSE(moreCoinOpen()) << "no shortcut while the wheel turns";

    // The length of a turn is not assumed; the wait ends when the wheel stops, or fails after the
    // fixture's default of 30 s.
    ASSERT_TRUE(RunUntil([&] { return !spin->wheel.rotate; }));
    Advance(1.0f);
    // The same button must work again once the wheel has stopped, so the block is tied to the turn
    // and does not last.
    EXPECT_TRUE(Tap("ButtonSpinMoreCoin"));
    Advance(1.0f);
    EXPECT_TRUE(moreCoinOpen());
}

}  // namespace
