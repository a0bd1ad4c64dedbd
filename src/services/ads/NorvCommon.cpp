/*
 * Applies the common settings to the process-wide switches, owns the canvas with the loading popup
 * and the no-video toast, and keeps track of the internet connection. Initialize copies the loaded
 * settings into NORVCONST and NorvConfig, which the connection monitor then reads. Update collects
 * finished probe answers and starts a check about once a second; each answer ends in
 * connectionResult, which IsInternetAvailability reports.
 */
#include "services/ads/NorvCommon.h"

#include <algorithm>

#include "core/ui/kit/SortingLayers.h"
#include "device/Device.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "services/NorvCommonHooks.h"
#include "services/ads/NORVCONST.h"
#include "services/ads/NorvConfig.h"
#include "services/ads/NorvNoVideoToast.h"
#include "services/ads/NorvPopupLoading.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace {
// A probe that got an answer means the internet is there.
ConnectionResult ToConnectionResult(bool reached) {
    return reached ? ConnectionResult::Working : ConnectionResult::CannotReachInternet;
}
}  // namespace

// Fills the NorvCommonHooks callbacks, so their callers need not know this class. The connectivity
// pair reads and writes NorvConfig at call time: a value set through SetConnectivity counts from
// the next check on.
void NorvCommon::InstallHooks() {
    NorvCommonHooks::InitializeCommon = [] {
        if (NorvCommon* common = Instance()) common->Initialize();
    };
    NorvCommonHooks::DisableAllDebugLog = [] { return NORVCONST::DisableAllDebugLog; };
    NorvCommonHooks::GetConnectivity = [] {
        return NorvConnectivity{NorvConfig::EnableNetworkReachable,
                                NorvConfig::EnableInternetConnection,
                                NorvConfig::IntervalCheckInternetConnection};
    };
    NorvCommonHooks::SetConnectivity = [](const NorvConnectivity& values) {
        NorvConfig::EnableNetworkReachable = values.EnableNetworkReachable;
        NorvConfig::EnableInternetConnection = values.EnableInternetConnection;
        NorvConfig::IntervalCheckInternetConnection = values.IntervalCheckInternetConnection;
    };
}

void NorvCommon::Awake() {
    gameObject()->SetName("NorvCommon");
    BuildCanvas();
}

void NorvCommon::OnDestroy() {
    // Done before the base class's OnDestroy, while this object is still whole.
    probe_.reset();  // joins a probe still running
    PluginSingleton<NorvCommon>::OnDestroy();
}

void NorvCommon::BuildCanvas() {
    engine::GameObject* canvasObject = nullptr;
    if (engine::Resources::HasPrefab(CANVAS_PATH))
        canvasObject = engine::Resources::Instantiate(CANVAS_PATH, gameObject());
    // Reached with null when there is no prefab or instantiating it gave nothing; the canvas,
    // popup and toast are then built in code.
    if (!canvasObject) {
        canvasObject = engine::RectTransform::Create(CANVAS_PATH, gameObject())->gameObject();
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->sortingOrder = SortingLayers::ADS;  // above every screen and popup of the game
        NorvPopupLoading::Build(canvasObject);
        NorvNoVideoToast::Build(canvasObject);
    }
    popupLoading_ = engine::Ref<NorvPopupLoading>(nullptr);
    // Searches the whole subtree, so the prefab may place the popup and the toast at any depth.
    // The first match of each is kept.
    canvasObject->ForEachInSubtree([this](engine::GameObject& go) {
        if (!popupLoading_)
            popupLoading_ = engine::Ref<NorvPopupLoading>(go.GetComponent<NorvPopupLoading>());
        if (!noVideoToast_)
            noVideoToast_ = engine::Ref<NorvNoVideoToast>(go.GetComponent<NorvNoVideoToast>());
    });
}

