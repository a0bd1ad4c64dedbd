// The home screen's step tutorial: when each tip comes, where it stands,
// and how its own button moves the steps on.
#include <gtest/gtest.h>

#include "../StartUpFixture.h"
#include "core/UserData.h"
#include "home/tutorial/TutorialController.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiAutomation.h"

namespace {

class StepTutorialTest : public StartUpFixture {
protected:
    // Home with the first match behind the player and the step tutorial at `step`.
    void OpenHomeAt(int step) {
        ASSERT_TRUE(LaunchToHome([step] {
            UserData::currentTutorial(16);
            UserData::tutorialStep(step);
        }));
        controller = engine::UiAutomation::FindByName(engine(), "HomeScreen")
                         ->GetComponent<TutorialController>();
        ASSERT_NE(controller, nullptr);
        opened = engine().time().time;
    }
    engine::GameObject* Tip(int step) {
        engine::GameObject* go =
            engine::UiAutomation::FindByName(engine(), "TipDialog" + std::to_string(step));
        return go && go->activeInHierarchy() ? go : nullptr;
    }
    // Steps until `seconds` of game time since the home screen opened.
    void AdvanceTo(double seconds) {
        while (engine().time().time - opened < seconds) engine().StepFrames(1);
    }
    static engine::Vec2 Centre(engine::GameObject* go) {
        auto& rt = engine::RectTransform::Of(*go);
        rt.SyncChain();
        return rt.CanvasCenter();
    }
    TutorialController* controller = nullptr;
    double opened = 0;
};

TEST_F(StepTutorialTest, FirstTipComesHalfASecondInOnItsButtonAndItsButtonMovesOn) {
    OpenHomeAt(1);
    AdvanceTo(0.4);
    EXPECT_EQ(Tip(1), nullptr);
    AdvanceTo(0.6);
    engine::GameObject* tip = Tip(1);
    ASSERT_NE(tip, nullptr);
    engine::Vec2 button =
        Centre(engine::UiAutomation::FindByName(engine(), "OpenCharacterSceneButton"));
    EXPECT_NEAR(Centre(tip).x, button.x, 1.0f);
    EXPECT_NEAR(Centre(tip).y, button.y, 1.0f);
    EXPECT_NE(engine::UiAutomation::FindByName(engine(), "TutorialBG"), nullptr);

    controller->NextStep(3);  // another step's answer: ignored
    EXPECT_EQ(UserData::tutorialStep(), 1);
    engine::GameObject* gotIt = tip->FindInChildren("buttonGotIt");
    ASSERT_NE(gotIt, nullptr);
    ASSERT_TRUE(engine::UiAutomation::Tap(*gotIt));
    engine().StepFrames(1);
    EXPECT_EQ(UserData::tutorialStep(), 2);
    EXPECT_EQ(Tip(1), nullptr);
    engine().Advance(0.6f);
    EXPECT_NE(Tip(2), nullptr);
}

TEST_F(StepTutorialTest, StepFourWaitsFifteenSecondsAndStandsWhereItsButtonWasAtHalfASecond) {
    OpenHomeAt(4);
    engine::GameObject* button = engine::UiAutomation::FindByName(engine(), "OpenModelSceneButton");
    ASSERT_NE(button, nullptr);
    AdvanceTo(0.6);
    const engine::Vec2 early = Centre(button);
    // The button moves on afterwards; the tip keeps to the early place.
    auto& rt = engine::RectTransform::Of(*button);
    rt.SetAnchoredPosition(rt.anchoredPosition() + engine::Vec2{120.0f, 200.0f});
    AdvanceTo(14.9);
    EXPECT_EQ(Tip(4), nullptr);
    AdvanceTo(15.1);
    engine::GameObject* tip = Tip(4);
    ASSERT_NE(tip, nullptr);
    EXPECT_NEAR(Centre(tip).x, early.x, 1.0f);
    EXPECT_NEAR(Centre(tip).y, early.y, 1.0f);
    // Late tips come without the glow.
    EXPECT_EQ(engine::UiAutomation::FindByName(engine(), "TutorialBG"), nullptr);
}

TEST_F(StepTutorialTest, NothingShowsPastTheLastStepOrDuringTheHomeTutorial) {
    OpenHomeAt(7);
    engine().Advance(16.0f);
    for (int step = 1; step <= 6; ++step) EXPECT_EQ(Tip(step), nullptr);

    reinstall = true;
    ASSERT_TRUE(LaunchToHome());  // a new profile: the Play guide owns the screen
    engine().Advance(16.0f);
    EXPECT_EQ(Tip(1), nullptr);
    EXPECT_EQ(UserData::tutorialStep(), 1);
}

}  // namespace
