/*
 * Ties a native ad's display to the panel's enabled state. Enabling hides the banner, fills the
 * panel from an ad that is ready and subscribes to later loads; disabling brings the banner back
 * and ends that subscription. Each load notice goes through Init, which shows the container and
 * hands the elements to NativeAdFill. The regional build takes a separate branch that toggles the
 * MREC instead.
 */
#include "services/ads/NativeAdPanel.h"

#include "log/Debug.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "services/MainController.h"
#include "services/ads/Advertisements.h"
#include "services/ads/NativeAdFill.h"
#include "services/native/NativeAdFacade.h"

namespace {

// True only when a MainController exists, which is why callers use its Instance() without another
// null check.
bool IsRegionBuild() {
    const MainController* main = MainController::Instance();
    return main && main->isRussia;
}

}  // namespace

void NativeAdPanel::Awake() {
    initAds = false;
    Hide();
}

void NativeAdPanel::Start() {
    Advertisements* ads = Advertisements::Instance();
    if (!ads) return;
    engine::Ref<NativeAdPanel> self(this);
    // Lasts from Start to OnDestroy, so it stays in place while the panel is disabled.
    adShowSubscription_ = ads->OnAdShow.Subscribe([self](SupportedAdTypes) {
        if (NativeAdPanel* panel = self.get()) panel->Hide();
    });
}

void NativeAdPanel::OnEnable() {
    GameServiceController::HideBanner();
    if (IsRegionBuild()) {
        // This is a toggle, not a set: OnDisable must call it once more to restore the earlier
        // state.
        MainController::Instance()->ToggleMRecVisibility();
        Hide();
        return;
    }
    if (initAds) {
        Show();
    } else {
        Hide();
    }
    Advertisements* ads = Advertisements::Instance();
    if (!ads) return;
    // Takes an ad that is already loaded, because the subscription below reports only later loads.
    if (ads->IsNativeAdReady()) Init(ads->GetNativeData(AdsPosition));
    ads->isShowNative = true;
    // Zero means not subscribed; the check keeps one load from filling the panel twice.
    if (nativeLoadedSubscription_ == 0) {
        engine::Ref<NativeAdPanel> self(this);
        nativeLoadedSubscription_ =
            ads->OnNativeAdLoaded.Subscribe([self](const std::string& advertiser) {
                if (NativeAdPanel* panel = self.get()) panel->HandleNativeAdLoaded(advertiser);
            });
    }
}

void NativeAdPanel::OnDisable() {
    GameServiceController::ShowBanner();
    if (IsRegionBuild()) {
        MainController::Instance()->ToggleMRecVisibility();
        return;
    }
    if (Advertisements* ads = Advertisements::Instance()) {
        ads->isShowNative = false;
        ads->OnNativeAdLoaded.Unsubscribe(nativeLoadedSubscription_);
    }
    // Back to zero, so the next OnEnable subscribes again.
    nativeLoadedSubscription_ = 0;
    // Reverses the SetActiveNative(false) made by Init.
    Extensions::NativeAdAdmob::NativeAdFacade::SetActiveNative(true);
}

void NativeAdPanel::OnDestroy() {
    if (Advertisements* ads = Advertisements::Instance()) {
        ads->OnAdShow.Unsubscribe(adShowSubscription_);
        ads->OnNativeAdLoaded.Unsubscribe(nativeLoadedSubscription_);
    }
}

void NativeAdPanel::Show() {
    if (engine::GameObject* container = ContainerObj.get()) container->SetActive(true);
}

void NativeAdPanel::Hide() {
    if (engine::GameObject* container = ContainerObj.get()) container->SetActive(false);
}

void NativeAdPanel::HandleNativeAdLoaded(const std::string&) {
    if (Advertisements* ads = Advertisements::Instance()) Init(ads->GetNativeData(AdsPosition));
}

void NativeAdPanel::Init(const std::optional<NativeAdData>& data) {
    initAds = true;
    Extensions::NativeAdAdmob::NativeAdFacade::SetActiveNative(false);
    Show();
    if (!data) {
        engine::Debug::LogWarning(INIT_ERROR);
        return;
    }
    NativeAdFill fill;
    fill.image = ContentImage;
    fill.icon = IconLogoImage;
    fill.adChoices = IconAdChoicesImage;
    fill.headline = HeadLineText;
    fill.callToAction = CallToActionText;
    fill.advertiser = AdvertiserText;
    fill.Apply(*data);
}
