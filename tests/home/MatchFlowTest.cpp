// Whole-game matches on the headless engine: from the home screen's play
// button through matchmaking, the dressing scene, the judging and the chest
// back to the match screen's home button, and the other entries.
#include <gtest/gtest.h>

#include <functional>

#include "StartUpFixture.h"
#include "core/UserData.h"
#include "match/fashion/DollDecoreController.h"
#include "match/fashion/MatchEntry.h"
#include "match/fashion/MatchResult.h"
#include "match/fashion/PopupStart.h"
#include "rewards/chest/PopupChest.h"
#include "rewards/tasks/TaskCell.h"
#include "runtime/GameObject.h"
#include "tutorial/TutorialWalker.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/UiAutomation.h"

namespace {

// Plays whole matches through the buttons a player uses. The lookups give null while their screen
// is not there, so they serve both as conditions for RunUntil and as checks before a pointer is
// used.
class MatchFlowTest : public StartUpFixture {
protected:
    bool Tap(const char* name) {
        // An object that is not showing makes the tap fail, so a test cannot press a hidden
        // button.
        engine::GameObject* go = Active(name);
        return go && engine::UiAutomation::Tap(*go);
    }
    DollDecoreController* Match() {
        engine::GameObject* go = engine::UiAutomation::FindByName(engine(), "DressUpScreen");
        return go ? go->GetComponent<DollDecoreController>() : nullptr;
    }
    PopupChest* Chest() {
        engine::GameObject* go = Active("PopupChest");
        return go ? go->GetComponent<PopupChest>() : nullptr;
    }
    // From scene 1's start to the chest's screen.
    DollDecoreController* SubmitAndJudge() {
        EXPECT_TRUE(RunUntil([this] {
            return activeScene() == GameScenes::CHARACTER_SCENE && Active("buttonSubmit");
        }));
        DollDecoreController* match = Match();
        EXPECT_NE(match, nullptr);
        // The EXPECT above does not stop the function, so null is returned here and left to the
        // caller's ASSERT_NE.
        if (!match) return nullptr;
        engine().StepFrames(5);
        EXPECT_TRUE(Tap("buttonSubmit"));
        // The judging has no button to wait for; the chest's appearance marks its end, and the
        // scores can be read from then on.
        EXPECT_TRUE(RunUntil([this] { return Chest() != nullptr; }));
        return match;
    }
};

TEST_F(MatchFlowTest, FirstMatchFromPlayToTheHomeButton) {
    ASSERT_TRUE(LaunchToHome());
    Advance(3.0f);
    ASSERT_TRUE(Tap("ButtonPlay"));
    ASSERT_TRUE(RunUntil([this] { return Active("ButtonStart") != nullptr; }));
    auto* popup = Active("PopupStart")->GetComponent<PopupStart>();
    // A negative index means no topic is chosen. Stopping here keeps the cast below from turning
    // -1 into a huge index.
    ASSERT_GE(popup->selectedTopic, 0);
    EXPECT_EQ(popup->topics[static_cast<std::size_t>(popup->selectedTopic)].eventName, "Party");
    EXPECT_NE(manager().randomEnemyName, "");
    EXPECT_FALSE(manager().enemyAvatar_icon.empty());
    ASSERT_TRUE(Tap("ButtonStart"));
    EXPECT_EQ(UserData::currentTutorial(), 1);
    EXPECT_TRUE(manager().isStartTapped);

    // The first match leads through the tutorial's panels up to Submit.
    ASSERT_TRUE(RunUntil(
        [this] { return activeScene() == GameScenes::CHARACTER_SCENE && Active("buttonSubmit"); }));
    // The walk has to come before SubmitAndJudge, which taps Submit itself. It returns 14 on the
    // first match.
    EXPECT_EQ(tutorialwalk::WalkToSubmit(engine()), 14);
    DollDecoreController* match = SubmitAndJudge();
    ASSERT_NE(match, nullptr);
    EXPECT_FALSE(manager().isStartTapped);  // the first tab took it
    // The first match is won whatever the draw.
    EXPECT_TRUE(match->scores.isWin());
    EXPECT_GE(match->scores.player, 50);
    EXPECT_EQ(match->txtPoint->text, std::to_string(match->scores.player));
    EXPECT_EQ(match->txtPointEnemy->text, std::to_string(match->scores.enemy));
    // These counters start at zero on this first match, so one win gives 1 game, 1 win, and a
    // highest score and score task both equal to the player's points.
    EXPECT_EQ(UserData::totalGames(), 1);
    EXPECT_EQ(UserData::totalWins(), 1);
    EXPECT_EQ(UserData::highestScore(), match->scores.player);
    EXPECT_EQ(TaskCell::GetCurrentCount(TaskType::playMatch), 1);
    EXPECT_EQ(TaskCell::GetCurrentCount(TaskType::winMatch), 1);
    EXPECT_EQ(TaskCell::GetCurrentCount(TaskType::sumScore), match->scores.player);
    EXPECT_EQ(UserData::currentTrophy(), 0);  // the chest grants it

    // As a player does, once the drifting gift has passed the button.
    ASSERT_TRUE(RunUntil([this] {
        engine::GameObject* b = Active("ButtonGetDiamond");
        return b && engine::UiAutomation::WhyNotTappable(engine(), *b).empty();
    }));
    ASSERT_TRUE(Tap("ButtonGetDiamond"));
    ASSERT_TRUE(Tap("ButtonGetTicket"));
    // Both buttons have been tapped by now: the coins stand at 110 and there is one key.
    EXPECT_EQ(UserData::coin(), 110);
    EXPECT_EQ(UserData::currentKey(), 1);
    ASSERT_TRUE(RunUntil([this] {
        // The name ButtonClose alone is not enough, since another popup may have one; its parent
        // must be the chest.
        return Active("ButtonClose") && Active("ButtonClose")->GetComponentInParent<PopupChest>();
    }));
    // It was still 0 after the judging, so the trophy comes from the chest and not from the win
    // itself.
    EXPECT_EQ(UserData::currentTrophy(), 1);
    engine::GameObject* close = Chest()->buttonClose->gameObject();
    ASSERT_TRUE(engine::UiAutomation::Tap(*close));
    ASSERT_TRUE(RunUntil([this] { return Active("homeButton") != nullptr; }));
    EXPECT_TRUE(HasEvent("level_result_win"));
    Advance(0.5f);  // it grows in
    ASSERT_TRUE(Tap("homeButton"));
    EXPECT_TRUE(RunUntil([this] { return activeScene() == GameScenes::HOME_SCENE; }));
}

TEST_F(MatchFlowTest, EventMatchAddsItsScoreAndALossPaysNoKeyOrTrophy) {
    ASSERT_TRUE(LaunchToHome());
    UserData::currentTutorial(16);  // past the first match and its tutorial
    // Starting above zero lets the final check catch a trophy taken away as well as one granted.
    UserData::currentTrophy(40);
    // Set to -1 because 0 is the type expected below and could not be told from an event that
    // never came.
    int eventType = -1, eventScore = -1;
    // The handler writes to the two locals above by reference. The connection is declared after
    // them, so it is destroyed before they are.
    engine::ScopedConnection c = MatchResult::fashionEventScore().Connect([&](int type, int score) {
        eventType = type;
        eventScore = score;
    });
    ASSERT_TRUE(MatchEntry::StartEventMatch(FashionEventType::wedding));
    EXPECT_EQ(manager().selectedFashionEvent->eventName, "Wedding");
    EXPECT_EQ(manager().fashionEventIndexToSumScore, 0);
    EXPECT_TRUE(manager().isStartTapped);
    ASSERT_TRUE(
        RunUntil([this] { return activeScene() == GameScenes::CHARACTER_SCENE && Match(); }));
    // This match is lost, whatever the draw.
    Match()->judge.listWinPercentResults = {0, 0, 0};
    // 1000 is far above the 40 trophies held, and the win percentages beside it are all 0. Both
    // lists must be set before Submit is tapped, because the judging follows it.
    Match()->judge.listTrophyConditionResults = {1000, 1000, 1000};
    DollDecoreController* match = SubmitAndJudge();
    ASSERT_NE(match, nullptr);
    EXPECT_FALSE(match->scores.isWin());
    EXPECT_EQ(eventType, 0);
    EXPECT_EQ(eventScore, match->scores.player);
    EXPECT_EQ(UserData::totalWins(), 0);
    PopupChest* chest = Chest();
    // The amount can vary, so the test accepts the range from 20 to 34, both ends included.
    EXPECT_GE(chest->diamondReward, 20);
    EXPECT_LE(chest->diamondReward, 34);
    EXPECT_FALSE(Active("ButtonGetTicket"));
    // Time for a late grant to arrive; in a won match the trophy comes only after the chest has
    // opened.
    Advance(6.0f);
    EXPECT_EQ(UserData::currentTrophy(), 40);
    EXPECT_EQ(UserData::currentKey(), 0);
}

TEST_F(MatchFlowTest, BadTopicEntriesStartNothing) {
    ASSERT_TRUE(LaunchToHome());
    // One index below the range and one above it. Each refusal logs its own line, which makes the
    // count 2.
    EXPECT_FALSE(MatchEntry::StartMatch(-1));
    EXPECT_FALSE(MatchEntry::StartMatch(9));
    EXPECT_EQ(CountLines("no match starts"), 2);
    // Gives a match that had started after all the time to leave the home scene.
    Advance(3.0f);
    EXPECT_EQ(activeScene(), GameScenes::HOME_SCENE);
}

}  // namespace
