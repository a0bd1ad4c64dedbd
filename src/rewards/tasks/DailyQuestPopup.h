// DailyQuestPopup: the older quest list, kept as a screen of shortcuts: each
// row names a feature and its go button opens it. Rows keep their authored
// state (to-do) and a done count of 0. Opened as "Popups/PopupQuest".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class QuestCell;

enum class DailyTaskType {
    login,
    photo,
    addDoll,
    spin,
    ads,
    share,
    hair,
    dress,
    subface,
    wardrobe,
    dailyDeal
};
inline constexpr int DAILY_TASK_TYPE_COUNT = 11;

class DailyQuestPopup : public engine::Component {
public:
    static constexpr const char* PREFAB_PATH = "Popups/PopupQuest";
    static constexpr const char* PREFAB_NAME = "DailyQuestPopup";

    std::vector<engine::Ref<QuestCell>> questCells;
    engine::Ref<engine::Image> imageGiftBar;
    engine::Ref<engine::GameObject> objGiftBar;
    engine::Ref<engine::GameObject> buttonFullReward;
    engine::Ref<engine::Text> textRefreshTime;
    engine::Ref<engine::ScrollRect> scrollRect;

    static std::string_view TypeName(DailyTaskType type);
    // 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 1 in type order; 3 for any other value.
    static int Target(DailyTaskType type);
    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
    // The share of rows completed; at 1 the full reward shows instead.
    void RefreshGiftBar();
    // Opens the feature of a quest's type, after hiding the list.
    void OpenFeature(DailyTaskType type);
};
