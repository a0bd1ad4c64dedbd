#include "core/popups/PopupHooks.h"

PopupHooks& PopupHooks::Get() {
    static PopupHooks hooks;
    return hooks;
}

void PopupHooks::Clear() { Get() = PopupHooks{}; }

void PopupHooks::HideHomeNativeAd() const {
    if (hideHomeNativeAd) hideHomeNativeAd();
}

void PopupHooks::ShowHomeNativeAd() const {
    if (showHomeNativeAd) showHomeNativeAd();
}

void PopupHooks::ShowInter(const std::string& placement, std::function<void()> onClosed) const {
    if (showInterstitial) {
        // A copy: the ad layer may clear the hooks while it shows the ad.
        ShowInterstitial show = showInterstitial;
        show(placement, std::move(onClosed));
    } else if (onClosed) {
        onClosed();
    }
}
