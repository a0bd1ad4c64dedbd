// GiftRandomController: the present that drifts down the screen every so
// often (random_gift_timestep seconds of game time after the last one ended
// or its popup closed). Tapping it opens GiftRandomSkin with a premium doll
// still to unlock, or with coins when none is left. It lives for the whole
// run; in the model scene it does not show and waits for the next turn.
// It never crosses a popup, the chest or a tutorial (IsCovered): one on its
// way is put away and the next waits a whole time step; one that comes due
// meanwhile waits for the screen to clear.
#pragma once

#include <memory>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Engine;
class GameObject;
class RectTransform;
}  // namespace engine

class CachePopup;
struct PremiumDollCatalogue;
struct PremiumDollScriptable;

class GiftRandomController : public engine::Component {
public:
    static constexpr const char* NAME = "GiftRandomController";
    static constexpr const char* POPUP_FILE = "PopupRandomGift";
    static constexpr const char* GIFT_SPRITE = "Gift/gift_box";

    engine::Ref<engine::GameObject> movingGift;
    engine::Ref<CachePopup> popupCacheRandomGiftReward;
    std::vector<const PremiumDollScriptable*> listLockedSkins;
    int secondTimestepEnableGift = 30;
    float movingDuration = 15.0f;
    float nextTimeEnableGift = 30.0f;
    float boundVertical = 200.0f;
    float stepCount = 6.0f;

    // Creates the kept controller (its canvas, the present and the popup holder)
    // when scene 0 is built.
    static void Install(engine::Engine& engine);
    static GiftRandomController* Create();
    static GiftRandomController* Instance();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RefreshConfigValue();
    void EnableGift();
    void DisableGiftImmediate();
    // The next gift, one time step from now.
    void UpdateNextTime();
    void OnGiftTapped();
    const PremiumDollScriptable* GetLockedPremium() const;
    // A popup (the chest among them), a tutorial or a GiftCover is up.
    static bool IsCovered();
    bool isDrifting() const { return drifting_; }

private:
    std::shared_ptr<const PremiumDollCatalogue> catalogue_;
    bool drifting_ = false;
};
