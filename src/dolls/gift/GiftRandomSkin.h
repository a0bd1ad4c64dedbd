// GiftRandomSkin: what the random gift holds. A premium doll still to unlock
// (videos toward her, 100 coins for each one that does not yet unlock her,
// then Try), or, with none left, a coin amount for one video. Closing it
// restarts the gift's timer.
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class DollImage;
class GiftRandomController;
struct PremiumDollScriptable;

class GiftRandomSkin : public engine::Component {
public:
    static constexpr const char* NAME = "GiftRandomSkin";
    static constexpr int HALLOWEEN_AD_COUNT = 3;
    static constexpr const char* TEXT_DEFAULT_AD = "Watch videos to unlock all";
    static constexpr const char* TEXT_TITLE_REWARD = "REWARD";
    static constexpr const char* TEXT_TITLE_HALLOWEEN = "HALLOWEEN";
    static constexpr float REFRESH_DELAY = 0.05f;
    static constexpr int COIN_PER_VIDEO = 100;

    engine::Ref<DollImage> characterImage;
    const PremiumDollScriptable* premiumCharacter = nullptr;
    engine::Ref<GiftRandomController> giftController;
    engine::Ref<engine::Text> adText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> btnAdText;
    engine::Ref<engine::Button> btnAd;
    std::vector<engine::Ref<engine::Image>> listItemImages;
    engine::Ref<engine::GameObject> objSkinPopup;
    engine::Ref<engine::GameObject> objCoinPopup;
    engine::Ref<engine::GameObject> objTitle;
    engine::Ref<engine::GameObject> objPopupReceive;
    engine::Ref<engine::RectTransform> popupReceiveContent;
    engine::Ref<engine::GameObject> objButtonTry;
    int coinReward = 200;
    bool isHalloween = false;

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;

    void RefreshReward();
    void RefreshTextAdCount();
    int GetUnlockAdCount() const { return isHalloween ? HALLOWEEN_AD_COUNT : 2; }
    void UpdatePopupView();
    void OnAdTapped();
    void OnAdRewarded();
    void OnCoinClaimTapped();
    void OnCoinRewarded();
    void OnTryTapped();
    void TryData();
    void OnCloseTapped();
    void ShowPopupReceiveSkin();

private:
    void Close();
    int refreshToken_ = 0;
};
