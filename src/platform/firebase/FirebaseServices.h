// FirebaseServices: where the game finds the analytics, remote configuration
// and push-message services and their app. The app (or a test) configures
// them once per engine; the stand-ins are made on first use. A test may
// install a fake for any of them instead. The services live with the engine.
//
//     engine::firebase::FirebaseServices::Configure({dataDir, remoteConfigSource});
//     FirebaseServices::RemoteConfig().FetchAsync(0, [](FetchTaskState) { ... });
#pragma once

#include <memory>

#include "firebase/AnalyticsService.h"
#include "firebase/AppCheck.h"
#include "firebase/FirebaseSettings.h"
#include "firebase/MessagingService.h"
#include "firebase/RemoteConfigService.h"

namespace engine::firebase {

class FirebaseServices {
public:
    // Drops the services made so far; the next use makes them from these settings.
    static void Configure(FirebaseSettings settings);
    static const FirebaseSettings& settings();
    // The stand-ins' behaviour in use (the configured one, else the resource's).
    static const SandboxSettings& sandboxSettings();

    static AppCheck& App();
    static RemoteConfigService& RemoteConfig();
    static AnalyticsService& Analytics();
    static MessagingService& Messaging();

    static void Install(std::unique_ptr<AppCheck> app);
    static void Install(std::unique_ptr<RemoteConfigService> remoteConfig);
    static void Install(std::unique_ptr<AnalyticsService> analytics);
    static void Install(std::unique_ptr<MessagingService> messaging);
};

}  // namespace engine::firebase
