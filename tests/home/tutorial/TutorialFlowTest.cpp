// The first play's tutorials on the whole headless game: the home guide to
// Play, the start popup's guide to Start, every panel of the first match in
// order with the spotlight letting only its target through, the counter's
// special values on reopening, and the end of the tutorial for good.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "../StartUpFixture.h"
#include "core/UserData.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/makeup/MakeupTool.h"
#include "dolls/makeup/PaintCard.h"
#include "dolls/tutorial/TutorialBlur.h"
#include "dolls/tutorial/TutorialHolder.h"
#include "dolls/tutorial/TutorialManager.h"
#include "dolls/tutorial/TutorialPanel.h"
#include "match/fashion/DollDecoreController.h"
#include "match/fashion/MatchEntry.h"
#include "resources/PixelSurface.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiAutomation.h"

namespace {

class TutorialFlowTest : public StartUpFixture {
protected:
    std::string WhyNot(engine::GameObject* go) {
        return go ? engine::UiAutomation::WhyNotTappable(engine(), *go) : "missing";
    }
    DollDecoreController* Match() {
        engine::GameObject* go = engine::UiAutomation::FindByName(engine(), "DressUpScreen");
        return go ? go->GetComponent<DollDecoreController>() : nullptr;
    }
    TutorialPanel* ShowingPanel() {
        TutorialManager* manager = TutorialManager::Instance();
        TutorialHolder* holder = manager ? manager->tutorialHolder.get() : nullptr;
        return holder ? holder->Panel(holder->ShowingIndex()) : nullptr;
    }
    // A match entered with the counter at `counter`, up to its dressing screen.
    void OpenMatchAt(int counter) {
        ASSERT_TRUE(LaunchToHome());
        UserData::currentTutorial(counter);
        ASSERT_TRUE(MatchEntry::StartMatch(3));
        ASSERT_TRUE(RunUntil([this] {
            return activeScene() == GameScenes::CHARACTER_SCENE && Active("buttonSubmit");
        }));
        engine().StepFrames(3);
    }
    static bool Covers(const engine::CanvasRect& hole, const engine::CanvasRect& r) {
        return hole.x <= r.x && hole.y <= r.y && hole.x + hole.w >= r.x + r.w &&
               hole.y + hole.h >= r.y + r.h;
    }
};

TEST_F(TutorialFlowTest, NewProfileIsLedFromPlayToStartToTheFirstPanel) {
    ASSERT_TRUE(LaunchToHome());
    Advance(1.0f);
    engine::GameObject* home = Active("TutorialHome");
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(HasEvent("tutorial_start"));
    // Only Play can be pressed; the rest of the home screen is behind the sheet.
    EXPECT_EQ(WhyNot(Active("ButtonPlay")), "");
    EXPECT_NE(WhyNot(Active("ButtonSpin")), "");
    EXPECT_NE(WhyNot(Active("OpenCharacterSceneButton")), "");
    auto* panel = home->GetComponentInChildren<TutorialPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TargetName(), Active("ButtonPlay")->Path());

    ASSERT_TRUE(engine::UiAutomation::Tap(*Active("ButtonPlay")));
    ASSERT_TRUE(RunUntil([this] { return Active("ButtonStart") != nullptr; }));
    engine().StepFrames(2);
    // The start popup's guide waits for the wheel, then points at Start.
    engine::GameObject* guide = Active("TutorialStartPanel");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GetComponent<TutorialPanel>()->TargetName(), Active("ButtonStart")->Path());
    EXPECT_NE(WhyNot(Active("ButtonClose")), "");
    ASSERT_EQ(WhyNot(Active("ButtonStart")), "");
    ASSERT_TRUE(engine::UiAutomation::Tap(*Active("ButtonStart")));
    EXPECT_EQ(UserData::currentTutorial(), 1);

    ASSERT_TRUE(RunUntil([this] { return TutorialManager::Instance() && ShowingPanel(); }));
    EXPECT_EQ(TutorialManager::Instance()->currentTutorial, 1);
    EXPECT_EQ(TutorialManager::Instance()->ShowingPanel(), 0);
}

