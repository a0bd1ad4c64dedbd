// StorePopup: the store page — the coin balance, the free-coins offer and the
// daily deals, in one scrolling page. The popup bridge opens it as
// "Popups/PopupStore".
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Signal.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class DailyDealShop;

class StorePopup : public engine::Component {
public:
    static constexpr const char* NAME = "StorePopup";
    static constexpr const char* POPUP_FILE = "PopupStore";

    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentPanel;
    engine::Ref<engine::RectTransform> targetDailyDeal;
    engine::Ref<DailyDealShop> dailyDealShop;

    static engine::GameObject* Build(engine::GameObject* parent);
    static StorePopup* Instance();
    // Raised when the store is shown: the home screen's shop dot listens.
    static engine::Signal<>& refreshShopDot();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SnapToCoin();
    void SnapToDaily();
    void RefreshCoin();
};
