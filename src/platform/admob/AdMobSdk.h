// AdMobSdk: the AdMob network's SDK as the game's adapter calls it —
// configuration, initialisation, loading full-screen ads, banner views,
// native ads and the consent module. AdMob::Sdk() gives the installed one:
// the sandbox (SandboxAdMob) or a test's fake.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "admob/AdMobTypes.h"
#include "admob/BannerView.h"
#include "admob/ConsentModule.h"
#include "admob/FullScreenAd.h"
#include "admob/NativeAd.h"

namespace engine::admob {

// Exactly one of the ad and the error is set.
using FullScreenAdLoaded =
    std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

class AdMobSdk {
public:
    virtual ~AdMobSdk() = default;

    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual RequestConfiguration requestConfiguration() const = 0;
    // iOS only on the real SDK; recorded here.
    virtual void SetAppPauseOnBackground(bool pause) = 0;
    // Off: ad events may be raised on the SDK's own threads.
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    // `done` runs once per call, with each mediation adapter's state.
    virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;

    // `format` is Interstitial, Rewarded or AppOpen.
    virtual void LoadFullScreenAd(AdFormat format, const std::string& adUnitId,
                                  const AdRequest& request, FullScreenAdLoaded done) = 0;
    void LoadInterstitial(const std::string& id, const AdRequest& r, FullScreenAdLoaded done) {
        LoadFullScreenAd(AdFormat::Interstitial, id, r, std::move(done));
    }
    void LoadRewarded(const std::string& id, const AdRequest& r, FullScreenAdLoaded done) {
        LoadFullScreenAd(AdFormat::Rewarded, id, r, std::move(done));
    }
    // App-open requests go without extras on the game's side; the call takes one anyway.
    void LoadAppOpen(const std::string& id, const AdRequest& r, FullScreenAdLoaded done) {
        LoadFullScreenAd(AdFormat::AppOpen, id, r, std::move(done));
    }

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual void LoadNativeAd(const std::string& adUnitId, const AdRequest& request,
                              NativeAdCallbacks callbacks) = 0;

    virtual ConsentModule& consent() = 0;
};

}  // namespace engine::admob
