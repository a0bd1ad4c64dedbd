// LeaderboardCell: one row of an event's leaderboard — rank, avatar on its
// background, name, score and the coins the place would win.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class LeaderboardCell : public engine::Component {
public:
    static constexpr float HEIGHT = 132.0f;

    engine::Ref<engine::Image> imageCell;  // the row; the player's row is tinted
    engine::Ref<engine::Image> imageAvatarBackground;
    engine::Ref<engine::Image> imageAvatar;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Text> textRank;

    // A row of `width` under content.
    static LeaderboardCell* Build(engine::RectTransform* content, int index, float width);
};
