/*
 * Passes the popups' ad requests to whatever is connected to one shared set of hooks.
 */
#include "core/popups/PopupHooks.h"

PopupHooks& PopupHooks::Get() {
    static PopupHooks hooks;
    return hooks;
}

void PopupHooks::Clear() {
    PopupHooks& hooks = Get();
    hooks.hideHomeNativeAd.DisconnectAll();
    hooks.showHomeNativeAd.DisconnectAll();
    hooks.showInterstitial.Reset();
}

void PopupHooks::HideHomeNativeAd() const {
    hideHomeNativeAd.Invoke();
}

void PopupHooks::ShowHomeNativeAd() const {
    showHomeNativeAd.Invoke();
}

void PopupHooks::ShowInter(const std::string& placement, std::function<void()> onClosed) const {
    if (showInterstitial) {
        // The answerer takes over onClosed and must run it, or the caller waiting on it never
        // continues.
        showInterstitial(placement, std::move(onClosed));
    } else if (onClosed) {
        // With no answerer, the callback runs before ShowInter returns.
        onClosed();
    }
}
