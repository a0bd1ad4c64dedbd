// PopupChestTrophyReward: the small notice on the post-match screen that a
// won trophy has just opened a dress-up item or a game mode on the trophy
// road. The chest screen asks for it right after its trophy step; it shows
// only when a road node of an item or mode (not tickets, coins or an
// avatar) sits exactly at the new trophy count.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "rewards/trophyroad/TrophyRoadConfig.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class PopupChestTrophyReward : public engine::Component {
public:
    static constexpr const char* TEXT_NEW_ITEM = "You've unlocked new item";
    static constexpr const char* TEXT_NEW_MODE = "You've unlocked new mode";
    static constexpr float SHOW_SECONDS = 0.3f;

    std::shared_ptr<const TrophyRoadConfig> trophyRoadConfig;  // loaded when unset
    engine::Ref<engine::GameObject> goPopupTrophyReward;
    engine::Ref<engine::Image> imageTrophyReward;
    engine::Ref<engine::Text> textTrophyRewardDescription;
    std::optional<TrophyRoadNodeReward> rewardData;

    // The notice under parent, hidden until GetReward finds something.
    static PopupChestTrophyReward* Build(engine::RectTransform* parent);

    // Looks for the node at the stored trophy count and shows or hides the notice.
    void GetReward();
    // Hidden again for the next round of the chest screen.
    void Hide();
    // The notice's text for a node type; empty for a type that has none.
    static std::string Description(TrophyRoadRewardType type);
};
