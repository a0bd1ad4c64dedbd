// NorvRemoteConfig: the plug-in set's remote-configuration facade, created
// and started by the services hub. It registers the defaults, fetches and
// activates once per launch, keeps the ad-timing values, ad-unit overrides
// and ad-order documents the ad manager reads, and answers the game's custom
// keys through typed getters. Its values are final once the fetch-done
// signal has been raised, which happens exactly once whatever the fetch does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "firebase/RemoteConfigService.h"
#include "services/AdKey.h"
#include "services/CustomRemoteConfig.h"
#include "services/ModSettings.h"
#include "services/NorvCommonHooks.h"

class NorvRemoteConfig : public std::enable_shared_from_this<NorvRemoteConfig> {
public:
    static constexpr std::uint64_t FETCH_TIMEOUT_MS = 2000;
    // A fetch that has not answered this long after the time-out is given up
    // on; the grace lets a network time-out report its own failure first.
    static constexpr float FETCH_GIVE_UP_GRACE_SECONDS = 1.0f;

    // `settings` may be null (no authored settings: no custom keys);
    // `onFetchDone` raises the hub's fetch-done signal.
    NorvRemoteConfig(std::shared_ptr<const ModSettings> settings,
                     std::function<void()> onFetchDone);

    bool EnableDebug = false;
    bool EnableRemoteConfig = false;
    bool IsFirebaseInitialized = false;
    bool IsFetchDone = false;

    int VersionForceUpdate = 0;
    int FirstLevelShowRate = 0;
    int NumberLevelBetweenShowRate = 0;
    bool EnableGDPR = false;
    bool EnableTutorial = false;

    bool EnableShowLoadingAds = false;
    bool EnableShowAppOpenWhenLoading = false;
    bool EnableShowAppOpenFirstOpen = false;
    float TimeShowLoadingAds = 0.0f;  // seconds
    float TimeWaitShowAppOpenWhenLoading = 0.0f;

    // Seconds; 0 means "not configured" and the ad manager keeps its own value.
    float IntervalAppOpenFromStart = 0.0f;
    float IntervalBetweenAppOpen = 0.0f;
    float IntervalBetweenAppOpenInterstitial = 0.0f;
    float IntervalBetweenAppOpenRewarded = 0.0f;
    float IntervalInterstitialFromStart = 0.0f;
    float IntervalBetweenInterstitial = 0.0f;
    float IntervalBetweenInterstitialRewarded = 0.0f;
    float IntervalBetweenInterstitialAppOpen = 0.0f;
    float IntervalReloadNativeAd = 0.0f;

    int MaxRetryLoadAd = 0;
    float WaitAdditionRetryLoadAd = 0.0f;
    float WaitWaterfallLoadAd = 0.0f;
    int DisableResetWaterfallWhenLoadSuccess = 0;

    std::optional<AdKey> AdmobKey;
    std::optional<AdKey> ApplovinKey;
    std::optional<AdKey> IronSourceKey;
    std::string AdOrderJson;  // empty: none
    std::string AdOrderJsonMax;

    // The connectivity values last read; pushed to NorvConfig through the hooks.
    NorvConnectivity Connectivity;

    // Builds the custom list: runtime entries first, then the authored ones;
    // a repeated key is reported and skipped.
    void Initialize();
    // Registers the defaults, then fetches and activates.
    void InitializeRemote();

    // The first custom entry with this key, read as the type. A key not in
    // the list gives the type's default; so does a value not of the type
    // (with a warning).
    int GetIntCustomConfig(std::string_view key) const;
    std::int64_t GetLongCustomConfig(std::string_view key) const;
    std::optional<std::string> GetStringCustomConfig(std::string_view key) const;
    bool GetBoolCustomConfig(std::string_view key) const;

    // Adds an entry for the next Initialize; false for an empty or repeated key.
    bool SetRuntimeCustomConfig(std::string_view key, std::string_view value);

    // Marks the fetch as done and raises the fetch-done signal, once per launch.
    void SetFetchDone();

    const std::vector<CustomRemoteConfig>& customConfigs() const { return customConfigs_; }

private:
    void Fetch();
    void OnFetchEnded(engine::firebase::FetchTaskState state);
    // The pending and failure branches; false when the info says success.
    bool ReportUnsuccessfulFetch(const engine::firebase::ConfigInfo& info);
    void OnActivated();
    void GiveUpWaiting();
    void ReadCommonValues();
    void ReadAdValues();
    void ReadCustomValues();
    engine::firebase::ConfigDefaults BuildDefaults();
    const CustomRemoteConfig* FindCustom(std::string_view key) const;

    void DebugLog(std::string_view text) const;
    void DebugKeyValue(std::string_view key, std::string_view value) const;

    std::shared_ptr<const ModSettings> settings_;
    std::function<void()> onFetchDone_;
    std::vector<CustomRemoteConfig> customConfigs_;
    std::optional<std::vector<CustomRemoteConfig>> runtimeCustomConfigs_;
    bool gaveUp_ = false;
    std::uint64_t giveUpTask_ = 0;
};
