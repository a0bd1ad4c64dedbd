// PopupChestRoom: the room that spends three chest keys. Twelve closed
// chests each hide one coin prize of a fixed list (351 coins in all) in an
// order shuffled per visit; a tap on a closed chest, while keys are left,
// spends one key and pays that chest's prize at once. After the third
// opening's coins have landed the room closes itself.
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class AnimationPopup;

class PopupChestRoom : public engine::Component {
public:
    static constexpr const char* PREFAB_NAME = "PopupChestRoom";
    static constexpr int KEYS_PER_ROOM = 3;
    static constexpr float KEY_FLY_SECONDS = 0.5f;
    static constexpr float KEY_TURN_DEGREES = 120.0f;
    static constexpr float CHEST_SHRINK_SECONDS = 0.3f;
    static constexpr float BADGE_GROW_SECONDS = 0.3f;
    static constexpr float COIN_SCATTER = 100.0f;
    static constexpr int COUNTER_STEPS = 45;
    static constexpr float COUNTER_STEP_SECONDS = 0.03f;
    static constexpr float REFRESH_AFTER_LAST = 0.7f;

    static const std::vector<int>& CoinPrizes();

    std::vector<int> listCoinRewards;
    int currentKey = KEYS_PER_ROOM;
    std::vector<bool> opened;
    std::vector<engine::Ref<engine::RectTransform>> listGoKeys;
    std::vector<engine::Ref<engine::RectTransform>> listGoChests;
    std::vector<engine::Ref<engine::Text>> listTextRewards;  // parent: the prize badge
    engine::Ref<engine::Text> textCoin;
    engine::Ref<engine::Image> imageBestReward;
    engine::Ref<engine::RectTransform> flyTargetDiamond;
    engine::Ref<AnimationPopup> popup;
    std::string diamondSprite = "UI/coin";

    // Where the teaser's picture comes from: a random still-locked item's
    // icon, or "" for none. Set by whoever builds the room.
    static std::string (*lockedItemIcon)();

    void OnEnable() override;
    // A fresh visit: the prizes shuffled, three keys, every chest closed.
    void Begin();
    void OnRewardTapped(int index);
    void RefreshCoin();

private:
    void OnKeyArrived(int index, int keyIndex);
    void OnCoinsLanded(int keyIndex);
    void CountCoins(int counter, int shown, int end);
    int visit_ = 0;
    int counter_ = 0;  // the running count-up; a newer one stops it
    std::vector<engine::Vec3> keyHome_;
};
