#include "services/NorvMOD.h"

#include "device/DeviceClock.h"
#include "firebase/FirebaseServices.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/Time.h"
#include "services/NorvCommonHooks.h"

using engine::firebase::DependencyStatus;
using engine::firebase::FirebaseServices;

namespace {

const std::string PREFIX = "[<color=yellow>Norv MOD</color>] <color=white>";
const std::string SUFFIX = "</color>";

}  // namespace

void NorvMOD::DebugLog(std::string_view text) const {
    if (enableDebug) engine::Debug::Log(PREFIX + std::string(text) + SUFFIX);
}

void NorvMOD::Initialize() {
    if (initialized_) return;
    if (NorvCommonHooks::InitializeCommon) NorvCommonHooks::InitializeCommon();
    initialized_ = true;
    TimeStart = engine::Time::timeAsDouble();

    // The switches decide which lines are written, so the settings are read
    // before the first line goes out.
    modSettings = engine::Resources::Load<ModSettings>(MOD_SETTINGS_PATH);
    const bool settingsFound = modSettings != nullptr;
    if (!settingsFound) modSettings = std::make_shared<ModSettings>();
    enableFirebase = modSettings->enableFirebase;
    enableRemoteConfig = modSettings->enableRemoteConfig;
    enableAnalytics = modSettings->enableAnalytics;
    enableFCM = modSettings->enableFCM;
    enableDebug = !NorvCommonHooks::IsAllDebugLogDisabled() && modSettings->debugMode;
    DebugLog("==> Initialized MOD");

    userActiveData = UserActiveData::Load();
    UserActiveData::Launch launch =
        userActiveData.CountLaunch(engine::DeviceClock::Current().Local());
    IsUserActiveDayChange = launch.dayChanged;
    IsUserFirstOpen = launch.firstOpen;
    // Written at once as well as on pause and quit: a launch lost to a crash
    // would count the next one as a first open again.
    userActiveData.Save();
    if (enableDebug) {
        engine::Debug::Log("[User Active] Session " +
                           std::to_string(userActiveData.UserActiveSession) + ", Day " +
                           std::to_string(userActiveData.UserActiveDay));
    }
    if (!settingsFound) {
        // Without the record every service switch stays off; start-up still
        // goes on and the fetch-done signal still comes.
        engine::Debug::LogWarning(
            PREFIX + "Not Found Mod Setting. Go to NorvPlugins > Mod for setting!" + SUFFIX);
    }

    analytics_ = std::make_unique<NorvAnalytics>();
    analytics_->EnableAnalytics = enableAnalytics;
    analytics_->EnableDebug = enableDebug;
    analytics_->SetLaunch(&userActiveData, TimeStart);
    engine::Ref<NorvMOD> self(this);
    remoteConfig_ = std::make_shared<NorvRemoteConfig>(modSettings, [self] {
        if (NorvMOD* hub = self.get()) hub->OnRemoteFetchDoneEvent.Invoke();
    });
    remoteConfig_->EnableRemoteConfig = enableRemoteConfig;
    remoteConfig_->EnableDebug = enableDebug;
    appsFlyer_ = std::make_unique<NorvAppsFlyer>();

    StartCoroutine(CheckDependencyRoutine());
}

engine::Sequence NorvMOD::CheckDependencyRoutine() {
    // The routine starts at the next frame, so that both signals come after
    // Initialize has returned and its caller has subscribed, even when the
    // services are off and everything else is decided at once.
    co_await engine::NextFrame();
    if (!enableFirebase) {
        IsCheckDependencyFirebaseDone = true;
        HandleFirebaseInitialized(false);
    } else {
        engine::Ref<NorvMOD> self(this);
        FirebaseServices::App().CheckAndFixDependencies([self](DependencyStatus status) {
            if (NorvMOD* hub = self.get()) hub->OnDependencyChecked(status);
        });
    }
    while (!IsCheckDependencyFirebaseDone) co_await engine::NextFrame();

    if (IsFirebaseInitialized) {
        if (enableFCM) SubscribeMessaging();
        if (enableAnalytics) analytics_->LoadingStart();
    } else {
        remoteConfig_->SetFetchDone();
    }
    LogLaunchEvents();
}

void NorvMOD::OnDependencyChecked(DependencyStatus status) {
    if (status == DependencyStatus::Available) {
        DebugLog("Firebase initialized success!");
        HandleFirebaseInitialized(true);
        analytics_->IsFirebaseInitialized = true;
        remoteConfig_->IsFirebaseInitialized = true;
        remoteConfig_->InitializeRemote();
    } else {
        DebugLog(std::string("Could not resolve all Firebase dependencies: ") +
                 engine::firebase::DependencyStatusName(status));
        HandleFirebaseInitialized(false);
    }
    IsCheckDependencyFirebaseDone = true;
}

void NorvMOD::HandleFirebaseInitialized(bool initialized) {
    IsFirebaseInitialized = initialized;
    OnFirebaseInitializedEvent.Invoke(initialized);
    remoteConfig_->Initialize();
}

void NorvMOD::SubscribeMessaging() {
    engine::Ref<NorvMOD> self(this);
    FirebaseServices::Messaging().Subscribe(
        [self](const std::string&) {
            // The token is a credential of this install: it never goes to the log.
            if (NorvMOD* hub = self.get()) hub->DebugLog("Received Registration Token: ");
        },
        [self](const engine::firebase::RemoteMessage& message) {
            if (NorvMOD* hub = self.get())
                hub->DebugLog("Received a new message from: " + message.from);
        });
}

void NorvMOD::LogLaunchEvents() {
    if (IsUserFirstOpen) analytics_->CampaignFirstOpen();
    if (IsUserActiveDayChange) analytics_->CampaignDay();
    analytics_->CampaignSession();
    analytics_->GeneralUserActive();
}

void NorvMOD::OnApplicationPause(bool paused) {
    if (paused && initialized_) userActiveData.Save();
}

void NorvMOD::OnApplicationQuit() {
    if (initialized_) userActiveData.Save();
}
