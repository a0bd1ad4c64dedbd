/*
 * Keeps each event's join flag, score, claim flag and leaderboard in PlayerPrefs and drives the
 * screen that shows them. Start loads the stored state, refreshes the leaderboard and draws; after
 * that RefreshView runs on each enable, after a join or a claim, and whenever EventManager
 * signals. A match writes its score straight to the store, so RefreshView compares the stored
 * score with the one on screen to notice it. The taps repeat the checks behind the buttons before
 * they spend or pay.
 */
#include "match/events/EventController.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/popups/MainPopupBridge.h"
#include "device/Device.h"
#include "match/events/EventLeaderboard.h"
#include "match/events/EventManager.h"
#include "match/events/LeaderboardPanel.h"
#include "match/fashion/MatchEntry.h"
#include "rewards/trophyroad/RewardFlight.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "storage/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// The event type's name ends the key, so changing a prefix or a name cuts the player off from what
// is already saved.
std::string Key(const char* prefix, FashionEventType type) {
    return std::string(prefix) + FashionEventTypeName(type);
}

void Log(const std::string& event) {
    if (GameServiceController* hub = GameServiceController::Instance()) {
        if (hub->firebaseEvent) hub->firebaseEvent->LogEvent(event);
    }
}

// The pattern must contain {0}: without it find gives npos and replace throws std::out_of_range.
std::string Event(const char* pattern, const char* name) {
    std::string s = pattern;
    s.replace(s.find("{0}"), 3, name);
    return s;
}

}  // namespace

void EventController::SetFashionEventJoin(FashionEventType t, bool v) {
    engine::PlayerPrefs::SetInt(Key("keynameFashionEventDataJoin", t), v ? 1 : 0);
}
bool EventController::GetFashionEventJoined(FashionEventType t) {
    return engine::PlayerPrefs::GetInt(Key("keynameFashionEventDataJoin", t), 0) == 1;
}
void EventController::SetFashionEventScore(FashionEventType t, int score) {
    engine::PlayerPrefs::SetInt(Key("keynameFashionEventDataScore", t), score);
}
int EventController::GetFashionEventScore(FashionEventType t) {
    return engine::PlayerPrefs::GetInt(Key("keynameFashionEventDataScore", t), 0);
}
void EventController::IncreaseScoreForFashionEvent(FashionEventType t, int score) {
    SetFashionEventScore(t, GetFashionEventScore(t) + score);
}
void EventController::SetFashionEventClaimed(FashionEventType t, bool v) {
    engine::PlayerPrefs::SetInt(Key("keynameFashionEventDataClaimed", t), v ? 1 : 0);
}
bool EventController::GetFashionEventClaimed(FashionEventType t) {
    return engine::PlayerPrefs::GetInt(Key("keynameFashionEventDataClaimed", t), 0) == 1;
}
void EventController::SetFashionEventLeaderboardData(FashionEventType t, const std::string& s) {
    engine::PlayerPrefs::SetString(Key("keynameFashionEventDataLeaderboard", t), s);
}
std::string EventController::GetFashionEventLeaderboardData(FashionEventType t) {
    return engine::PlayerPrefs::GetString(Key("keynameFashionEventDataLeaderboard", t), "");
}
// Clears the score, join and claim for a new run. The stored leaderboard stays, so its competitors
// return and only the player's entry is updated.
void EventController::ResetEvent(FashionEventType t) {
    SetFashionEventScore(t, 0);
    SetFashionEventJoin(t, false);
    SetFashionEventClaimed(t, false);
}
int EventController::GetTopicIndex(FashionEventType t) {
    switch (t) {
        case FashionEventType::wedding:
            return static_cast<int>(LevelEventType::wedding);
        case FashionEventType::halloween:
            return static_cast<int>(LevelEventType::halloween);
        case FashionEventType::christmas:
            return static_cast<int>(LevelEventType::christmas);
    }
    return 0;
}

void EventController::OnEnable() {
    Log(Event("popup_{0}_show", typeName()));
    // Until Start has run there is no loaded state to draw; Start does the first draw itself
    // through RefreshData.
    if (started_) RefreshView();
}

void EventController::Start() {
    started_ = true;
    if (GameManagerData* manager = GameManagerData::Instance())
        listEnemyNames = manager->listEnemyNames;
    if (EventManager* events = EventManager::Instance())
        events->refreshed.Connect(this, [this] { RefreshView(); });
    RefreshData();
}

// The manager's entry comes first; without a manager or an entry the stored flag decides.
bool EventController::isEnded() const {
    if (EventManager* events = EventManager::Instance()) {
        if (const EventConfigData* e = events->Get(eventConfig.eventType)) return e->isEnded;
    }
    return EventManager::IsEventEnded(eventConfig.eventType);
}

// The score must be read before GetLeaderboardData, which copies it into the player's entry, and
// the view comes last because it draws the ranked result.
void EventController::RefreshData() {
    isJoined = GetFashionEventJoined(eventConfig.eventType);
    currentScore = GetFashionEventScore(eventConfig.eventType);
    GetLeaderboardData();
    RefreshView();
}

