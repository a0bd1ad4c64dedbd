// RemoteConfigService: the remote configuration as the game calls it — in-app
// defaults, fetch settings, fetch, the last fetch's info, activate, and the
// values. Fetched values are kept but not served until activated; a value is
// the activated remote one, else the in-app default, else the empty static
// value. Every asynchronous answer runs on the main thread at a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "firebase/ConfigValue.h"

namespace engine::firebase {

// How a fetch task ended.
enum class FetchTaskState { Completed, Faulted, Cancelled };
enum class LastFetchStatus { Success, Failure, Pending };
// Invalid: no specific reason; also what the info says before any fetch.
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigSettings {
    std::uint64_t fetchTimeoutInMilliseconds = 30000;
    // Fetches closer together than this are answered from the last fetch.
    std::uint64_t minimumFetchIntervalInMilliseconds = 12ull * 3600 * 1000;
};

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::int64_t throttledEndTimeMillis = 0;  // UTC; 0 when never throttled
    std::int64_t fetchTimeMillis = 0;         // UTC of the last successful fetch; 0 when none
};

// In-app defaults, key → value as text (integers in decimal, booleans as
// "true"/"false").
using ConfigDefaults = std::map<std::string, std::string>;

const char* FetchTaskStateName(FetchTaskState state);
const char* LastFetchStatusName(LastFetchStatus status);
const char* FetchFailureReasonName(FetchFailureReason reason);

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Replaces the in-app defaults.
    virtual void SetDefaultsAsync(ConfigDefaults defaults, std::function<void()> done) = 0;
    virtual void SetConfigSettings(const ConfigSettings& settings) = 0;
    virtual ConfigSettings configSettings() const = 0;
    // Fetches unless the last successful fetch is younger than the cache
    // expiration (then it answers at once from that fetch). The one-argument
    // form takes the settings' minimum fetch interval as the expiration.
    virtual void FetchAsync(std::uint64_t cacheExpirationMillis,
                            std::function<void(FetchTaskState)> done) = 0;
    void FetchAsync(std::function<void(FetchTaskState)> done) {
        FetchAsync(configSettings().minimumFetchIntervalInMilliseconds, std::move(done));
    }
    virtual ConfigInfo info() const = 0;
    // Makes the last fetched values the served ones; `done` gets false when
    // there was nothing newer to activate.
    virtual void ActivateAsync(std::function<void(bool activated)> done) = 0;

    virtual ConfigValue GetValue(std::string_view key) const = 0;
    // Every key that has a remote or a default value.
    virtual std::map<std::string, ConfigValue> AllValues() const = 0;
};

}  // namespace engine::firebase
