// The start and fetch half of RemoteConfigController; the game keys it
// applies afterwards are in RemoteConfigControllerUpdate.cpp.
#include "services/RemoteConfigController.h"

#include "device/DeviceClock.h"
#include "firebase/FirebaseServices.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "services/FirebaseEventController.h"
#include "storage/PlayerPrefs.h"

using engine::Debug;
using engine::firebase::DependencyStatus;
using engine::firebase::FetchFailureReason;
using engine::firebase::FetchTaskState;
using engine::firebase::FirebaseServices;
using engine::firebase::LastFetchStatus;

namespace {

// Service times are UTC milliseconds; the log shows local date and time.
std::string LocalTimeText(std::int64_t utcMillis) {
    // The offset is widened to 64 bits before the multiplication, and the shifted time is then
    // formatted as if it were UTC. At UTC+7 the offset is 420 minutes, so 25,200,000 ms are added.
    const auto offset =
        static_cast<std::int64_t>(engine::DeviceClock::Current().localOffsetMinutes()) * 60000;
    return engine::DateTime::FromEpochMillis(utcMillis + offset).ToIso();
}

}  // namespace

// Construction takes two steps because weak_from_this gives an empty pointer until a shared_ptr
// owns the object; starting the check in the constructor would leave its callback with nothing to
// lock.
std::shared_ptr<RemoteConfigController> RemoteConfigController::Create(
    RemoteConfigData data, std::function<void()> initCallback,
    FirebaseEventController* firebaseEvent) {
    std::shared_ptr<RemoteConfigController> controller(
        new RemoteConfigController(std::move(data), std::move(initCallback), firebaseEvent));
    controller->CheckDependencies();
    return controller;
}

// The logger is held as a plain pointer and not owned: it may be null, otherwise it has to outlive
// the controller.
RemoteConfigController::RemoteConfigController(RemoteConfigData data,
                                               std::function<void()> initCallback,
                                               FirebaseEventController* logger)
    : remoteConfigData(std::move(data)),
      firebaseEvent(logger),
      initCallback_(std::move(initCallback)) {}

void RemoteConfigController::LogEvent(std::string_view name) {
    if (firebaseEvent) firebaseEvent->LogEvent(name);
}

// The callback holds only a weak pointer, so a pending check does not keep the controller alive.
// If the controller is gone when the answer comes, initCallback is not run.
void RemoteConfigController::CheckDependencies() {
    std::weak_ptr<RemoteConfigController> weak = weak_from_this();
    FirebaseServices::App().CheckAndFixDependencies([weak](DependencyStatus status) {
        if (auto self = weak.lock()) self->OnDependencyChecked(status);
    });
}

void RemoteConfigController::OnDependencyChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                        engine::firebase::DependencyStatusName(status));
    } else {
        // Fetch only starts the request, so isInitialized means that Firebase is usable, not that
        // remote values have arrived.
        Fetch();
        isInitialized = true;
        std::weak_ptr<RemoteConfigController> weak = weak_from_this();
        engine::Engine::Get().Post([weak] {
            if (auto self = weak.lock()) self->LogFirstOpen();
        });
    }
    // Start-up goes on in every outcome. The action runs once; a copy, in
    // case it replaces this controller.
    auto callback = std::move(initCallback_);
    // A moved-from std::function is left in an unspecified state; the explicit null makes a second
    // pass find no action to run.
    initCallback_ = nullptr;
    if (callback) callback();
}

// Sends the event once per install: the stored flag ends later calls early. It is set after the
// event, so a stop between the two repeats the event instead of losing it.
void RemoteConfigController::LogFirstOpen() {
    if (KEY_PLAYED_GAME.Get()) return;
    LogEvent("campaign_first_open");
    KEY_PLAYED_GAME.Set(true);
}

// The task state is ignored here; OnFetchEnded reads the outcome from the service's info instead.
void RemoteConfigController::Fetch() {
    Debug::Log("Fetching data...");
    std::weak_ptr<RemoteConfigController> weak = weak_from_this();
    // Zero cache expiration; the fetch settings stay as the plug-in set them.
    FirebaseServices::RemoteConfig().FetchAsync(0, [weak](FetchTaskState) {
        if (auto self = weak.lock()) self->OnFetchEnded();
    });
}

void RemoteConfigController::OnFetchEnded() {
    const auto info = FirebaseServices::RemoteConfig().info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending:
            Debug::Log("Latest Fetch call still pending.");
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
                Debug::Log("Fetch throttled until " + LocalTimeText(info.throttledEndTimeMillis));
                // False tells UpdateData that this fetch brought no fresh values; the game's
                // update step still runs.
                QueueUpdate(false);
                Debug::Log("Faild.");
                if (firebaseEvent)
                    firebaseEvent->LogEvent("remote_config_load_failed",
                                            "load_config_failed_message", "Throttled");
            } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
                Debug::Log("Fetch failed for unknown reason");
                QueueUpdate(false);
                Debug::Log("Faild.");
                if (firebaseEvent)
                    firebaseEvent->LogEvent("remote_config_load_failed",
                                            "load_config_failed_message", "Error");
            }
            break;
        case LastFetchStatus::Success: {
            // Fetched values stay invisible to the getters until they are activated, so the
            // successful update is queued from OnActivated and not here. The bool result is
            // ignored, so OnActivated runs whichever way it turns out.
            std::weak_ptr<RemoteConfigController> weak = weak_from_this();
            FirebaseServices::RemoteConfig().ActivateAsync([weak](bool) {
                if (auto self = weak.lock()) self->OnActivated();
            });
            break;
        }
    }
    // Reached after every outcome in the switch, and without waiting for the activation started
    // above.
    SubscribeMessaging();
}

void RemoteConfigController::OnActivated() {
    const auto info = FirebaseServices::RemoteConfig().info();
    Debug::Log("Remote data loaded and ready (last fetch time " +
               LocalTimeText(info.fetchTimeMillis) + ").");
    Debug::Log("Completed.");
    QueueUpdate(true);
    LogEvent("remote_config_load_success");
}

// Hands UpdateData to the engine instead of calling it from the Firebase callback. The flag is
// captured by value because the task can outlive this call, and the weak pointer turns the task
// into a no-op once the controller is gone.
void RemoteConfigController::QueueUpdate(bool isSuccess) {
    std::weak_ptr<RemoteConfigController> weak = weak_from_this();
    engine::Engine::Get().Post([weak, isSuccess] {
        if (auto self = weak.lock()) self->UpdateData(isSuccess);
    });
}

// Neither handler captures the controller, so messages can still be logged after it has been
// destroyed.
void RemoteConfigController::SubscribeMessaging() {
    FirebaseServices::Messaging().Subscribe(
        // The token is a credential of this install: it never goes to the log.
        [](const std::string&) { Debug::Log("Received Registration Token: "); },
        [](const engine::firebase::RemoteMessage& message) {
            Debug::Log("Received a new message from: " + message.from);
        });
}
