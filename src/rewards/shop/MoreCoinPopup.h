// MoreCoinPopup: free coins for one rewarded video (popup_moreCoin_reward,
// 200). The reward goes through the coin notice, which credits every reward
// even while it is still showing the last one.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class StorePopup;

class MoreCoinPopup : public engine::Component {
public:
    static constexpr const char* NAME = "MoreCoinPopup";
    static constexpr const char* POPUP_FILE = "PopupMoreCoin";

    engine::Ref<engine::Text> txtCoinReward;
    engine::Ref<StorePopup> popupStore;
    int rewardCoin = 200;

    static engine::GameObject* Build(engine::GameObject* parent);

    void Start() override;
    void OnAdTapped();
    void OnRewarded();
};
