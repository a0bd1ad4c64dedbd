// PopupHooks: what the popup framework asks of the ad layer, which connects
// (with its owner) when it starts. Until then the native ad is left alone and
// an interstitial request closes at once, so popups never wait for ads that
// do not exist.
#pragma once

#include <functional>
#include <string>

#include "runtime/Query.h"
#include "runtime/Signal.h"

struct PopupHooks {
    using ShowInterstitial =
        engine::Query<void(const std::string& placement, std::function<void()> onClosed)>;

    // The home screen's native ad: hidden while any popup is open.
    engine::Signal<> hideHomeNativeAd;
    engine::Signal<> showHomeNativeAd;
    // An interstitial at `placement`; onClosed runs when it is gone (or was
    // never shown). One answerer, since onClosed must run exactly once.
    // Unset: onClosed runs at once.
    ShowInterstitial showInterstitial;

    static PopupHooks& Get();
    // Back to the defaults above (tests, and the ad layer going away).
    static void Clear();

    // Safe calls that apply the defaults.
    void HideHomeNativeAd() const;
    void ShowHomeNativeAd() const;
    void ShowInter(const std::string& placement, std::function<void()> onClosed) const;
};
