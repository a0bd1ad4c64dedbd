// PopupUnlockItem: the offer shown when a locked item is tapped: unlock it
// for 300 coins, or watch a rewarded video to borrow it for twelve hours.
// The tapped cell sets both actions; the coin button is only usable with
// enough coins.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class PopupUnlockItem : public engine::Component {
public:
    static constexpr int unlock_price = 300;

    engine::Ref<engine::Button> buttonPrice;
    engine::Ref<engine::Button> buttonWatchAd;
    engine::Ref<engine::Image> imageItem;
    std::function<void()> watchAdAction;
    std::function<void()> useGemAction;

    void OnEnable() override;
    void UpdateView();
    void OnGemTapped();
    void OnAdTapped();
    void ClosePopupItem();
    void OnHide();
    bool IsShown() const;
};
