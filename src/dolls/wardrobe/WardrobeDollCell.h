// WardrobeDollCell: one premium doll in the wardrobe. Locked, it shows how
// many videos are watched ("AD (1/2)") and a video button; each video short
// of the threshold pays 100 coins, the one that reaches it unlocks the doll.
// Unlocked, the video button gives way to Try, which opens the dress-up
// screen on a copy of the doll's look.
#pragma once

#include <string>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class DollImage;
class WardrobePopup;
struct PremiumDollScriptable;

class WardrobeDollCell : public engine::Component {
public:
    static constexpr const char* TEXT_DEFAULT_AD = "Watch videos to unlock all";
    static constexpr const char* TEXT_FORMAT_AD_COUNT = " ({0}/{1})";
    static constexpr int COIN_PER_VIDEO = 100;

    const PremiumDollScriptable* premiumCharacterData = nullptr;
    engine::Ref<WardrobePopup> popupWardrobe;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> tryButton;
    engine::Ref<engine::Text> adText;
    engine::Ref<engine::Text> adButtonText;
    engine::Ref<engine::GameObject> lockBadge;
    engine::Ref<DollImage> characterImage;
    bool isHalloweenCell = false;
    bool isUnlocked = false;
    bool isShowed = false;

    static WardrobeDollCell* Build(engine::RectTransform* parent,
                                   const PremiumDollScriptable& doll);
    // " (c/n)".
    static std::string CountText(int count, int target);

    // `halloweenMode`: which set the wardrobe shows.
    void UpdateViewData(bool halloweenMode);
    int GetUnlockAdCount() const;
    bool IsUnlocked() const { return isUnlocked; }
    void OnAdTapped();
    // The video was watched to its end.
    void OnAdRewarded();
    void OnTryTapped();
    void TryData();

private:
    bool halloweenMode_ = false;
};
