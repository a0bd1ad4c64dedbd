// SandboxMax: the stand-in AppLovin MAX SDK. Loads are answered after the
// unit's latency with a fill or the network's error codes; a shown
// full-screen ad runs for its view time (in real time: the game may freeze
// its own time while an ad is up) and sends its notifications in the
// network's order; banners and MRECs load as soon as they are created. The
// field failures the settings switch on are produced on demand. Tests and
// the driver change its settings at run time.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "adsandbox/CallbackRoute.h"
#include "adsandbox/TestAdScreen.h"
#include "applovin/MaxSandboxSettings.h"
#include "applovin/MaxSdk.h"

namespace engine::applovin {

class MaxFullScreenShow;
class SandboxAdView;

class SandboxMax final : public MaxSdk,
                         public TestAdScreen,
                         public std::enable_shared_from_this<SandboxMax> {
    struct Key {
        explicit Key() = default;
    };

public:
    // The sandbox lives in a shared pointer: its timers and views hold weak
    // ones and fall silent once it is gone. Destroy it before the engine.
    static std::shared_ptr<SandboxMax> Create(MaxSandboxSettings settings);
    SandboxMax(Key, MaxSandboxSettings settings);
    ~SandboxMax() override;

    // MaxSdk
    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    MaxEvent<MaxSdkConfiguration>& OnSdkInitialized() override { return onSdkInitialized_; }
    MaxSdkConfiguration configuration() const override;
    void SetVerboseLogging(bool enabled) override { verboseLogging_ = enabled; }
    void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    bool IsTablet() const override { return settings_.tablet; }
    void LoadAd(MaxAdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(MaxAdFormat format, const std::string& adUnitId) const override;
    void ShowAd(MaxAdFormat format, const std::string& adUnitId,
                const std::string& placement) override;
    FullScreenAdEvents& fullScreenEvents(MaxAdFormat format) override;
    void CreateAdView(MaxAdFormat format, const std::string& adUnitId,
                      AdViewPosition position) override;
    void DestroyAdView(MaxAdFormat format, const std::string& adUnitId) override;
    void ShowAdView(MaxAdFormat format, const std::string& adUnitId) override;
    void HideAdView(MaxAdFormat format, const std::string& adUnitId) override;
    void SetAdViewExtraParameter(MaxAdFormat format, const std::string& adUnitId,
                                 const std::string& key, const std::string& value) override;
    void SetAdViewWidth(MaxAdFormat format, const std::string& adUnitId, float width) override;
    void SetAdViewBackgroundColor(MaxAdFormat format, const std::string& adUnitId,
                                  Color color) override;
    AdViewEvents& adViewEvents(MaxAdFormat format) override;

    // TestAdScreen
    std::optional<TestAdView> Showing() const override;
    void Close() override;
    void SetSelfClosing(bool selfClosing) override { settings_.selfClosing = selfClosing; }
    std::vector<TestAdViewBox> ShownAdViews() const override;

    // Controls and state for tests and the driver.
    MaxSandboxSettings& settings() { return settings_; }
    const MaxSandboxSettings& settings() const { return settings_; }
    void SetSettings(MaxSandboxSettings settings) { settings_ = std::move(settings); }
    const std::string& sdkKey() const { return sdkKey_; }
    bool verboseLogging() const { return verboseLogging_; }
    std::optional<bool> hasUserConsent() const { return hasUserConsent_; }
    std::optional<bool> doNotSell() const { return doNotSell_; }
    // One full-screen unit's load state.
    struct UnitState {
        MaxAdFormat format = MaxAdFormat::Interstitial;
        bool loading = false;
        bool ready = false;
        std::uint64_t serial = 0;
    };
    const std::map<std::string, UnitState>& fullScreenUnits() const { return units_; }
    const std::map<std::string, std::shared_ptr<SandboxAdView>>& adViews() const {
        return adViews_;
    }
    const SandboxAdView* FindAdView(const std::string& adUnitId) const;
    bool IsShowingFullScreenAd() const;
    // Waits until callbacks handed to the worker thread are posted to the
    // engine (the next frame runs them). True at once when there is none.
    bool WaitForCallbackThread(std::chrono::milliseconds timeout = std::chrono::seconds(2));

    // Used by the sandbox's shows and ad views.
    // Runs `send` on the main thread at the next frame boundary (through the
    // worker thread when the settings ask for it), with the sandbox held.
    void Deliver(std::function<void(SandboxMax&)> send);
    // Runs `action` after `seconds` of real time (unscaled).
    void After(float seconds, std::function<void()> action);
    void EndShow(const MaxFullScreenShow* show);
    MaxAdInfo AdInfoFor(const std::string& adUnitId, MaxAdFormat format,
                        const std::string& placement) const;

private:
    void FinishLoad(MaxAdFormat format, const std::string& adUnitId, std::uint64_t serial,
                    std::optional<MaxErrorInfo> error);
    void FailDisplay(MaxAdFormat format, const std::string& adUnitId, const std::string& placement,
                     int code);
    SandboxAdView* ViewOf(MaxAdFormat format, const std::string& adUnitId);

    MaxSandboxSettings settings_;
    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool verboseLogging_ = false;
    std::optional<bool> hasUserConsent_;
    std::optional<bool> doNotSell_;
    MaxEvent<MaxSdkConfiguration> onSdkInitialized_;
    FullScreenAdEvents fullScreenEvents_[MAX_AD_FORMATS];
    AdViewEvents adViewEvents_[MAX_AD_FORMATS];
    std::map<std::string, UnitState> units_;
    std::map<std::string, std::shared_ptr<SandboxAdView>> adViews_;
    std::shared_ptr<MaxFullScreenShow> showing_;
    adsandbox::CallbackRoute callbacks_;
};

}  // namespace engine::applovin
