// NativeAdPanel: a reusable panel that shows a native ad in place of the
// banner while it is visible. Each newly loaded native ad refills it; any
// full-screen ad hides it. In the regional build the MREC view takes its
// place. Every element may be absent: an absent one is not filled and not
// registered with the network.
#pragma once

#include <optional>
#include <string>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "services/ads/NativeAdData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class NativeAdPanel : public engine::Component {
public:
    static constexpr const char* INIT_ERROR = "[Error] Init NativeAd Error!";

    // Authored.
    std::string AdsPosition;
    engine::Ref<engine::GameObject> ContainerObj;
    engine::Ref<engine::Image> ContentImage;
    engine::Ref<engine::Image> IconLogoImage;
    engine::Ref<engine::Image> IconAdChoicesImage;
    engine::Ref<engine::Text> HeadLineText;
    engine::Ref<engine::Text> CallToActionText;
    engine::Ref<engine::Text> AdvertiserText;

    // The panel has been filled at least once.
    bool initAds = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    // Fills the elements from one ad; no data writes INIT_ERROR and stops.
    void Init(const std::optional<NativeAdData>& data);
    void HandleNativeAdLoaded(const std::string& advertiser);

private:
    int adShowSubscription_ = 0;
    int nativeLoadedSubscription_ = 0;
};
