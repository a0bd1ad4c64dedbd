#include "firebase/FirebaseServices.h"

#include "firebase/SandboxAnalytics.h"
#include "firebase/SandboxApp.h"
#include "firebase/SandboxMessaging.h"
#include "firebase/SandboxRemoteConfig.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"

namespace engine::firebase {

namespace {

// The services of one engine; they go when it goes (a network request in
// flight is waited for then).
struct FirebaseRegistry {
    explicit FirebaseRegistry(Engine&) {}

    FirebaseSettings settings;
    std::optional<SandboxSettings> sandbox;
    std::unique_ptr<AppCheck> app;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<MessagingService> messaging;

    const SandboxSettings& Sandbox() {
        if (!sandbox) {
            if (settings.sandbox) {
                sandbox = settings.sandbox;
            } else if (auto loaded = Resources::Load<SandboxSettings>("Settings/FirebaseSandbox")) {
                // Copies the loaded settings, so the registry does not depend on how long the
                // resource stays loaded.
                sandbox = *loaded;
            } else {
                sandbox = SandboxSettings{};
            }
        }
        return *sandbox;
    }
};

FirebaseRegistry& Registry() {
    return Engine::Get().Module<FirebaseRegistry>();
}

// A misspelt setting falls back to an unavailable status rather than to Available, so the mistake
// shows up as services that cannot be used.
DependencyStatus StatusSetting(const std::string& text) {
    if (auto status = ParseDependencyStatus(text)) return *status;
    Debug::LogWarning("Firebase sandbox: unknown dependencyStatus \"" + text +
                      "\"; using unavailable_other");
    return DependencyStatus::UnavailableOther;
}

FetchOutcome OutcomeSetting(const std::string& text) {
    if (auto outcome = ParseFetchOutcome(text)) return *outcome;
    Debug::LogWarning("Firebase sandbox: unknown fetchOutcome \"" + text + "\"; using error");
    return FetchOutcome::Error;
}

}  // namespace

// Destroys the current services, so references taken from the accessors before this call must not
// be used afterwards.
void FirebaseServices::Configure(FirebaseSettings settings) {
    FirebaseRegistry& r = Registry();
    r.app.reset();
    r.remoteConfig.reset();
    r.analytics.reset();
    r.messaging.reset();
    // Also forgets the settled sandbox settings; otherwise the new settings' sandbox part would be
    // ignored once a service had been used.
    r.sandbox.reset();
    r.settings = std::move(settings);
}

const FirebaseSettings& FirebaseServices::settings() {
    return Registry().settings;
}

const SandboxSettings& FirebaseServices::sandboxSettings() {
    return Registry().Sandbox();
}

AppCheck& FirebaseServices::App() {
    FirebaseRegistry& r = Registry();
    if (!r.app) {
        const SandboxSettings& s = r.Sandbox();
        r.app = std::make_unique<SandboxApp>(StatusSetting(s.dependencyStatus), s.latencySeconds);
    }
    return *r.app;
}

RemoteConfigService& FirebaseServices::RemoteConfig() {
    FirebaseRegistry& r = Registry();
    if (!r.remoteConfig) {
        const SandboxSettings& s = r.Sandbox();
        r.remoteConfig = std::make_unique<SandboxRemoteConfig>(r.settings.remoteConfigSource,
                                                               OutcomeSetting(s.fetchOutcome),
                                                               s.latencySeconds, s.throttleSeconds);
    }
    return *r.remoteConfig;
}

AnalyticsService& FirebaseServices::Analytics() {
    FirebaseRegistry& r = Registry();
    if (!r.analytics) {
        if (r.settings.dataDirectory.empty())
            Debug::Log("Analytics sandbox: no data directory; events stay in memory");
        // Needs only the data directory, so using analytics alone does not load the sandbox
        // settings.
        r.analytics = std::make_unique<SandboxAnalytics>(r.settings.dataDirectory);
    }
    return *r.analytics;
}

MessagingService& FirebaseServices::Messaging() {
    FirebaseRegistry& r = Registry();
    if (!r.messaging) r.messaging = std::make_unique<SandboxMessaging>(r.Sandbox().latencySeconds);
    return *r.messaging;
}

void FirebaseServices::Install(std::unique_ptr<AppCheck> app) {
    Registry().app = std::move(app);
}
void FirebaseServices::Install(std::unique_ptr<RemoteConfigService> remoteConfig) {
    Registry().remoteConfig = std::move(remoteConfig);
}
void FirebaseServices::Install(std::unique_ptr<AnalyticsService> analytics) {
    Registry().analytics = std::move(analytics);
}
void FirebaseServices::Install(std::unique_ptr<MessagingService> messaging) {
    Registry().messaging = std::move(messaging);
}

}  // namespace engine::firebase
