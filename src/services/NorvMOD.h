// NorvMOD: the plug-in set's services hub, created on first access and kept
// for the whole run. Start-up calls Initialize once: it counts the launch,
// loads the plug-in settings, creates the analytics, remote-configuration and
// AppsFlyer facades, and runs the dependency routine that ends — in every
// outcome — with the remote-fetch-done signal the game waits for at launch.
#pragma once

#include <memory>
#include <string_view>

#include "firebase/DependencyStatus.h"
#include "runtime/Sequence.h"
#include "runtime/Singleton.h"
#include "services/ModSettings.h"
#include "services/NorvAnalytics.h"
#include "services/NorvAppsFlyer.h"
#include "services/NorvRemoteConfig.h"
#include "services/Signal.h"
#include "services/UserActiveData.h"

class NorvMOD : public engine::PluginSingleton<NorvMOD> {
public:
    static constexpr const char* MOD_SETTINGS_PATH = "ModSettingsData";

    bool IsFirebaseInitialized = false;
    bool IsCheckDependencyFirebaseDone = false;
    bool enableDebug = false;
    bool enableFirebase = false;
    bool enableRemoteConfig = false;
    bool enableAnalytics = false;
    bool enableFCM = false;
    std::shared_ptr<ModSettings> modSettings;
    double TimeStart = 0.0;  // app clock at initialisation

    // This launch, as counted by the user-active record.
    UserActiveData userActiveData;
    bool IsUserActiveDayChange = false;
    bool IsUserFirstOpen = false;

    // Raised once with the outcome of the dependency check.
    Signal<bool> OnFirebaseInitializedEvent;
    // Raised exactly once per launch, at a later frame than Initialize, in
    // every outcome (fetched, failed, pending, services unavailable).
    Signal<> OnRemoteFetchDoneEvent;

    // Starts the services; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    // The facades; null until Initialize.
    NorvRemoteConfig* RemoteConfig() const { return remoteConfig_.get(); }
    NorvAnalytics* Analytics() const { return analytics_.get(); }
    NorvAppsFlyer* AppsFlyer() const { return appsFlyer_.get(); }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Sequence CheckDependencyRoutine();
    void OnDependencyChecked(engine::firebase::DependencyStatus status);
    void HandleFirebaseInitialized(bool initialized);
    void SubscribeMessaging();
    void LogLaunchEvents();
    void DebugLog(std::string_view text) const;

    bool initialized_ = false;
    std::shared_ptr<NorvRemoteConfig> remoteConfig_;
    std::unique_ptr<NorvAnalytics> analytics_;
    std::unique_ptr<NorvAppsFlyer> appsFlyer_;
};
