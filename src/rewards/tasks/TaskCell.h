// TaskCell: one row of the task screen, and the daily task counters that
// the rest of the game advances (only through IncreaseTaskCount). A row
// shows its progress "{0}/{1}" and either a go button, the two claim
// buttons, or the completed label; claiming pays its crowns, tickets and
// coins once, or twice as much after a rewarded video.
#pragma once

#include <functional>
#include <string>

#include "rewards/tasks/TaskType.h"
#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Signal.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class TaskCell : public engine::Component {
public:
    static constexpr const char* PLACEMENT_CLAIM_X2 = "popup_task";
    static constexpr const char* REWARD_CLAIM_X2 = "claim_x2";
    static constexpr float VIEW_DELAY = 0.03f;

    // Authored.
    TaskType taskType = TaskType::trophy;
    int crownRewardCount = 10;
    int ticketRewardCount = 1;
    int diamondRewardCount = 10;  // coins

    // Screen parts.
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::Text> textCrown;
    engine::Ref<engine::Text> textTicket;
    engine::Ref<engine::Text> textCoin;
    engine::Ref<engine::Button> buttonGo;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Button> buttonClaimX2;
    engine::Ref<engine::GameObject> objCompleted;

    // What the row asks of its screen: start a match (go), and pay a claim
    // (crowns, tickets, coins). Set by PopupTask.
    std::function<void()> onGo;
    std::function<void(int crowns, int tickets, int coins)> onPaid;

    // Counters. Progress never passes the target; once there it stays.
    static void IncreaseTaskCount(TaskType type, int value);
    static int GetCurrentCount(TaskType type);
    static void SetCurrentCount(TaskType type, int value);
    // The target: 500 score, 8 unlocks, 5 wins, 8 matches, 10 otherwise.
    static int GetProcessSum(TaskType type);
    static bool IsClaimed(TaskType type);
    static void SetClaimed(TaskType type, bool claimed);
    static std::string CountKey(TaskType type);
    // Raised after every stored change of a task's progress or claim, so the
    // home screen's task dot can look again.
    static engine::Signal<>& refreshTaskDot();
    static std::string ClaimKey(TaskType type);

    void OnEnable() override;
    // Writes the reward numbers, the count text and which buttons show.
    void UpdateView();
    void OnGoTapped();
    // Plain claim: marks the task claimed, then pays once.
    void OnClaimTapped();
    // Claim by rewarded video: pays double when the video rewards, and only
    // if the task was not claimed meanwhile (a late reward pays nothing).
    void OnClaimX2Tapped();

private:
    // Pays `multiplier` times the rewards, unless already claimed.
    bool Claim(int multiplier);
};
