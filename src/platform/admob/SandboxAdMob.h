// SandboxAdMob: the stand-in AdMob SDK. Requests are answered after the
// unit's latency with a fill or the network's error codes; full-screen ads
// run for their view time (in real time: the game may freeze its own time
// while an ad is up) and send their notifications in the network's order;
// the field failures the settings switch on (late or lost rewards and
// dismisses, backgrounding, refused shows, worker-thread delivery) are
// produced on demand. Tests and the driver change its settings at run time.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "admob/AdMobSandboxSettings.h"
#include "admob/AdMobSdk.h"
#include "adsandbox/CallbackRoute.h"
#include "adsandbox/TestAdScreen.h"

namespace engine::admob {

class FullScreenShow;
class SandboxBannerView;
class SandboxConsent;
class SandboxFullScreenAd;
class SandboxNativeAd;

// One request as the network saw it.
struct RecordedRequest {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    AdRequest request;
};

class SandboxAdMob final : public AdMobSdk,
                           public TestAdScreen,
                           public std::enable_shared_from_this<SandboxAdMob> {
    struct Key {
        explicit Key() = default;
    };

public:
    // The sandbox lives in a shared pointer: its ads and timers hold weak
    // ones and fall silent once it is gone. Destroy it before the engine.
    static std::shared_ptr<SandboxAdMob> Create(AdMobSandboxSettings settings);
    SandboxAdMob(Key, AdMobSandboxSettings settings);
    ~SandboxAdMob() override;

    // AdMobSdk
    void SetRequestConfiguration(const RequestConfiguration& configuration) override {
        configuration_ = configuration;
    }
    RequestConfiguration requestConfiguration() const override { return configuration_; }
    void SetAppPauseOnBackground(bool pause) override { appPauseOnBackground_ = pause; }
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override {
        raiseOnMainThread_ = onMainThread;
    }
    void Initialize(std::function<void(const InitializationStatus&)> done) override;
    void LoadFullScreenAd(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                          FullScreenAdLoaded done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    void LoadNativeAd(const std::string& adUnitId, const AdRequest& request,
                      NativeAdCallbacks callbacks) override;
    ConsentModule& consent() override;

    // TestAdScreen
    std::optional<TestAdView> Showing() const override;
    void Close() override;
    void SetSelfClosing(bool selfClosing) override { settings_.selfClosing = selfClosing; }
    std::vector<TestAdViewBox> ShownAdViews() const override;

    // Controls and state for tests and the driver.
    AdMobSandboxSettings& settings() { return settings_; }
    const AdMobSandboxSettings& settings() const { return settings_; }
    void SetSettings(AdMobSandboxSettings settings) { settings_ = std::move(settings); }
    bool initialized() const { return initialized_; }
    bool appPauseOnBackground() const { return appPauseOnBackground_; }
    bool raiseAdEventsOnMainThread() const { return raiseOnMainThread_; }
    // The latest requests, oldest first (the last MAX_RECORDED_REQUESTS).
    const std::deque<RecordedRequest>& requests() const { return requests_; }
    static constexpr std::size_t MAX_RECORDED_REQUESTS = 200;
    // The ads and views the game still holds, not destroyed.
    std::vector<std::shared_ptr<SandboxFullScreenAd>> fullScreenAds() const;
    std::vector<std::shared_ptr<SandboxBannerView>> banners() const;
    std::vector<std::shared_ptr<SandboxNativeAd>> nativeAds() const;
    SandboxConsent& sandboxConsent() { return *consent_; }
    const SandboxConsent& sandboxConsent() const { return *consent_; }
    bool IsShowingFullScreenAd() const;
    // Waits until callbacks handed to the worker thread are posted to the
    // engine (the next frame runs them). True at once when there is none.
    bool WaitForCallbackThread(std::chrono::milliseconds timeout = std::chrono::seconds(2));

    // Used by the sandbox's own ads, views and consent module.
    // An ad event: runs `callback` on the main thread at the next frame
    // boundary, through the worker thread when the settings ask for it; on
    // that worker thread itself when the game did not ask for main-thread
    // delivery (SetRaiseAdEventsOnMainThread).
    void Deliver(std::function<void()> callback);
    // The consent module's answers: always on the main thread.
    void DeliverOnMainThread(std::function<void()> callback);
    // Runs `action` after `seconds` of real time (unscaled).
    void After(float seconds, std::function<void()> action);
    void ShowFullScreenAd(const std::shared_ptr<SandboxFullScreenAd>& ad,
                          RewardHandler onUserEarnedReward);
    void EndShow(const FullScreenShow* show);
    void RecordRequest(AdFormat format, const std::string& adUnitId, const AdRequest& request);
    ResponseInfo NewResponseInfo(const std::string& adUnitId);

private:
    void FinishFullScreenLoad(AdFormat format, const std::string& adUnitId,
                              std::optional<AdError> error, FullScreenAdLoaded done);
    void FinishNativeLoad(const std::string& adUnitId, std::optional<AdError> error,
                          NativeAdCallbacks callbacks);

    AdMobSandboxSettings settings_;
    RequestConfiguration configuration_;
    bool appPauseOnBackground_ = false;
    bool raiseOnMainThread_ = false;
    bool initialized_ = false;
    std::deque<RecordedRequest> requests_;
    std::uint64_t nextResponseId_ = 1;
    // Weak: the game owns its ads; the lists are pruned as they are read.
    mutable std::vector<std::weak_ptr<SandboxFullScreenAd>> fullScreenAds_;
    mutable std::vector<std::weak_ptr<SandboxBannerView>> banners_;
    mutable std::vector<std::weak_ptr<SandboxNativeAd>> nativeAds_;
    std::shared_ptr<FullScreenShow> showing_;
    std::shared_ptr<SandboxConsent> consent_;
    adsandbox::CallbackRoute callbacks_;
};

}  // namespace engine::admob
