// RemoteConfigController: the game's own remote-configuration consumer,
// created by the service hub once the plug-in's fetch is done and kept for
// the run. It checks the service's dependencies, fetches once more, maps the
// game keys into the game's records, keeps a copy of each in the key-value
// store so that the last known values apply when a later fetch fails, and
// holds the game-wide tunables. Screens read its fields through the hub.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "firebase/DependencyStatus.h"
#include "firebase/RemoteConfigService.h"
#include "services/DollConfigValues.h"
#include "services/RandomEventConfigData.h"
#include "services/RemoteConfigData.h"
#include "storage/StoreKey.h"

class FirebaseEventController;

class RemoteConfigController : public std::enable_shared_from_this<RemoteConfigController> {
public:
    // Stored once the first-open event has been logged on this install.
    static constexpr engine::StoreKey<bool> KEY_PLAYED_GAME{"keyPlayedGame", false};
    static constexpr float DEFAULT_COLLAPSIBLE_INTERVAL = 10.0f;

    // Starts at once: the dependency check runs, and initCallback follows
    // when it is over, whatever it found. `firebaseEvent` must outlive this.
    static std::shared_ptr<RemoteConfigController> Create(RemoteConfigData data,
                                                          std::function<void()> initCallback,
                                                          FirebaseEventController* firebaseEvent);

    engine::firebase::DependencyStatus dependencyStatus =
        engine::firebase::DependencyStatus::UnavailableOther;
    RemoteConfigData remoteConfigData;
    RandomEventConfigData randomEventConfig;
    bool enableIndiaForRandom = false;
    DollConfigValues configValues;
    bool isBannerBottom = false;
    bool isEnableLocalize = false;
    bool isInitialized = false;
    // Mirrors of the stored flags: they switch the native-ad slots.
    bool IsEnabledNativeHome = true;
    bool IsEnabledNativeNewMatch = true;
    bool IsEnabledNativeResult = true;
    bool IsEnabledNativeReward = true;
    bool IsEnabledCollapsibleBanner = true;
    FirebaseEventController* firebaseEvent = nullptr;

    // The cached read of one key: after a successful fetch the service's
    // text (kept in the store at the next frame), else the stored copy; the
    // default when that is absent or empty.
    std::string GetConfigValue(bool isSuccess, std::string_view key, std::string_view defaultValue);
    // The cached read parsed as a decimal number; onComplete runs only when
    // it parses (a warning says why not otherwise).
    void TryParseIntData(bool isSuccess, std::string_view key, std::string_view defaultText,
                         const std::function<void(int)>& onComplete);
    void TryParseFloatData(bool isSuccess, std::string_view key, std::string_view defaultText,
                           const std::function<void(float)>& onComplete);

    // Applies the game keys (queued to the next frame by the fetch handling).
    void UpdateData(bool isSuccess);

private:
    RemoteConfigController(RemoteConfigData data, std::function<void()> initCallback,
                           FirebaseEventController* firebaseEvent);

    void CheckDependencies();
    void OnDependencyChecked(engine::firebase::DependencyStatus status);
    void LogFirstOpen();
    void Fetch();
    void OnFetchEnded();
    void OnActivated();
    void QueueUpdate(bool isSuccess);
    void SubscribeMessaging();
    void UpdateGameKeys(bool isSuccess);
    void UpdateStoredFlags();
    void UpdateLevelEvents(bool isSuccess);
    void LogEvent(std::string_view name);

    std::function<void()> initCallback_;
};
