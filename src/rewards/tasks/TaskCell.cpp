/*
 * Keeps each task's progress and claim in PlayerPrefs, and lets a row show and claim them.
 * Progress enters through IncreaseTaskCount, which caps it at the target; both setters then raise
 * refreshTaskDot. A row holds no copy of the progress: UpdateView and Claim read the store again
 * each time. Both claim buttons go through Claim, which hands the reward amounts to the screen's
 * onPaid callback.
 */
#include "rewards/tasks/TaskCell.h"

#include <algorithm>

#include "core/DataKeyname.h"
#include "services/GameServiceController.h"
#include "storage/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Text.h"

std::string TaskCell::CountKey(TaskType type) {
    return std::string(DataKeyname::KEYNAME_TASK_DATA_COUNT) + std::string(TaskTypeName(type));
}

std::string TaskCell::ClaimKey(TaskType type) {
    return std::string(DataKeyname::KEYNAME_TASK_DATA_CLAIM) + std::string(TaskTypeName(type));
}

// Targets live in code, not in the store, so changing one also changes when a count that is
// already saved counts as done.
int TaskCell::GetProcessSum(TaskType type) {
    switch (type) {
        case TaskType::sumScore:
            return 500;
        case TaskType::unlockItem:
            return 8;
        case TaskType::winMatch:
            return 5;
        case TaskType::playMatch:
            return 8;
        default:
            return 10;
    }
}

int TaskCell::GetCurrentCount(TaskType type) {
    return engine::PlayerPrefs::GetInt(CountKey(type), 0);
}

// The signal is a function-local static, built on first use and shared by all callers, so a
// listener can connect before a row exists.
engine::Signal<>& TaskCell::refreshTaskDot() {
    static engine::Signal<> signal;
    return signal;
}

void TaskCell::SetCurrentCount(TaskType type, int value) {
    engine::PlayerPrefs::SetInt(CountKey(type), value);
    refreshTaskDot().Invoke();
}

// With sumScore at 480, adding 50 gives 530, which is stored as 500. Any further call returns
// early, so it neither writes nor raises the signal.
void TaskCell::IncreaseTaskCount(TaskType type, int value) {
    int current = GetCurrentCount(type);
    int target = GetProcessSum(type);
    if (current >= target) return;
    // Added in 64 bits: a huge score cannot wrap round below the target.
    long long next = static_cast<long long>(current) + value;
    SetCurrentCount(type, static_cast<int>(std::min<long long>(next, target)));
}

bool TaskCell::IsClaimed(TaskType type) {
    return engine::PlayerPrefs::GetBool(ClaimKey(type), false);
}

void TaskCell::SetClaimed(TaskType type, bool claimed) {
    engine::PlayerPrefs::SetBool(ClaimKey(type), claimed);
    refreshTaskDot().Invoke();
}

void TaskCell::OnEnable() {
    Invoke([this] { UpdateView(); }, VIEW_DELAY);
}

void TaskCell::UpdateView() {
    if (textCrown) textCrown->text = std::to_string(crownRewardCount);
    if (textTicket) textTicket->text = std::to_string(ticketRewardCount);
    if (textCoin) textCoin->text = std::to_string(diamondRewardCount);
    int count = GetCurrentCount(taskType);
    int target = GetProcessSum(taskType);
    if (textCount) textCount->text = std::to_string(count) + "/" + std::to_string(target);
    bool claimed = IsClaimed(taskType);
    bool done = count >= target;
    // A claim outranks the count. For playMatch, 7/8 shows go, 8/8 unclaimed shows both claim
    // buttons, and claimed shows only the completed label.
    if (buttonGo) buttonGo->gameObject()->SetActive(!claimed && !done);
    if (buttonClaim) buttonClaim->gameObject()->SetActive(!claimed && done);
    if (buttonClaimX2) buttonClaimX2->gameObject()->SetActive(!claimed && done);
    if (objCompleted) objCompleted->SetActive(claimed);
}

void TaskCell::OnGoTapped() {
    if (onGo) onGo();
}

bool TaskCell::Claim(int multiplier) {
    // The buttons hide on claim, but a video's reward can arrive later.
    if (IsClaimed(taskType) || GetCurrentCount(taskType) < GetProcessSum(taskType)) return false;
    // Marked before onPaid runs, so a second claim made during or after the payment fails the test
    // above.
    SetClaimed(taskType, true);
    UpdateView();
    if (onPaid)
        onPaid(crownRewardCount * multiplier, ticketRewardCount * multiplier,
               diamondRewardCount * multiplier);
    return true;
}

void TaskCell::OnClaimTapped() {
    if (Claim(1)) {
        if (auto* hub = GameServiceController::Instance(); hub && hub->firebaseEvent)
            hub->firebaseEvent->LogEvent("task_claim");
    }
}

void TaskCell::OnClaimX2Tapped() {
    GameServiceController* hub = GameServiceController::Instance();
    if (!hub || !hub->adsController) return;
    // The reward callback can run after the row has gone, so it holds a Ref and tests it before
    // use.
    engine::Ref<TaskCell> self(this);
    hub->adsController->ShowVideo(PLACEMENT_CLAIM_X2, REWARD_CLAIM_X2, [self] {
        if (!self || !self->Claim(2)) return;
        if (auto* h = GameServiceController::Instance(); h && h->firebaseEvent)
            h->firebaseEvent->LogEvent("task_claimx2");
    });
}