void NorvCommon::Initialize() {
    // Later calls do nothing, so connectivity values changed through the hooks are not overwritten
    // by the authored ones.
    if (initialized_) return;
    initialized_ = true;
    auto loaded = engine::Resources::Load<CommonSettings>(CommonSettings::RESOURCE_PATH);
    if (loaded) {
        commonSettings = *loaded;
    } else {
        engine::Debug::LogError("Not Found Common Setting. Go to NorvPlugins > Setting!");
        // Without the asset the defaults of CommonSettings go through the same steps below, so
        // every switch still gets a value.
        commonSettings = CommonSettings{};
    }
    NORVCONST::EnableProductBuild = commonSettings.EnableProductBuild;
    // A product build overrides the three authored debug switches: DisableAllDebugLog = false in
    // the settings still ends up true here.
    if (commonSettings.EnableProductBuild) {
        NORVCONST::DisableAllDebugLog = true;
        NORVCONST::DisableAllDebugMode = true;
        NORVCONST::DisableInGameDebug = true;
    } else {
        NORVCONST::DisableAllDebugLog = commonSettings.DisableAllDebugLog;
        NORVCONST::DisableAllDebugMode = commonSettings.DisableAllDebugMode;
        NORVCONST::DisableInGameDebug = commonSettings.DisableInGameDebug;
    }
    NORVCONST::PolicyLink = commonSettings.PolicyLink;
    NORVCONST::PackageNameIOS = commonSettings.PackageNameIOS;
    NorvConfig::EnableNetworkReachable = commonSettings.EnableCheckNetworkReachability;
    NorvConfig::EnableInternetConnection = commonSettings.EnableCheckInternetConnection;
    NorvConfig::IntervalCheckInternetConnection = commonSettings.IntervalCheckConnection;
    NorvConfig::DomainsCheckInternet = {commonSettings.DomainCheckInternet};
    // Starts out optimistic: the internet counts as available until a check says otherwise.
    connectionResult = ConnectionResult::Working;
}

void NorvCommon::Update() {
    // The monitor runs once per second of game time; a finished probe is
    // picked up on the frame it ends.
    if (auto reached = probe_ ? probe_->Poll() : std::nullopt)
        HandleConnectionResult(ToConnectionResult(*reached));
    // Game time is summed up over frames. The excess is dropped at the reset: a sum of 1.02
    // restarts at 0, so checks come slightly more than a second apart.
    tickElapsed_ += engine::Time::deltaTime();
    if (tickElapsed_ < 1.0f) return;
    tickElapsed_ = 0.0f;
    CheckConnection();
}

// Goes from the cheap test to the costly one: the device's own reachability first, and a probe
// only if the device reports a network, probing is enabled and the interval has passed.
void NorvCommon::CheckConnection() {
    if (!NorvConfig::EnableNetworkReachable) return;
    if (!engine::Device::IsInternetReachable()) {
        if (probe_ && probe_->running()) return;  // its answer would overwrite this
        connectionResult = ConnectionResult::NetworkCardDisabled;
        return;
    }
    if (!NorvConfig::EnableInternetConnection) return;
    const float minimum = NorvConfig::MinIntervalCheckInternetConnection;
    // After a failure the minimum applies, so a returning connection is noticed sooner. With a
    // minimum of 5 and a configured interval of 30, the wait is 30 while working and 5 otherwise;
    // a configured 2 is raised to 5.
    const float interval =
        connectionResult != ConnectionResult::Working
            ? minimum
            : std::max(minimum, static_cast<float>(NorvConfig::IntervalCheckInternetConnection));
    const float now = engine::Time::time();
    if (now - lastTimeCheckInternetConnection < interval) return;
    StartProbe();
}

// Skips the interval and both enable switches, unlike the monitor's own check.
void NorvCommon::ForceCheckInternetConnection() {
    StartProbe();
}

void NorvCommon::StartProbe() {
    if (!probe_) return;
    // Only the first entry is probed; an empty list passes an empty address to the probe.
    const std::string address = NorvConfig::DomainsCheckInternet.empty()
                                    ? std::string{}
                                    : NorvConfig::DomainsCheckInternet.front();
    // The time moves on only when the probe accepts the start, so a refused one doesn't delay the
    // next check.
    if (probe_->Start(address)) lastTimeCheckInternetConnection = engine::Time::time();
    // Picks up an answer that is already there, instead of leaving it to the next Update.
    if (auto reached = probe_->Poll()) HandleConnectionResult(ToConnectionResult(*reached));
}

// The result is stored before the log switch is looked at, so silencing the log doesn't affect the
// state.
void NorvCommon::HandleConnectionResult(ConnectionResult result) {
    connectionResult = result;
    if (!NORVCONST::DisableAllDebugLog) {
        engine::Debug::Log("[NorvCommon] ==> Handle Connection Result " + ToString(result));
    }
}

// With the monitor switched off the answer is always true, whatever connectionResult last held.
// Otherwise it is the last stored result, not a fresh test.
bool NorvCommon::IsInternetAvailability() const {
    return !NorvConfig::EnableNetworkReachable || connectionResult == ConnectionResult::Working;
}
