// PopupTrophyRoad: the trophy road screen — the cities from the start of
// the road at the bottom to the top city, the reward nodes between them,
// and the payout of everything reached since the last opening.
#pragma once

#include <memory>
#include <vector>

#include "rewards/trophyroad/TrophyRoadConfig.h"
#include "rewards/trophyroad/TrophyRoadPayout.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class PopupTrophyRoad : public engine::Component {
public:
    static constexpr const char* NAME = "PopupTrophyRoad";
    static constexpr float CELL_HEIGHT = 1200.0f;
    static constexpr int SOUND_PAID = 18;
    static constexpr int TOP_CITY_HINT = 150;
    static constexpr float SCROLL_DELAY = 1.0f;

    struct Cell {
        engine::Ref<engine::GameObject> fog;
        engine::Ref<engine::GameObject> done;
        engine::Ref<engine::GameObject> lockedPanel;
        engine::Ref<engine::GameObject> namePanel;
        engine::Ref<engine::Image> fill;
        int trophyCondition = 0;                   // what its tap hint shows
        engine::Ref<engine::RectTransform> prize;  // where its coins fly from
    };
    struct Node {
        engine::Ref<engine::GameObject> done;
        engine::Ref<engine::RectTransform> picture;
    };

    std::shared_ptr<TrophyRoadConfig> trophyRoadConfig;
    std::vector<Cell> trophyRoadCells;  // one per city, in the config's order
    std::vector<Node> nodes;            // one per node, in the config's order
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentHolder;
    engine::Ref<engine::Text> textHintTrophyCondition;
    engine::Ref<engine::RectTransform> flyLayer;         // the screen the pictures fly over
    engine::Ref<engine::RectTransform> flyRewardTarget;  // the coin balance
    engine::Ref<engine::RectTransform> flyTicketTarget;  // the ticket balance
    int currentTrophy = 0;
    bool hasReward = false;
    TrophyRoadPayout lastPayout;

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
    void UpdateView();
    void EnableScroll();
    void ShowHintTrophyCondition(int trophyCount);
};
