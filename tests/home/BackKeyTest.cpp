/*
 * Checks what the back key does on the home screen, from the key event through the frame that
 * handles it to the popup it opens. A saved press counter decides between the rate popup and the
 * quit popup, so most tests depend on the exact number of presses before a check. An open popup
 * swallows further presses without counting them, which is why the tests close one popup before
 * they ask for the next. Time moves only when a test steps frames or advances it, and the
 * animations need that time.
 */
#include "StartUpFixture.h"

#include "core/DataManager.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/ui/MainCanvas.h"
#include "runtime/GameObject.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"
#include "ui/UiAutomation.h"

namespace {

class BackKeyTest : public StartUpFixture {
protected:
    void SetUp() override { ASSERT_TRUE(LaunchToHome()); }

    // The back key as the input layer reports it, and the frame that reads it.
    void PressBack() {
        engine::EventSystem::Get().KeyBack();
        engine().StepFrames(1);
    }
    static bool Showing(const engine::Ref<AnimationPopup>& popup) {
        return popup && popup->gameObject()->activeInHierarchy();
    }
    // Hides whichever of the two popups is showing, then gives the closing animation time to end
    // before asserting that both are gone.
    void CloseOpenPopup() {
        Advance(0.5f);  // a popup takes no close while it is still opening
        for (auto* popup : {manager().popupQuit.get(), manager().popupRate.get()}) {
            if (popup && popup->gameObject()->activeInHierarchy()) popup->OnHide();
        }
        Advance(1.0f);
        ASSERT_FALSE(manager().IsQuitOrRatePopupShowing());
    }
    bool Tap(const char* name) {
        engine::GameObject* go = engine::UiAutomation::FindByName(engine(), name);
        // Gives false when no object has that name, so a missing button fails the caller's
        // assertion.
        return go && engine::UiAutomation::Tap(*go);
    }
};

}  // namespace

TEST_F(BackKeyTest, TheRateCountsOfferTheRatePopupAndEveryOtherPressTheQuitPopup) {
    const std::vector<int> ratePresses{1, 3, 5, 10, 20};
    // Runs one press past the last rate count: 5 must offer the rating, 4 and 6 the quit popup,
    // and 21 shows that quit returns after 20.
    for (int press = 1; press <= 21; ++press) {
        SCOPED_TRACE(press);
        PressBack();
        EXPECT_EQ(UserData::countTapExit(), press);
        const bool rate =
            std::find(ratePresses.begin(), ratePresses.end(), press) != ratePresses.end();
        EXPECT_EQ(Showing(manager().popupRate), rate);
        EXPECT_EQ(Showing(manager().popupQuit), !rate);
        // Without this the next press would meet an open popup and not be counted.
        CloseOpenPopup();
    }
}

TEST_F(BackKeyTest, BackWhileAPopupIsOpenDoesNothing) {
    PressBack();  // 1: rate
    ASSERT_TRUE(Showing(manager().popupRate));
    for (int i = 0; i < 3; ++i) PressBack();
    EXPECT_EQ(UserData::countTapExit(), 1);
    EXPECT_FALSE(Showing(manager().popupQuit));
    CloseOpenPopup();

    PressBack();  // 2: quit
    ASSERT_TRUE(Showing(manager().popupQuit));
    PressBack();
    EXPECT_EQ(UserData::countTapExit(), 2);
    EXPECT_FALSE(Showing(manager().popupRate));
}

TEST_F(BackKeyTest, OnceRatedTheBackKeyAlwaysOffersQuit) {
    PressBack();
    ASSERT_TRUE(Showing(manager().popupRate));
    Advance(0.5f);
    ASSERT_TRUE(Tap("ButtonStar4"));  // OK takes no tap before a star is chosen
    ASSERT_TRUE(Tap("ButtonRateYes"));
    EXPECT_TRUE(UserData::isRated());
    Advance(1.0f);
    // Presses 3 and 5 would offer the rating if the player had not rated yet.
    for (int press = 2; press <= 5; ++press) {
        SCOPED_TRACE(press);
        PressBack();
        EXPECT_TRUE(Showing(manager().popupQuit));
        EXPECT_FALSE(Showing(manager().popupRate));
        CloseOpenPopup();
    }
}

TEST_F(BackKeyTest, TheMakeupToolsKeepTheBackKeyButItStillCounts) {
    bool makeup = true;
    // The hook reads the local variable by reference, so setting it to false later closes the
    // makeup mode for the manager too.
    manager().startUpHooks().isMakeupModeOpen = [&makeup] { return makeup; };
    // A scene's main UI layer, left in overlay as the makeup mode leaves it.
    engine::RectTransform* ui = engine::RectTransform::Create("MainUI");
    ui->gameObject()->AddComponent<engine::Canvas>();
    auto* main = ui->gameObject()->AddComponent<MainCanvas>();
    engine().StepFrames(1);
    ASSERT_EQ(MainCanvas::Current(), main);
    main->ChangeToOverlay();

    PressBack();
    EXPECT_EQ(UserData::countTapExit(), 1);
    EXPECT_FALSE(manager().IsQuitOrRatePopupShowing());
    EXPECT_FALSE(main->IsCameraMode()) << "the makeup tools keep their overlay";
    makeup = false;
    // The press during makeup mode was counted as 1, so this one is 2 and offers quit.
    PressBack();
    EXPECT_TRUE(Showing(manager().popupQuit));
    EXPECT_TRUE(main->IsCameraMode()) << "the back-key popup returns the layer to the camera";
}

TEST_F(BackKeyTest, TheRatePopupReturnsTheMainLayerToTheCamera) {
    engine::RectTransform* ui = engine::RectTransform::Create("MainUI");
    ui->gameObject()->AddComponent<engine::Canvas>();
    auto* main = ui->gameObject()->AddComponent<MainCanvas>();
    engine().StepFrames(1);
    main->ChangeToOverlay();
    PressBack();  // 1: rate
    ASSERT_TRUE(Showing(manager().popupRate));
    EXPECT_TRUE(main->IsCameraMode());
}

TEST_F(BackKeyTest, TheQuitPopupEndsTheRunOrStays) {
    // Unlike the makeup mode, which still counts a press, this switch leaves the counter
    // untouched.
    manager().isCanShowPopupQuit = false;
    PressBack();
    EXPECT_EQ(UserData::countTapExit(), 0)
        << "a scene that turned the quit popup off keeps the count";
    manager().isCanShowPopupQuit = true;
    // Sets the counter by hand, so the next press is 2 and not the first, which would offer the
    // rating.
    UserData::countTapExit(1);
    PressBack();  // 2: quit
    Advance(0.5f);
    ASSERT_TRUE(Tap("ButtonQuitNo"));
    Advance(1.0f);
    EXPECT_FALSE(manager().IsQuitOrRatePopupShowing());
    EXPECT_FALSE(engine().quitRequested());
    PressBack();  // 3 would offer the rating
    Advance(1.0f);
    ASSERT_TRUE(Tap("ButtonRateNo"));
    Advance(1.0f);
    PressBack();  // 4: quit
    Advance(0.5f);
    ASSERT_TRUE(Tap("ButtonQuitYes"));
    engine().StepFrames(1);
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(BackKeyTest, TheSettingsScreenOpensTheRatePopupAfterAMoment) {
    manager().ShowRatingPopUp();
    // The two steps bracket the delay: still hidden at 0.6 seconds, showing by 0.8.
    Advance(0.6f);
    EXPECT_FALSE(Showing(manager().popupRate));
    Advance(0.2f);
    EXPECT_TRUE(Showing(manager().popupRate));
}
