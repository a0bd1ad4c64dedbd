// NorvCommon: the plug-in set's common layer, created on first access and
// kept. It loads the build switches ("CommonSettingsData") into NORVCONST
// and NorvConfig, owns the overlay canvas with the loading popup and the
// no-video toast, and runs the connectivity monitor once per second.
#pragma once

#include <memory>
#include <string>

#include "device/ConnectivityProbe.h"
#include "runtime/Singleton.h"
#include "services/ads/AdEnums.h"
#include "services/ads/CommonSettings.h"
#include "services/ads/NorvNoVideoToast.h"
#include "services/ads/NorvPopupLoading.h"

class NorvCommon : public engine::PluginSingleton<NorvCommon> {
public:
    static constexpr const char* CANVAS_PATH = "NorvPluginCanvas";

    CommonSettings commonSettings;
    ConnectionResult connectionResult = ConnectionResult::Working;
    float lastTimeCheckInternetConnection = 0.0f;  // app clock

    // Points the services hub's hooks (NorvCommonHooks) at this layer; call
    // once at start-up, before the hub is initialised.
    static void InstallHooks();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Once; later calls do nothing.
    void Initialize();
    bool initialized() const { return initialized_; }
    // True when the reachability check is off or the last result is Working.
    bool IsInternetAvailability() const;
    // Probes now, whatever the interval.
    void ForceCheckInternetConnection();
    // The monitor's one-second step (the frame loop calls it through Update).
    void CheckConnection();

    NorvPopupLoading* PopupLoading() const { return popupLoading_.get(); }
    NorvNoVideoToast* NoVideoToast() const { return noVideoToast_.get(); }

private:
    void BuildCanvas();
    void StartProbe();
    void HandleConnectionResult(ConnectionResult result);

    bool initialized_ = false;
    float tickElapsed_ = 0.0f;
    std::unique_ptr<engine::ConnectivityProbe> probe_ =
        std::make_unique<engine::ConnectivityProbe>();
    engine::Ref<NorvPopupLoading> popupLoading_;
    engine::Ref<NorvNoVideoToast> noVideoToast_;
};
