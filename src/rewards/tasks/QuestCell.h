// QuestCell: one row of the quest list: its text "{0} ({1}/{2})", its
// reward (coins or an item picture) and the go, collect or completed part
// its state shows.
#pragma once

#include <string>

#include "rewards/tasks/DailyQuestPopup.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

enum class TaskCellStatus { none = 0, todo = 1, collect = 2, completed = 3 };
enum class TaskRewardType { coin = 0, item = 1 };

class QuestCell : public engine::Component {
public:
    DailyTaskType taskType = DailyTaskType::login;
    TaskCellStatus status = TaskCellStatus::todo;
    TaskRewardType rewardType = TaskRewardType::coin;
    std::string description;
    int doneCount = 0;
    std::string coinSprite = "UI/coin";
    std::string itemSprite;

    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Image> imageReward;
    engine::Ref<engine::GameObject> buttonGo;
    engine::Ref<engine::GameObject> buttonCollect;
    engine::Ref<engine::GameObject> objCompleted;
    engine::Ref<DailyQuestPopup> popup;

    void UpdateView();
    void OnGoTapped();
    // Pays the quest coins (an item reward pays nothing).
    void OnCollectTapped();
};
