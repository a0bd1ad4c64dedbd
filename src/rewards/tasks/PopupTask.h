// PopupTask: the daily task screen. Five task rows, a crown bar of 100 with
// five gifts on it, the reward notice after a claim and the time left until
// the 7:00 refresh. It also owns the day marker and the crown count of the
// daily reset. Opened from the home screen's task button.
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class TaskCell;
class TaskGiftButton;

class PopupTask : public engine::Component {
public:
    static constexpr const char* PREFAB_NAME = "PopupTask";
    static constexpr int timeToReset = 7;
    static constexpr int maxCrown = 100;
    static constexpr int GIFT_POINTS[] = {20, 40, 60, 80, 100};

    std::vector<engine::Ref<TaskCell>> taskCells;
    std::vector<engine::Ref<TaskGiftButton>> taskGifts;
    engine::Ref<engine::Image> imageCrownBar;  // filled horizontally
    engine::Ref<engine::Text> textCrown;
    engine::Ref<engine::Text> textRefreshTime;
    engine::Ref<engine::GameObject> popupReward;
    engine::Ref<engine::Text> textRewardCrown;
    engine::Ref<engine::Text> textRewardTicket;
    engine::Ref<engine::Text> textRewardCoin;
    int currentCrown = 0;  // as last read

    // Day marker and crowns of the daily reset.
    static std::string GetLastDay();
    static void SaveToDay(const std::string& day);
    // Every task unclaimed at 0, the five gifts unclaimed, crowns 0.
    static void ResetTasks();
    static int GetCurrentCrown();
    static void SetCurrentCrown(int value);
    // Below 100: adds, capped at 100. At 100 nothing changes.
    static void IncreaseCrown(int value);
    // " {0:00}h{1:00}m" until the next `resetHour`:00 from hour:minute.
    static std::string TimeLeftText(int hour, int minute, int resetHour);

    void OnEnable() override;
    void RefreshCrownBar();
    void RefreshTimeText();
    // A claim's payment: the reward notice, coins, tickets and crowns.
    void Pay(int crowns, int tickets, int coins);
    // A row's go: a match on a random topic, when online.
    void StartRandomMatch();
    void HideRewardPopup();
};
