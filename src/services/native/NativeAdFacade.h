// NativeAdFacade: one typed native-ad slot of the game's screens (home, new
// match, match result, reward chest, after a reward). A slot shows only when
// its remote switch is on, waits until the popup carrying it is open at full
// size, then loads and shows an ad. Slots of one family replace each other
// (a later one hides the earlier), the native panels hide and restore them,
// and a slot going away gives the banner back.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Query.h"
#include "runtime/Sequence.h"
#include "services/Signal.h"
#include "services/ads/NativeAdData.h"
#include "services/native/TypeNativeAd.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Extensions::NativeAdAdmob {

class NativeAdFacade : public engine::Component {
public:
    // Authored. The ad view, the placeholder and the description are required.
    TypeNativeAd _type = TypeNativeAd::Home;
    engine::Ref<engine::Image> _adImageTextureAd;
    engine::Ref<engine::Image> _adIconTexture;
    engine::Ref<engine::Image> _adIconTextureChoiseAd;
    engine::Ref<engine::Text> _adHeadline;
    engine::Ref<engine::Text> _adDescription;  // shows the advertiser
    engine::Ref<engine::Text> _textCallback;
    engine::Ref<engine::GameObject> _adLoaded;   // the filled ad view
    engine::Ref<engine::GameObject> _adLoading;  // placeholder; only ever hidden here
    // Gate objects: the slot waits until its gate is visible at full size.
    std::vector<engine::Ref<engine::GameObject>> _objectAllowActive;

    std::optional<NativeAdData> _data;

    // Shared by all slots: the type whose ad is on screen, or was when a
    // native panel hid it.
    static TypeNativeAd _typeNativeActive;
    // Every slot's ActiveResultNative; the post-match chest popup raises it
    // when it is hidden.
    static Signal<> ActionActiveResultNative;
    // Whether a post-match chest popup exists in the scene; the chest popup
    // screen answers it with itself as the owner. Unset: none exists.
    static engine::Query<bool()> isChestPopupPresent;

    // false: hide the ad view of every visible slot; true: show again the
    // slots of the type that was hidden.
    static void SetActiveNative(bool isActive);
    // Shows or hides the ad view of every visible slot of `type`.
    static void SetActiveNative(bool isActive, TypeNativeAd type);
    // Lets popups hide the home slot while they are open.
    static void InstallPopupHooks();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init(const NativeAdData& data);
    // Makes the slot this one replaces invisible, then runs `then`.
    void DisableDuplicateNative(const std::function<void()>& then);
    // Shows the result slot and hides every other slot's ad view.
    void ActiveResultNative();

private:
    static std::vector<NativeAdFacade*>& All();
    static NativeAdFacade* FirstOfType(TypeNativeAd type, bool visibleOnly);
    bool IsEnabledRemotely() const;
    bool GateOpen(const engine::GameObject* gate) const;
    void HideViews();
    engine::Sequence WaitAndShow();

    engine::ConnectionId resultHandler_ = 0;
};

}  // namespace Extensions::NativeAdAdmob
