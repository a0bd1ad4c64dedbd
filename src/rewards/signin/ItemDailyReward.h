// ItemDailyReward: one day's cell of the sign-in popup — its background
// (today's stands out), the day's reward picture, and the claimed mark that
// replaces the picture once the day is claimed. A tap is passed on with the
// cell's index.
#pragma once

#include <functional>
#include <string>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

enum class DailyRewardItemState { normal = 0, current = 1, claimed = 2 };

class ItemDailyReward : public engine::Component {
public:
    static constexpr const char* DEFAULT_BG = "Signin/cell_default";
    static constexpr const char* CURRENT_BG = "Signin/cell_current";
    static constexpr const char* CLAIMED_MARK = "Signin/claimed";

    engine::Ref<engine::Image> imageBG;
    engine::Ref<engine::Image> imageItem;
    engine::Ref<engine::GameObject> objClaim;
    std::string defaultBG = DEFAULT_BG;
    std::string currentCurrentBG = CURRENT_BG;
    int index = 0;
    std::function<void(int)> onTapped;

    // A cell named `index` under parent, showing "Day <index + 1>".
    static ItemDailyReward* Build(engine::RectTransform* parent, int index);

    void SetState(DailyRewardItemState value);
    DailyRewardItemState state() const { return state_; }
    // "" leaves the picture empty.
    void SetItemSprite(const std::string& sprite);

private:
    DailyRewardItemState state_ = DailyRewardItemState::normal;
};
