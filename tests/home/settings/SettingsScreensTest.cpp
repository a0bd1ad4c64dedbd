// The service screens on a launched game: the rating, the quit and back
// popups' native ads, the language list and the settings switches, driven
// through their objects as a player's taps would.
#include "home/StartUpFixture.h"

#include "audio/SoundPlayer.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/CachePopup.h"
#include "core/popups/GameSound.h"
#include "core/ui/MainCanvas.h"
#include "device/Device.h"
#include "home/settings/BackPopup.h"
#include "home/settings/LanguageSelectPopup.h"
#include "home/settings/PopupAdVideo.h"
#include "home/settings/QuitPopup.h"
#include "home/settings/RatePopup.h"
#include "home/settings/SettingPopup.h"
#include "home/settings/SettingsPopups.h"
#include "home/settings/SoundController.h"
#include "home/settings/WatchVideoPopup.h"
#include "runtime/GameObject.h"
#include "services/FakeAdManager.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiAutomation.h"

namespace {

// Fixture that launches the game and works its popups through object names: helpers press the back
// key, tap or find an object, and read the analytics log. URLs the game asks the device to open
// land in `opened`, so a test can check them without leaving the process. The tests share one
// rhythm: launch, open a popup, let about half a second pass before tapping, then another second
// for it to close. Launch must come before the helpers that reach into `manager()`, since the
// popups hang from it.
class SettingsScreensTest : public StartUpFixture {
protected:
    void SetUp() override {
        engine::Device::State().openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    // The handler set in SetUp captures this fixture, so it has to go before the fixture is
    // destroyed; the device state would otherwise keep a call into a dead object.
    void TearDown() override { engine::Device::State().openUrl = nullptr; }

    // The frame after the key lets the popup code run, so a test can check what opened straight
    // away.
    void PressBack() {
        engine::EventSystem::Get().KeyBack();
        engine().StepFrames(1);
    }
    // False when no object has that name as well as when the tap is refused, so
    // ASSERT_TRUE(Tap(...)) also proves that the button exists and can be reached.
    bool Tap(const std::string& name) {
        engine::GameObject* go = engine::UiAutomation::FindByName(engine(), name);
        return go && engine::UiAutomation::Tap(*go);
    }
    engine::GameObject* Find(const std::string& name) {
        return engine::UiAutomation::FindByName(engine(), name);
    }
    // A missing object counts as not active, so an EXPECT_FALSE on this passes for a popup that
    // was never created too.
    bool Active(const std::string& name) {
        engine::GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
    static bool Showing(const engine::Ref<AnimationPopup>& popup) {
        return popup && popup->gameObject()->activeInHierarchy();
    }
    // The first logged event of that name; its parameter `param` as text.
    std::optional<std::string> EventParam(const std::string& event, const std::string& param) {
        for (const auto& e : analytics().events()) {
            if (e.name != event) continue;
            for (const auto& p : e.parameters)
                if (p.name == param) return engine::firebase::ParameterText(p.value);
            return std::string{};
        }
        return std::nullopt;
    }
    RatePopup& ratePopup() { return *manager().popupRate->gameObject()->GetComponent<RatePopup>(); }
    // The wait of two seconds outlasts the 1.0f handed to the load. The ASSERT leaves this helper
    // only: after a failure the calling test carries on in the wrong scene.
    void GoToScene(int scene) {
        manager().LoadToScene(scene, 1.0f);
        Advance(2.0f);
        ASSERT_EQ(activeScene(), scene);
    }

    std::vector<std::string> opened;
};

}  // namespace

TEST_F(SettingsScreensTest, AnyStarRatingOpensTheStorePageAndOkWaitsForAStar) {
    for (int stars : {2, 5}) {
        SCOPED_TRACE(stars);
        // Each round needs a new profile, since the first one ends with the game rated and its
        // back press counted. The event checks below rely on it as well: EventParam reads the
        // first "rate_submit", which would still say 2 in the round for 5 if the log carried over.
        reinstall = true;
        ASSERT_TRUE(LaunchToHome());
        opened.clear();
        PressBack();  // the first press offers the rating
        ASSERT_TRUE(Showing(manager().popupRate));
        Advance(0.5f);
        EXPECT_NE(engine::UiAutomation::WhyNotTappable(engine(), *Find("ButtonRateYes"))
                      .find("interactable"),
                  std::string::npos)
            << "OK takes no tap before a star";
        // The result is dropped on purpose, as the tap is expected to be refused; the checks below
        // show that it had no effect.
        Tap("ButtonRateYes");
        // Calling the handler directly goes round the button's own lock, so this tests the guard
        // inside OnOkTapped.
        ratePopup().OnOkTapped();  // nor a call from elsewhere
        EXPECT_FALSE(UserData::isRated());
        EXPECT_TRUE(opened.empty());

        ASSERT_TRUE(Tap("ButtonStar" + std::to_string(stars)));
        EXPECT_EQ(ratePopup().ratedStar, stars);
        // Stars fill up to the chosen one: with 2 tapped, stars 1 and 2 carry sprtEnable and those
        // from 3 on sprtDisable.
        for (int i = 1; i <= RatePopup::STAR_COUNT; ++i) {
            EXPECT_EQ(Find("ButtonStar" + std::to_string(i))->GetComponent<engine::Image>()->sprite,
                      i <= stars ? ratePopup().sprtEnable : ratePopup().sprtDisable);
        }
        ASSERT_TRUE(Tap("ButtonRateYes"));
        EXPECT_TRUE(UserData::isRated());
        // Comparing the whole list also proves the page was opened exactly once, and for 2 stars
        // just as for 5.
        EXPECT_EQ(opened, std::vector<std::string>{RatePopup::StorePageUrl()});
        EXPECT_EQ(EventParam("rate_submit", "rate_star"), std::to_string(stars));
        EXPECT_EQ(EventParam("rate_show", "position"), "1");
        Advance(1.0f);
        EXPECT_FALSE(Showing(manager().popupRate));
    }
}

TEST_F(SettingsScreensTest, ShowRateOffClosesTheRatePopupAtOnce) {
    ASSERT_TRUE(LaunchToHome());
    UserData::showRate(false);
    std::vector<int> played;
    // The listener writes into a local vector, so it is taken off again right after the press,
    // before any check can leave the test.
    GameSound::SetListener([&played](int index) { played.push_back(index); });
    PressBack();  // the first press would offer the rating
    GameSound::SetListener(nullptr);
    EXPECT_TRUE(played.empty()) << "not even its opening sound";
    // The refused popup still uses up the first press. That is why the next press moves on to the
    // quit popup instead of trying the rating again.
    EXPECT_EQ(UserData::countTapExit(), 1);
    EXPECT_FALSE(Showing(manager().popupRate));
    EXPECT_FALSE(HasEvent("rate_show"));
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);
    PressBack();  // and the back key goes on working: 2 is the quit popup
    EXPECT_TRUE(Showing(manager().popupQuit));

