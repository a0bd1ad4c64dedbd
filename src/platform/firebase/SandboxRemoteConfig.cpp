/*
 * Moves configuration values through stages: a server answer becomes the fetched map, activation
 * copies that to the active map, and lookups read the active map before the defaults. FetchAsync
 * picks the answer by checking the cache, the throttle window, the connection and the set outcome,
 * in that order. A successful outcome reads a file or resource at once or runs an HTTP request on
 * a worker, and both paths end in FinishNetworkFetch. Finished fetches and activations are
 * persisted, and the constructor restores them. Delayed answers that touch the object first check
 * a weak pointer to `alive_`.
 */
#include "firebase/SandboxRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "device/Device.h"
#include "device/DeviceClock.h"
#include "firebase/Delivery.h"
#include "json/JsonLimits.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "storage/PlayerPrefs.h"

namespace engine::firebase {

namespace {

struct OutcomeName {
    FetchOutcome outcome;
    const char* name;
};

// Used for both directions, text to outcome and back. Names must be lower case, since parsing
// lowers its input before comparing. An outcome without a row here cannot be parsed and is named
// "error".
constexpr OutcomeName OUTCOMES[] = {
    {FetchOutcome::Success, "success"},     {FetchOutcome::Error, "error"},
    {FetchOutcome::Throttled, "throttled"}, {FetchOutcome::Invalid, "invalid"},
    {FetchOutcome::Pending, "pending"},
};

// Anything but an object gives an empty map, and members that are not text are skipped, so stored
// data of the wrong shape does not throw here.
std::map<std::string, std::string> ReadTextMap(const nlohmann::json& object) {
    std::map<std::string, std::string> values;
    if (!object.is_object()) return values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

}  // namespace

// Case does not matter: "Throttled" and "THROTTLED" both match. Unknown text gives no value,
// leaving the fallback to the caller.
std::optional<FetchOutcome> ParseFetchOutcome(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const auto& o : OUTCOMES) {
        if (lower == o.name) return o.outcome;
    }
    return std::nullopt;
}

const char* FetchOutcomeName(FetchOutcome outcome) {
    for (const auto& o : OUTCOMES) {
        if (o.outcome == outcome) return o.name;
    }
    return "error";
}

SandboxRemoteConfig::SandboxRemoteConfig(std::string source, FetchOutcome outcome,
                                         float latencySeconds, int throttleSeconds)
    : source_(std::move(source)),
      outcome_(outcome),
      latency_(latencySeconds),
      throttleSeconds_(throttleSeconds) {
    // Called from the body, when the in-class initial values are already set, so they cannot
    // overwrite what is restored.
    Restore();
}

SandboxRemoteConfig::~SandboxRemoteConfig() {
    // Reset before waiting: answers already queued, or posted during the wait, then find the weak
    // pointer expired and leave this object alone.
    alive_.reset();
    WaitForNetwork();
}

// Blocks the calling thread until the workers end. It does not run the posted answers, so the
// fetched values are unchanged on return.
void SandboxRemoteConfig::WaitForNetwork() {
    for (auto& request : network_) {
        if (request.valid()) request.wait();
    }
    network_.clear();
}

void SandboxRemoteConfig::SetDefaultsAsync(ConfigDefaults defaults, std::function<void()> done) {
    // Replaces the whole earlier set rather than merging, and takes effect at once; only `done`
    // waits for the latency.
    defaults_ = std::move(defaults);
    if (done) DeliverAfter(latency_, std::move(done));
}

void SandboxRemoteConfig::SetFetchOutcome(FetchOutcome outcome) {
    outcome_ = outcome;
    info_.throttledEndTimeMillis = 0;
}

// Takes part when a fetch finishes, not on lookup, so a change shows only after a further fetch
// and activation. One set while a request is running still counts for that request.
void SandboxRemoteConfig::SetServerValue(const std::string& key, std::optional<std::string> value) {
    serverOverrides_[key] = std::move(value);
}

void SandboxRemoteConfig::FetchAsync(std::uint64_t cacheExpirationMillis,
                                     std::function<void(FetchTaskState)> done) {
    const std::int64_t now = DeviceClock::Current().UtcMillis();
    // With a fetch at 1,000,000 and an expiration of 60,000, a call at 1,059,999 is cached and one
    // at 1,060,000 is not. An expiration of 0 always fetches. If the clock was set back before the
    // last fetch, the cache is not used; the check also keeps a negative age from turning into a
    // huge unsigned one.
    const bool cached =
        info_.fetchTimeMillis > 0 && now >= info_.fetchTimeMillis &&
        static_cast<std::uint64_t>(now - info_.fetchTimeMillis) < cacheExpirationMillis;
    if (cached) {
        // Answered from the last fetch: no request, the fetched values stay.
        info_.lastFetchStatus = LastFetchStatus::Success;
        if (done)
            DeliverAfter(latency_, [done = std::move(done)] { done(FetchTaskState::Completed); });
        return;
    }
    // Comes after the cache check, so a fresh enough cache still answers inside a throttle window.
    // Fetches refused here do not lengthen the window.
    if (info_.throttledEndTimeMillis > now) {
        FailFetch(FetchFailureReason::Throttled, std::move(done));
        return;
    }
    // Pending is let through so that it hangs even when offline. The other outcomes fail here
    // first, so an offline Throttled fetch opens no window.
    if (outcome_ != FetchOutcome::Pending && !Device::IsInternetReachable()) {
        // As the real service does with no connection: the request fails at once.
        Debug::LogWarning("RemoteConfig sandbox: fetch failed: the device is offline");
        FailFetch(FetchFailureReason::Error, std::move(done));
        return;
    }
    switch (outcome_) {
        case FetchOutcome::Success:
            StartNetworkFetch(std::move(done));
            return;
        case FetchOutcome::Error:
            FailFetch(FetchFailureReason::Error, std::move(done));
            return;
        case FetchOutcome::Invalid:
            FailFetch(FetchFailureReason::Invalid, std::move(done));
            return;
        case FetchOutcome::Throttled:
            // Widened before multiplying, as an int would overflow above 2,147,483 seconds. A
            // setting of 3600 ends the window 3,600,000 ms from now.
            info_.throttledEndTimeMillis = now + static_cast<std::int64_t>(throttleSeconds_) * 1000;
            FailFetch(FetchFailureReason::Throttled, std::move(done));
            return;
        case FetchOutcome::Pending:
            // The request never comes back; `done` is dropped.
            info_.lastFetchStatus = LastFetchStatus::Pending;
            return;
    }
}

// The status changes at once while `done` hears of it after the latency. Fetched and active values
// are untouched, so lookups go on as before.
void SandboxRemoteConfig::FailFetch(FetchFailureReason reason,
                                    std::function<void(FetchTaskState)> done) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
    if (done) DeliverAfter(latency_, [done = std::move(done)] { done(FetchTaskState::Faulted); });
}