void EventController::GetLeaderboardData() {
    EventLeaderboard::Player me{UserData::username(), UserData::selectedAvatar(),
                                UserData::selectedAvatarBackground(), currentScore};
    const int icons = avatarConfig ? static_cast<int>(avatarConfig->avatarIcons.size()) : 0;
    const int backgrounds =
        avatarConfig ? static_cast<int>(avatarConfig->avatarBackgrounds.size()) : 0;
    leaderboardData =
        EventLeaderboard::Refresh(GetFashionEventLeaderboardData(eventConfig.eventType), me,
                                  listEnemyNames, icons, backgrounds);
    // Saving the result keeps the generated competitors the same on the next visit instead of
    // drawing new ones.
    SetFashionEventLeaderboardData(eventConfig.eventType,
                                   EventLeaderboard::ToJson(leaderboardData));
}

void EventController::RefreshView() {
    const bool ended = isEnded();
    // The stored score may have grown by a match since the screen was made.
    const int stored = GetFashionEventScore(eventConfig.eventType);
    isJoined = GetFashionEventJoined(eventConfig.eventType);
    // The board is sorted and saved again only when the score differs, not on each timer signal.
    // With 300 shown and a match worth 120, the stored 420 triggers one rebuild and later
    // refreshes skip it.
    if (stored != currentScore) {
        currentScore = stored;
        GetLeaderboardData();
    }
    if (engine::Text* t = textEndsIn.get()) {
        std::string remain;
        if (EventManager* events = EventManager::Instance()) {
            if (const EventConfigData* e = events->Get(eventConfig.eventType))
                remain = e->textRemainTime;
        }
        t->text = ended ? "Ended" : "Ends in: " + remain;
    }
    // A balance equal to the price is enough; an ended event turns both buttons off.
    if (engine::Button* b = buttonJoin.get())
        b->SetInteractable(UserData::ticket() >= eventConfig.joinTicketPrice && !ended);
    if (engine::Button* b = buttonStart.get())
        b->SetInteractable(UserData::coin() >= eventConfig.playDiamondPrice && !ended);
    if (engine::Text* t = textJoinPrice.get())
        t->text = std::to_string(eventConfig.joinTicketPrice);
    if (engine::Text* t = textPlayPrice.get())
        t->text = std::to_string(eventConfig.playDiamondPrice);
    if (engine::GameObject* go = goMain.get()) go->SetActive(!isJoined);
    if (engine::GameObject* go = goLeaderboard.get()) go->SetActive(isJoined);
    if (isJoined) {
        if (LeaderboardPanel* panel = leaderboardPanel.get())
            panel->GenerateCells(leaderboardData.listUserInfo);
    }
    // mine points into leaderboardData, so it must be looked up after the rebuild above. The panel
    // needs an ended event, a rank that pays and no earlier claim.
    const UserLeaderboardInfo* mine = EventLeaderboard::Owned(leaderboardData);
    const bool offerReward =
        ended && mine && mine->reward > 0 && !GetFashionEventClaimed(eventConfig.eventType);
    if (engine::GameObject* go = goRewardPanel.get()) go->SetActive(offerReward);
    if (offerReward) {
        if (engine::Text* t = textCurrentRank.get()) t->text = "Rank " + std::to_string(mine->rank);
        if (engine::Text* t = textEndReward.get()) t->text = std::to_string(mine->reward);
    }
}

void EventController::OnJoinTapped() {
    // The button shows the state of the last refresh, so the conditions are tested again before
    // tickets are taken.
    if (isJoined || isEnded() || UserData::ticket() < eventConfig.joinTicketPrice) return;
    isJoined = true;
    SetFashionEventJoin(eventConfig.eventType, true);
    UserData::ticket(UserData::ticket() - eventConfig.joinTicketPrice);
    // The refresh shows the leaderboard and fills its cells, which must happen before scrolling to
    // the player's row.
    RefreshView();
    if (LeaderboardPanel* panel = leaderboardPanel.get())
        panel->ScrollToOwned(leaderboardData.listUserInfo);
    Log(Event("popup_{0}_join", typeName()));
}

void EventController::OnPlayTapped() {
    // The connection is checked before the coins are taken, so an offline tap costs nothing.
    if (!engine::Device::IsInternetReachable()) return;
    if (isEnded() || UserData::coin() < eventConfig.playDiamondPrice) return;
    UserData::coin(UserData::coin() - eventConfig.playDiamondPrice);
    Log(Event("popup_{0}_play", typeName()));
    MatchEntry::StartEventMatch(eventConfig.eventType);
}

void EventController::ShowPopupShop() {
    if (MainPopupBridge* bridge = MainPopupBridge::Instance()) bridge->ShowStore();
}

void EventController::OnRewardTapped() {
    // Paid once: a second tap, or a tap after the claim, finds the flag set.
    if (GetFashionEventClaimed(eventConfig.eventType)) return;
    const UserLeaderboardInfo* mine = EventLeaderboard::Owned(leaderboardData);
    if (!mine || mine->reward <= 0 || !isEnded()) return;
    // Copied out because mine is good only until the leaderboard is rebuilt.
    const int reward = mine->reward;
    // Set before the payout so that a tap arriving during it stops at the check above.
    SetFashionEventClaimed(eventConfig.eventType, true);
    // Without both ends the flight is skipped; the payment below does not depend on it.
    if (engine::Text* from = textEndReward.get(); from && coinBalance) {
        RewardFlight::Fly(*this, engine::RectTransform::Of(*gameObject()), "UI/coin",
                          engine::RectTransform::Of(*from->gameObject()), *coinBalance, reward);
    }
    if (GameManagerData* manager = GameManagerData::Instance()) {
        manager->OnCoinReward(reward);
    } else {
        UserData::coin(UserData::coin() + reward);
    }
    RefreshView();
    Log(Event("popup_{0}_claim_reward", typeName()));
}