    // A rate popup opened from a holder (the home screen's) closes the same
    // way, and opens again once the rating is allowed.
    EXPECT_FALSE(SettingsPopups::Open(RatePopup::FILE_NAME));
    // A refused opening leaves the holder in place but switched off, and the same holder can then
    // be opened once the flag allows it.
    EXPECT_FALSE(SettingsPopups::Holder(RatePopup::FILE_NAME)->gameObject()->activeSelf());
    UserData::showRate(true);
    EXPECT_TRUE(SettingsPopups::Open(RatePopup::FILE_NAME));
}

TEST_F(SettingsScreensTest, TheQuitPopupsNativeAdNeverShowsAtHome) {
    ASSERT_TRUE(LaunchToHome());
    // Fetched once at home and used in the later scenes too: this popup belongs to the start-up
    // canvas, which stays through scene changes.
    auto* quit = manager().popupQuit->gameObject()->GetComponent<QuitPopup>();
    ASSERT_NE(quit, nullptr);
    struct Case {
        int scene;
        bool nativeExit;
        bool shown;
    };
    // The ad needs both conditions: the flag on at home gives no ad, the flag on in the character
    // scene gives one, and the flag off there gives none. The flag is stored before the press so
    // that the popup opens with it.
    for (Case c :
         {Case{GameScenes::HOME_SCENE, true, false}, Case{GameScenes::CHARACTER_SCENE, true, true},
          Case{GameScenes::CHARACTER_SCENE, false, false}}) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " native_exit " << c.nativeExit);
        if (activeScene() != c.scene) GoToScene(c.scene);
        UserData::nativeExit(c.nativeExit);
        // With the count at 1 the coming press is number 2, which skips the rating offered on the
        // first.
        UserData::countTapExit(1);  // the next press is the quit popup's
        PressBack();
        ASSERT_TRUE(Showing(manager().popupQuit));
        EXPECT_EQ(quit->nativeExit->activeSelf(), c.shown);
        Advance(0.5f);
        // The popup is closed and given a second to go, so that the next round's back press opens
        // it afresh.
        ASSERT_TRUE(Tap("ButtonQuitNo"));
        Advance(1.0f);
    }
}