// Each panel's own action (the one whose code moves the tutorial on) leads
// to the next panel, in order, through the dress-up part, the makeup part
// and the submit; nothing but the panel's target can be pressed meanwhile.
TEST_F(TutorialFlowTest, WalkingTheFirstMatchShowsEveryPanelInOrderAndWins) {
    OpenMatchAt(1);
    TutorialManager* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    DollSkinController* skin = DollSkinController::Instance();
    DollDecoreController* match = Match();
    ASSERT_NE(match, nullptr);
    for (int counter = 1; counter <= TutorialManager::LAST_PANEL; ++counter) {
        SCOPED_TRACE("counter " + std::to_string(counter));
        Advance(1.0f);  // as a player does: the last wear effect is over
        ASSERT_EQ(TutorialManager::Instance(), manager);
        ASSERT_EQ(UserData::currentTutorial(), counter);
        ASSERT_EQ(manager->ShowingPanel(), counter - 1);
        TutorialPanel* panel = ShowingPanel();
        ASSERT_NE(panel, nullptr);
        if (panel->TalksOnly()) {
            ASSERT_TRUE(panel->buttonNext);
            EXPECT_NE(WhyNot(Active("buttonSubmit")), "");
            ASSERT_TRUE(engine::UiAutomation::Tap(*panel->buttonNext));
            continue;
        }
        std::vector<engine::RectTransform*> targets = panel->FindTargets();
        ASSERT_FALSE(targets.empty());
        engine::GameObject* target = targets.front()->gameObject();
        EXPECT_TRUE(Covers(panel->blur->HoleRect(), targets.front()->CanvasBounds()));
        EXPECT_EQ(WhyNot(target), "") << target->Path();
        if (target->name() != "buttonSubmit") {
            EXPECT_NE(WhyNot(Active("buttonSubmit")), "");
        }
        if (target->name() == "makeupToolHolder") {
            // Paint the lips, then let go of the tool.
            PaintCard* card = skin->GetScratch(0);
            ASSERT_NE(card, nullptr);
            for (float y = 0; y <= card->surface()->height(); y += 8)
                card->WipeStroke({0.0f, y}, {static_cast<float>(card->surface()->width()), y});
            target = skin->makeupTool->gameObject();
        }
        ASSERT_TRUE(engine::UiAutomation::Tap(*target));
    }
    engine().StepFrames(2);
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_EQ(UserData::currentTutorial(), TutorialManager::LAST_PANEL + 1);
    EXPECT_TRUE(match->isTutorialFinished);
    EXPECT_TRUE(HasEvent("tutorial_end"));
    ASSERT_TRUE(RunUntil([match] { return match->stage != DollDecoreController::Stage::Judging; }));
    EXPECT_TRUE(match->scores.isWin());
}

TEST_F(TutorialFlowTest, ReopeningTheScreenPicksUpWhereTheCounterSays) {
    struct Case {
        int stored, counter, panel;
        bool makeup;
        int tab;  // the tab on show, -1 for any
    };
    const Case cases[] = {
        {12, 10, 9, true, 2},                           // the makeup part starts over
        {11, 11, 10, true, -1}, {13, 13, 12, true, 7},  // the paint panel needs the lipstick tab
        {14, 14, 13, true, -1}, {4, 4, 3, false, 13},   // pick shoes: the shoe tab opens
        {10, 10, 9, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        reinstall = true;
        OpenMatchAt(c.stored);
        TutorialManager* manager = TutorialManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->currentTutorial, c.counter);
        EXPECT_EQ(UserData::currentTutorial(), c.counter);
        EXPECT_EQ(manager->ShowingPanel(), c.panel);
        EXPECT_EQ(Match()->selectedDressUp, !c.makeup);
        if (c.tab >= 0) {
            EXPECT_EQ(Match()->lastDecoreIndex, c.tab);
        }
    }
}

TEST_F(TutorialFlowTest, TheCounterOutsideThePanelsRunsNoTutorial) {
    struct Case {
        int stored, after;
    };
    // 0: an entry other than the start popup before the first match.
    const Case cases[] = {{0, 0}, {-3, -3}, {15, 16}, {40, 41}, {INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        reinstall = true;
        OpenMatchAt(c.stored);
        EXPECT_EQ(TutorialManager::Instance(), nullptr);
        EXPECT_EQ(UserData::currentTutorial(), c.after);
        EXPECT_EQ(Active("TutorialManager"), nullptr);
    }
}

TEST_F(TutorialFlowTest, NextStepAtTheLastPanelEndsItAtSixteen) {
    OpenMatchAt(14);
    TutorialManager* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->NextTutorialStep();
    EXPECT_EQ(UserData::currentTutorial(), 16);
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
}

TEST_F(TutorialFlowTest, SubmittingEarlyEndsTheTutorialForGood) {
    OpenMatchAt(3);
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    DollDecoreController* match = Match();
    match->OnSubmitLookTapped();
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_EQ(UserData::currentTutorial(), TutorialManager::LAST_PANEL + 1);
    EXPECT_TRUE(match->isTutorialFinished);
    ASSERT_TRUE(RunUntil([match] { return match->stage != DollDecoreController::Stage::Judging; }));
    EXPECT_TRUE(match->scores.isWin());

    // The next match (the profile kept) has neither panels nor a sure win.
    OpenMatchAt(UserData::currentTutorial());
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_EQ(UserData::currentTutorial(), TutorialManager::LAST_PANEL + 2);
    EXPECT_FALSE(Match()->isTutorialFinished);
}

}  // namespace
