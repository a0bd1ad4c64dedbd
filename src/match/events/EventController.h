// EventController: one fashion event's screen and its stored state — join
// for tickets, play for coins, the leaderboard with the player's score, and
// the ranked reward once the run has ended, claimed once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/AvatarSpriteConfig.h"
#include "match/events/FashionEventDetailConfig.h"
#include "match/events/FashionEventLeaderboardData.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class LeaderboardPanel;

class EventController : public engine::Component {
public:
    // Stored per event: T is the event type's name.
    static void SetFashionEventJoin(FashionEventType type, bool isJoined);
    static bool GetFashionEventJoined(FashionEventType type);
    static void SetFashionEventScore(FashionEventType type, int score);
    static int GetFashionEventScore(FashionEventType type);
    // The match adds its player score here, won or lost.
    static void IncreaseScoreForFashionEvent(FashionEventType type, int score);
    static void SetFashionEventClaimed(FashionEventType type, bool isClaimed);
    static bool GetFashionEventClaimed(FashionEventType type);
    static void SetFashionEventLeaderboardData(FashionEventType type, const std::string& strData);
    static std::string GetFashionEventLeaderboardData(FashionEventType type);
    static void ResetEvent(FashionEventType type);
    // The match topic of each event (LevelEventType numbers).
    static int GetTopicIndex(FashionEventType type);

    FashionEventDetailConfig eventConfig;
    std::shared_ptr<AvatarSpriteConfigScriptable> avatarConfig;
    std::vector<std::string> listEnemyNames;

    engine::Ref<engine::Text> textEndsIn;
    engine::Ref<engine::Text> textCurrentRank;
    engine::Ref<engine::Text> textEndReward;
    engine::Ref<engine::Text> textJoinPrice;
    engine::Ref<engine::Text> textPlayPrice;
    engine::Ref<engine::GameObject> goMain;
    engine::Ref<engine::GameObject> goLeaderboard;
    engine::Ref<LeaderboardPanel> leaderboardPanel;
    engine::Ref<engine::GameObject> goRewardPanel;
    engine::Ref<engine::Button> buttonJoin;
    engine::Ref<engine::Button> buttonStart;
    engine::Ref<engine::Button> goButtonReceive;
    engine::Ref<engine::RectTransform> coinBalance;  // where the claimed coins fly

    bool isJoined = false;
    int currentScore = 0;
    FashionEventLeaderboardData leaderboardData;

    void OnEnable() override;
    void Start() override;

    void RefreshData();
    void GetLeaderboardData();
    void RefreshView();
    void OnJoinTapped();
    void OnPlayTapped();
    void OnRewardTapped();
    // The shop, above this screen, for the tickets and coins the event asks.
    void ShowPopupShop();
    bool isEnded() const;
    const char* typeName() const { return FashionEventTypeName(eventConfig.eventType); }

private:
    bool started_ = false;
};