TEST_F(SettingsScreensTest, TheRatePopupReportsWhereItWasShown) {
    ASSERT_TRUE(LaunchToHome());
    GoToScene(GameScenes::CHARACTER_SCENE);
    // Stored before the press, because the popup's ad object is checked right after it opens.
    UserData::nativeRate(false);
    PressBack();
    ASSERT_TRUE(Showing(manager().popupRate));
    EXPECT_EQ(EventParam("rate_show", "position"), "2");
    EXPECT_FALSE(ratePopup().nativeRate->activeSelf());
    Advance(0.5f);
    ASSERT_TRUE(Tap("ButtonRateNo"));
    EXPECT_TRUE(HasEvent("rate_not_now"));
    EXPECT_FALSE(UserData::isRated());
}

// The stored index is the place in the list minus one. A stored 2 therefore highlights image 3,
// choosing entry 0 stores -1, and choosing "English", entry 1, stores 0.
TEST_F(SettingsScreensTest, LanguageChoiceZeroStoresMinusOne) {
    ASSERT_TRUE(LaunchToHome());
    UserData::selectedLanguageIndex(2);
    ASSERT_TRUE(SettingsPopups::Open(LanguageSelectPopup::FILE_NAME));
    engine().StepFrames(1);
    auto* popup = Find("LanguageSelectPopup")->GetComponent<LanguageSelectPopup>();
    const auto& languages = LanguageSelectPopup::Languages();
    ASSERT_EQ(popup->languageImages.size(), languages.size());
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // The entries' objects carry the language names, which is what lets the test tap a
        // language by its name below.
        EXPECT_EQ(popup->languageImages[i]->gameObject()->name(), languages[i]);
        EXPECT_EQ(popup->languageImages[i]->sprite,
                  i == 3 ? popup->selectedImage : popup->deselectImage)
            << i;
    }
    EXPECT_TRUE(HasEvent("popup_language_show"));
    Advance(0.5f);
    ASSERT_TRUE(Tap(languages[0]));
    EXPECT_EQ(UserData::selectedLanguageIndex(), -1);
    // Checked before the second choice is made, since EventParam gives the first logged selection.
    EXPECT_EQ(EventParam("popup_language_selected", "language"), languages[0]);
    Advance(1.0f);
    EXPECT_FALSE(Active("LanguageSelectPopup")) << "a choice closes the list";

    ASSERT_TRUE(SettingsPopups::Open(LanguageSelectPopup::FILE_NAME));
    Advance(0.5f);
    // The reopened list is the same object, so `popup` is still good; the stored -1 now highlights
    // entry 0.
    EXPECT_EQ(popup->languageImages[0]->sprite, popup->selectedImage);
    ASSERT_TRUE(Tap("English"));
    EXPECT_EQ(UserData::selectedLanguageIndex(), 0);
    popup->OnLanguageSelected(99);  // not on the list: nothing stored
    EXPECT_EQ(UserData::selectedLanguageIndex(), 0);
}

// One tap has to change four things together: the stored choice, the sound player, the button's
// icon and its background. Sound and music are separate switches, and each is checked on its own.
TEST_F(SettingsScreensTest, TheSwitchesStoreTheChoiceAndSwitchThePlayer) {
    ASSERT_TRUE(LaunchToHome());
    ASSERT_TRUE(SettingsPopups::Open(SettingPopup::FILE_NAME));
    Advance(0.5f);
    auto* popup = Find("SettingPopup")->GetComponent<SettingPopup>();
    EXPECT_TRUE(HasEvent(SettingPopup::SHOW_EVENT));
    EXPECT_FALSE(Active("ButtonLanguage")) << "localisation is off in the authored remote values";
    auto& player = engine().Module<engine::SoundPlayer>();

    ASSERT_TRUE(Tap("ButtonSound"));
    EXPECT_FALSE(UserData::soundOn());
    EXPECT_FALSE(player.soundOn());
    EXPECT_EQ(popup->buttonSound->sprite, popup->sprtSoundOff);
    EXPECT_EQ(popup->backgroundSound->sprite, popup->sprtButtonOff);
    ASSERT_TRUE(Tap("ButtonMusic"));
    EXPECT_FALSE(UserData::musicOn());
    EXPECT_FALSE(player.musicOn());
    EXPECT_EQ(popup->buttonMusic->sprite, popup->sprtMusicOff);
    EXPECT_EQ(popup->backgroundMusic->sprite, popup->sprtButtonOff);

    ASSERT_TRUE(Tap("ButtonMusic"));
    EXPECT_TRUE(player.musicOn());
    EXPECT_EQ(player.currentMusic(), SoundController::MUSIC_HOME)
        << "music back on starts the scene's track";
    EXPECT_EQ(popup->buttonMusic->sprite, popup->sprtMusicOn);

    // The next launch starts with the stored switches.
    Launch();
    // Launched without `reinstall`, so the profile is kept. Sound was tapped once and stays off;
    // music was tapped twice and is on again. The player is asked for anew, as `player` was taken
    // from the launch before.
    ASSERT_TRUE(RunToHome());
    EXPECT_FALSE(engine().Module<engine::SoundPlayer>().soundOn());
    EXPECT_TRUE(engine().Module<engine::SoundPlayer>().musicOn());
}

