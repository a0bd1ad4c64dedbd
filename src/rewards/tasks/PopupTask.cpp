/*
 * Holds the daily task screen's crown count, payments and countdown, and starts a match from a
 * row. Crowns and the day marker live in PlayerPrefs behind static functions, so a reset works
 * without an open screen, and currentCrown is just the copy last drawn. A claim arrives at Pay,
 * which fills the notice, credits the balances, stores the crowns and then redraws the bar and
 * gifts from storage.
 */
#include "rewards/tasks/PopupTask.h"

#include <algorithm>
#include <cstdio>

#include "core/AvatarSpriteConfig.h"
#include "core/DataKeyname.h"
#include "core/FashionEventConfig.h"
#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "device/Device.h"
#include "device/DeviceClock.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "rewards/tasks/TaskCell.h"
#include "rewards/tasks/TaskGiftButton.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "services/GameServiceController.h"
#include "storage/PlayerPrefs.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// Does nothing while the service hub or its event sender is missing, so callers log without
// checking.
void Log(const char* event) {
    if (auto* hub = GameServiceController::Instance(); hub && hub->firebaseEvent)
        hub->firebaseEvent->LogEvent(event);
}

}  // namespace

// Gives an empty string until a day has been saved.
std::string PopupTask::GetLastDay() {
    return engine::PlayerPrefs::GetString(DataKeyname::KEYNAME_LAST_DAY_RESET_DAILY, "");
}

void PopupTask::SaveToDay(const std::string& day) {
    engine::PlayerPrefs::SetString(DataKeyname::KEYNAME_LAST_DAY_RESET_DAILY, day);
}

// Clears the records and nothing else: the day marker is left to SaveToDay and an open screen to
// RefreshCrownBar. Gift claims are cleared by point value, so a point removed from GIFT_POINTS
// would keep its old record.
void PopupTask::ResetTasks() {
    for (int i = 0; i < TASK_TYPE_COUNT; ++i) {
        auto type = static_cast<TaskType>(i);
        TaskCell::SetClaimed(type, false);
        TaskCell::SetCurrentCount(type, 0);
    }
    for (int point : GIFT_POINTS) TaskGiftButton::SetClaimed(point, false);
    SetCurrentCrown(0);
}

int PopupTask::GetCurrentCrown() {
    return engine::PlayerPrefs::GetInt(DataKeyname::KEYNAME_CURRENT_CROWN, 0);
}

void PopupTask::SetCurrentCrown(int value) {
    engine::PlayerPrefs::SetInt(DataKeyname::KEYNAME_CURRENT_CROWN, value);
}

// The sum is made in long long so that a large value can't overflow before the cap: 95 plus 10
// gives 105 and stores 100.
void PopupTask::IncreaseCrown(int value) {
    int crowns = GetCurrentCrown();
    if (crowns >= maxCrown) return;
    SetCurrentCrown(
        static_cast<int>(std::min<long long>(static_cast<long long>(crowns) + value, maxCrown)));
}

std::string PopupTask::TimeLeftText(int hour, int minute, int resetHour) {
    int m = hour * 60 + minute;
    // Adding a day keeps the difference positive once the hour has passed: for a reset at 7 and a
    // time of 21:30, 420 + 1440 - 1290 is 570, shown as 09h30m. At exactly 7:00 the remainder is
    // 0, so it shows 00h00m and not 24h.
    int left = ((resetHour * 60 + 1440 - m) % 1440 + 1440) % 1440;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, " %02dh%02dm", left / 60, left % 60);
    return buffer;
}

// The notice is hidden here so that one left open earlier doesn't come back with the screen.
void PopupTask::OnEnable() {
    RefreshTimeText();
    RefreshCrownBar();
    if (popupReward) popupReward->SetActive(false);
    Log("popup_task_show");
}

void PopupTask::RefreshTimeText() {
    engine::DateTime now = engine::DeviceClock::Current().Local();
    if (textRefreshTime)
        textRefreshTime->text = "Refresh in:" + TimeLeftText(now.hour, now.minute, timeToReset);
}

// Reads storage first, so bar, number and gifts follow the same count. The cast makes the division
// a float one: 45 crowns fill 0.45.
void PopupTask::RefreshCrownBar() {
    currentCrown = GetCurrentCrown();
    if (imageCrownBar) imageCrownBar->SetFillAmount(static_cast<float>(currentCrown) / maxCrown);
    if (textCrown) textCrown->text = std::to_string(currentCrown);
    for (auto& gift : taskGifts) {
        if (gift) gift->UpdateView();
    }
}

// The notice shows the crowns as passed in, even when the cap trims them: with 95 stored, a claim
// of 10 shows 10 and adds 5. The crowns must be stored before RefreshCrownBar, which reads them
// back.
void PopupTask::Pay(int crowns, int tickets, int coins) {
    if (textRewardCrown) textRewardCrown->text = std::to_string(crowns);
    if (textRewardTicket) textRewardTicket->text = std::to_string(tickets);
    if (textRewardCoin) textRewardCoin->text = std::to_string(coins);
    if (popupReward) popupReward->SetActive(true);
    UserData::coin(UserData::coin() + coins);
    UserData::ticket(UserData::ticket() + tickets);
    IncreaseCrown(crowns);
    RefreshCrownBar();
}

void PopupTask::HideRewardPopup() {
    if (popupReward) popupReward->SetActive(false);
}

// The early returns leave the popup open and the manager untouched. Past them, topic, opponent and
// score index are written to the manager before the scene load is requested.
void PopupTask::StartRandomMatch() {
    if (!engine::Device::IsInternetReachable()) {
        // The home screen's no-internet notice comes with the home screen.
        engine::Debug::Log("PopupTask: no internet connection, the match does not start");
        return;
    }
    GameManagerData* manager = GameManagerData::Instance();
    auto topics =
        engine::Resources::Load<FashionEventConfigScriptable>("Config/FashionEventConfig");
    // An empty topic list has to stop here, as a random pick from 0 entries has no valid index.
    if (!manager || !topics || topics->listFashionEvents.empty()) return;
    int n = static_cast<int>(topics->listFashionEvents.size());
    manager->selectedFashionEvent =
        topics->listFashionEvents[static_cast<std::size_t>(engine::Random::Range(0, n))];
    // The avatars are optional: without the config, or with an empty list, the manager keeps its
    // previous icon or background and the match still starts.
    if (auto avatars =
            engine::Resources::Load<AvatarSpriteConfigScriptable>("Config/AvatarSpriteConfig")) {
        if (!avatars->avatarIcons.empty())
            manager->enemyAvatar_icon = avatars->avatarIcons[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(avatars->avatarIcons.size())))];
        if (!avatars->avatarBackgrounds.empty())
            manager->enemyAvatar_background = avatars->avatarBackgrounds[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(avatars->avatarBackgrounds.size())))];
    }
    manager->SetRandomEnemyName();
    manager->fashionEventIndexToSumScore = -1;
    Log("task_go");
    if (auto* animator = gameObject()->GetComponent<AnimationPopup>()) animator->OnHide();
    // Until the match's opening animation exists, the dressing scene opens directly.
    manager->LoadToScene(GameScenes::CHARACTER_SCENE, 1.0f);
}
