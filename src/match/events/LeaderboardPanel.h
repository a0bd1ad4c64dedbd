// LeaderboardPanel: the scrolling list of an event's leaderboard. It keeps
// one pool of thirty rows, made when it is built, and fills the first rows
// with the entries in list order; the player's row gets its highlight.
#pragma once

#include <memory>
#include <vector>

#include "core/AvatarSpriteConfig.h"
#include "match/events/FashionEventLeaderboardData.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class LeaderboardCell;

class LeaderboardPanel : public engine::Component {
public:
    std::shared_ptr<AvatarSpriteConfigScriptable> avatarConfig;
    engine::Ref<engine::RectTransform> listCellsHolder;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<LeaderboardCell>> cells;

    static LeaderboardPanel* Build(engine::RectTransform* parent, const std::string& name,
                                   float width, float height,
                                   std::shared_ptr<AvatarSpriteConfigScriptable> avatars);

    // Only the rows in view (and one either side) stay active while the
    // list scrolls, so a frame draws a screenful, not the whole board.
    void LateUpdate() override;

    void GenerateCells(const std::vector<UserLeaderboardInfo>& listCellsData);
    void UpdateCellView(LeaderboardCell& cell, const UserLeaderboardInfo& data, int position);
    // Scrolls so the player's row is in view.
    void ScrollToOwned(const std::vector<UserLeaderboardInfo>& listCellsData);
    int shownCount() const { return shown_; }

private:
    void CullRows();

    int shown_ = 0;
    float culledAt_ = -1.0f;  // the content position the rows were culled for
};