TEST_F(SettingsScreensTest, TheRateButtonShowsTheScenesRatePopupAfterAMoment) {
    // At home: the home screen's settings button, then its own rate popup
    // (a player past the first match: no first-play guide over the button).
    Launch();
    // Written between Launch and RunToHome, so the home screen already finds the value when it
    // opens.
    engine().store().SetInt("keynameCurrentTutorialIndex", 16);
    ASSERT_TRUE(RunToHome());
    Advance(1.0f);
    ASSERT_TRUE(Tap("ButtonSettings"));
    Advance(0.5f);
    ASSERT_TRUE(Active("SettingPopup"));
    ASSERT_TRUE(Tap("ButtonRate"));
    Advance(0.5f);
    // The popup comes after a delay: it is still absent 0.5 seconds after the tap and present at
    // 0.8. The second half of the test brackets the same delay between 0.5 and 0.9.
    EXPECT_FALSE(Active("RatePopup"));
    Advance(0.3f);
    engine::GameObject* homeRate = Find("HolderRatePopup");
    ASSERT_NE(homeRate, nullptr);
    EXPECT_TRUE(homeRate->activeInHierarchy());
    EXPECT_FALSE(Showing(manager().popupRate)) << "not the start-up canvas's";
    EXPECT_EQ(EventParam("rate_show", "position"), "2");
    Advance(0.5f);
    engine::Button* later = nullptr;
    // The start-up canvas's rate popup has a "ButtonRateNo" too, so a search by name over the
    // whole game could return the wrong one. Searching under the home holder settles which button
    // is meant.
    for (engine::Button* b : homeRate->GetComponentsInChildren<engine::Button>(true)) {
        if (b->gameObject()->name() == "ButtonRateNo") later = b;
    }
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(engine::UiAutomation::WhyNotTappable(engine(), *later->gameObject()), "")
        << "it comes above the settings";

    // Elsewhere the start-up canvas's popup shows.
    GoToScene(GameScenes::MODEL_SCENE);
    ASSERT_TRUE(SettingsPopups::Open(SettingPopup::FILE_NAME));
    Advance(0.5f);
    ASSERT_TRUE(Tap("ButtonRate"));
    Advance(0.5f);
    EXPECT_FALSE(Showing(manager().popupRate));
    Advance(0.4f);
    EXPECT_TRUE(Showing(manager().popupRate));
}

TEST_F(SettingsScreensTest, TheBackPopupFollowsItsFlagAndTheMainLayer) {
    ASSERT_TRUE(LaunchToHome());
    // The test builds its own main layer, a Canvas with a MainCanvas on it, and gives it a frame
    // to start before a popup looks for it.
    engine::RectTransform* ui = engine::RectTransform::Create("MainUI");
    ui->gameObject()->AddComponent<engine::Canvas>();
    auto* main = ui->gameObject()->AddComponent<MainCanvas>();
    engine().StepFrames(1);
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        UserData::nativeExitGameplay(flag);
        // Each round starts from overlay, so the camera mode seen after opening can only come from
        // the popup.
        main->ChangeToOverlay();
        int left = 0;
        // The setup callback receives the popup's holder, and GetOriginComponent reaches the popup
        // inside it. `left` is local to the round, so the action must run before the round ends,
        // as it does with the tap on Yes.
        ASSERT_TRUE(SettingsPopups::Open(BackPopup::FILE_NAME, [&left](CachePopup& holder) {
            holder.GetOriginComponent<BackPopup>()->actionYesTapped = [&left] { ++left; };
        }));
        engine().StepFrames(1);
        auto* popup = Find("PopupBack")->GetComponent<BackPopup>();
        EXPECT_EQ(popup->nativeExitGameplay->activeSelf(), flag);
        EXPECT_TRUE(main->IsCameraMode());
        Advance(0.5f);
        ASSERT_TRUE(Tap("ButtonBackYes"));
        Advance(1.0f);
        EXPECT_EQ(left, 1);
        EXPECT_FALSE(Active("PopupBack"));
        EXPECT_FALSE(main->IsCameraMode()) << "closing returns the main layer to overlay";
    }
}

