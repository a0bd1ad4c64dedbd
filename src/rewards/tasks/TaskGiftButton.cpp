/*
 * Derives a gift's state from today's crowns and a stored claim flag, then draws it as a glow or
 * an opened picture. The giftState field only caches the last result, so OnTapped refreshes it
 * before deciding whether to pay.
 */
#include "rewards/tasks/TaskGiftButton.h"

#include "core/DataKeyname.h"
#include "core/GameManagerData.h"
#include "rewards/tasks/PopupTask.h"
#include "runtime/GameObject.h"
#include "storage/PlayerPrefs.h"
#include "ui/Image.h"

std::string TaskGiftButton::ClaimedKey(int point) {
    return std::string(DataKeyname::KEYNAME_TASK_GIFT_CLAIMED) + std::to_string(point);
}

bool TaskGiftButton::IsClaimed(int point) {
    return engine::PlayerPrefs::GetBool(ClaimedKey(point), false);
}

void TaskGiftButton::SetClaimed(int point, bool claimed) {
    engine::PlayerPrefs::SetBool(ClaimedKey(point), claimed);
}

// The crowns are tested first: with a point of 20, 15 crowns give normal even if the claim flag is
// set.
TaskGiftState TaskGiftButton::StateFor(int point, int crowns) {
    if (crowns < point) return TaskGiftState::normal;
    return IsClaimed(point) ? TaskGiftState::claimed : TaskGiftState::ready;
}

void TaskGiftButton::OnEnable() {
    Invoke([this] { UpdateView(); }, VIEW_DELAY);
}

void TaskGiftButton::UpdateView() {
    giftState = StateFor(crownPoint, PopupTask::GetCurrentCrown());
    if (objGlow) objGlow->SetActive(giftState == TaskGiftState::ready);
    if (image) image->sprite = giftState == TaskGiftState::claimed ? spriteOpened : spriteNormal;
}

void TaskGiftButton::OnTapped() {
    UpdateView();
    if (giftState != TaskGiftState::ready) return;
    // The flag is stored before the coins are paid, so another tap finds the gift claimed and
    // stops.
    SetClaimed(crownPoint, true);
    UpdateView();
    if (GameManagerData* manager = GameManagerData::Instance()) manager->OnCoinReward(GIFT_COINS);
}