void SandboxRemoteConfig::StartNetworkFetch(std::function<void(FetchTaskState)> done) {
    ++networkFetchCount_;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The file or resource is read right here on the calling thread; only its answer is delayed,
    // so later edits to the file do not affect this fetch.
    if (!RemoteValuesSource::IsHttp(source_)) {
        RemoteValuesResult result = source_.empty()
                                        ? RemoteValuesSource::ReadResource("Settings/RemoteConfig")
                                        : RemoteValuesSource::ReadFile(source_);
        std::weak_ptr<int> alive = alive_;
        DeliverAfter(latency_,
                     [this, alive, result = std::move(result), done = std::move(done)]() mutable {
                         if (alive.lock()) FinishNetworkFetch(std::move(result), std::move(done));
                     });
        return;
    }
    // Drops finished requests without blocking. Running ones must stay in the list: destroying the
    // future of a std::async task waits for the task to end.
    std::erase_if(network_, [](std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The request runs on a worker thread; its answer goes back through the
    // main-thread queue and only then touches this object.
    Engine* engine = &Engine::Get();
    std::weak_ptr<int> alive = alive_;
    // Copied so that the worker reads no member of this object.
    std::string url = source_;
    // The fetch time-out, but never more than the 2 s a plain GET is allowed.
    auto timeout = std::chrono::milliseconds(
        std::clamp<std::uint64_t>(settings_.fetchTimeoutInMilliseconds, 1, HTTP_TIMEOUT_MS));
    // Frames stepped by a driver wait at the end of the time-out in game time
    // until the answer is really in, so the game's own give-up (later than
    // the time-out) never overtakes a request that is still running.
    std::shared_ptr<OutsideRequests> requests = engine->outsideRequests();
    // With a 2000 ms time-out and an unscaled time of 10.0, the game-time limit is 12.0; the other
    // limit is the same span on the real clock. The worker closes the ticket.
    const int ticket =
        requests->Begin(engine->time().unscaledTime + static_cast<double>(timeout.count()) / 1000.0,
                        OutsideRequests::Clock::now() + timeout);
    network_.push_back(std::async(std::launch::async, [this, engine, alive, url, timeout, requests,
                                                       ticket, done = std::move(done)]() mutable {
        RemoteValuesResult result = RemoteValuesSource::HttpGet(url, timeout);
        engine->Post([this, alive, result = std::move(result), done = std::move(done)]() mutable {
            if (alive.lock()) FinishNetworkFetch(std::move(result), std::move(done));
        });
        // Ended only after the post, so whoever waits for the ticket finds the answer already in
        // the queue.
        requests->End(ticket);
    }));
}

void SandboxRemoteConfig::FinishNetworkFetch(RemoteValuesResult result,
                                             std::function<void(FetchTaskState)> done) {
    for (const auto& warning : result.warnings)
        Debug::LogWarning("RemoteConfig sandbox: " + warning);
    // A failure keeps the earlier fetched values, their newer flag and the fetch time, so they can
    // still be activated and the cache age is unaffected.
    if (!result.ok) {
        Debug::LogWarning("RemoteConfig sandbox: fetch failed: " + result.error);
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        if (done) done(FetchTaskState::Faulted);
        return;
    }
    // If the server gives a=1 and b=2, overriding a with 3 and b with none leaves just a=3. A key
    // the server lacks is added.
    for (const auto& [key, value] : serverOverrides_) {
        if (value) {
            result.values[key] = *value;
        } else {
            result.values.erase(key);
        }
    }
    // Replaces the map, so keys gone from the server disappear on activation. The values count as
    // newer even if nothing changed.
    fetched_ = std::move(result.values);
    fetchedIsNewer_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    // The cache age starts when the answer is handled, not when the request began.
    info_.fetchTimeMillis = DeviceClock::Current().UtcMillis();
    // Saved before `done` runs, so an unactivated fetch can still be activated in a later launch.
    Persist();
    if (done) done(FetchTaskState::Completed);
}

// The values switch before this returns; only the callback is deferred. A second call with no
// fetch in between reports false.
void SandboxRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    const bool activated = fetchedIsNewer_;
    if (activated) {
        // Copied, not moved, because Persist writes both maps.
        active_ = fetched_;
        fetchedIsNewer_ = false;
        Persist();
    }
    if (done) DeliverAfter(0.0f, [done = std::move(done), activated] { done(activated); });
}

// An activated value wins over a default. A key in neither gives an empty value marked static, so
// callers can tell it from a configured empty text.
ConfigValue SandboxRemoteConfig::GetValue(std::string_view key) const {
    std::string k(key);
    if (auto it = active_.find(k); it != active_.end())
        return ConfigValue(it->second, ValueSource::RemoteValue);
    if (auto it = defaults_.find(k); it != defaults_.end())
        return ConfigValue(it->second, ValueSource::DefaultValue);
    return ConfigValue({}, ValueSource::StaticValue);
}

std::map<std::string, ConfigValue> SandboxRemoteConfig::AllValues() const {
    std::map<std::string, ConfigValue> all;
    for (const auto& [key, value] : defaults_)
        all[key] = ConfigValue(value, ValueSource::DefaultValue);
    // Runs second so that active values replace defaults of the same key, matching the precedence
    // in GetValue.
    for (const auto& [key, value] : active_)
        all[key] = ConfigValue(value, ValueSource::RemoteValue);
    return all;
}

void SandboxRemoteConfig::Restore() {
    std::string text = PlayerPrefs::GetString(STORE_KEY);
    if (text.empty()) return;
    nlohmann::json state;
    // An empty text from the parser means success. Unreadable state is left in the store until the
    // next Persist overwrites it.
    if (!ParseBoundedJson(text, state).empty() || !state.is_object()) {
        Debug::LogWarning(std::string("RemoteConfig sandbox: the stored \"") + STORE_KEY +
                          "\" is unreadable; starting with no fetched values");
        return;
    }
    active_ = ReadTextMap(state.value("active", nlohmann::json::object()));
    fetched_ = ReadTextMap(state.value("fetched", nlohmann::json::object()));
    auto newer = state.find("fetchedIsNewer");
    // The type is checked first, since get<bool> throws on other types; a missing or odd flag
    // counts as false.
    fetchedIsNewer_ = newer != state.end() && newer->is_boolean() && newer->get<bool>();
    auto time = state.find("fetchTime");
    // A positive time lets the cache check span launches: a fetch made shortly before a restart
    // can still answer the next one.
    if (time != state.end() && time->is_number_integer() && time->get<std::int64_t>() > 0) {
        info_.fetchTimeMillis = time->get<std::int64_t>();
        info_.lastFetchStatus = LastFetchStatus::Success;
    }
}

// The member names must match those Restore looks up. The throttle window is not stored, so a
// restart does not bring it back.
void SandboxRemoteConfig::Persist() const {
    nlohmann::json state = nlohmann::json::object();
    state["active"] = active_;
    state["fetched"] = fetched_;
    state["fetchedIsNewer"] = fetchedIsNewer_;
    state["fetchTime"] = info_.fetchTimeMillis;
    // Overrides set from C++ may hold any bytes; the library refuses bad UTF-8.
    PlayerPrefs::SetString(STORE_KEY,
                           state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine::firebase