TEST_F(SettingsScreensTest, TheVideoQuestionRunsItsActionOnceAndForgetsItOnHide) {
    ASSERT_TRUE(LaunchToHome());
    int runs = 0;
    ASSERT_TRUE(SettingsPopups::Open(PopupAdVideo::FILE_NAME, [&runs](CachePopup& holder) {
        holder.GetOriginComponent<PopupAdVideo>()->actionYesTapped = [&runs] { ++runs; };
    }));
    Advance(0.5f);
    ASSERT_TRUE(Tap("ButtonYes"));
    // The wait lets the popup finish hiding, which is when it drops its action. Had the action
    // survived, the second Yes would bring `runs` to 2.
    Advance(1.0f);
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(SettingsPopups::Open(PopupAdVideo::FILE_NAME));
    Advance(0.5f);
    ASSERT_TRUE(Tap("ButtonYes"));
    EXPECT_EQ(runs, 1) << "a later opening has no action of its own";
}

TEST_F(SettingsScreensTest, TheSoundPlayerIgnoresWhatItCannotPlay) {
    ASSERT_TRUE(LaunchToHome());
    SoundController* sound = SoundController::Instance();
    ASSERT_NE(sound, nullptr);
    std::vector<int> played;
    GameSound::SetListener([&played](int index) { played.push_back(index); });
    // Valid sounds run from 0 to listAudios() - 1, so the count itself and -1 are both just
    // outside. Sound 4 is then asked for twice, the second time with sound off, and so appears
    // once in `played`.
    sound->PlaySound(sound->listAudios());
    sound->PlaySound(-1);
    sound->PlaySound(4);
    UserData::soundOn(false);
    sound->PlaySound(4);
    UserData::soundOn(true);

    // Every button under a root clicks once, however often it is given.
    engine::RectTransform* root = engine::RectTransform::Create("Buttons");
    auto* button = engine::RectTransform::Create("B", root->gameObject())
                       ->gameObject()
                       ->AddComponent<engine::Button>();
    sound->AddSoundForButtons(root->gameObject());
    sound->AddSoundForButtons(root->gameObject());
    // Invoking the event directly needs no visible button. A second AddSoundForButtons that added
    // another listener would put two clicks in `played`.
    button->onClick.Invoke();
    GameSound::SetListener(nullptr);
    EXPECT_EQ(played, (std::vector<int>{4, SoundController::SOUND_CLICK}));

    sound->PlayMusic(sound->listMusics());  // beyond the tracks: the current one stays
    EXPECT_NE(engine().Module<engine::SoundPlayer>().currentMusic(), sound->listMusics());
}

TEST_F(SettingsScreensTest, TheWatchVideoPopupRewardsOnlyAGrantedVideo) {
    auto fake = std::make_unique<FakeAdManager>();
    // Ownership moves to AdManager during the launch, so this raw pointer is kept beforehand to
    // drive the fake afterwards.
    FakeAdManager* ads = fake.get();
    ASSERT_TRUE(LaunchToHome([&] { AdManager::Install(std::move(fake)); }));
    // Counted across both rounds: still 0 after the refused video, then 1 after the granted one.
    int rewards = 0;
    for (bool granted : {false, true}) {
        SCOPED_TRACE(granted);
        ASSERT_TRUE(
            SettingsPopups::Open(WatchVideoPopup::FILE_NAME, [&rewards](CachePopup& holder) {
                holder.GetOriginComponent<WatchVideoPopup>()->adRewardAction = [&rewards] {
                    ++rewards;
                };
            }));
        Advance(0.5f);
        EXPECT_TRUE(HasEvent("popup_show_watch_video"));
        ASSERT_TRUE(Tap("ButtonYes"));
        ASSERT_FALSE(ads->rewardedShown.empty());
        EXPECT_EQ(ads->rewardedShown.back(), WatchVideoPopup::PLACEMENT);
        ASSERT_TRUE(ads->pendingReward);
        // The fake holds the reward callback until the test answers it, which stands for the video
        // ending with or without a reward.
        ads->pendingReward(granted);
        EXPECT_EQ(rewards, granted ? 1 : 0);
        Advance(1.0f);
    }
}
