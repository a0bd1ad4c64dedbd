// SandboxRemoteConfig: the stand-in remote configuration service. Its
// "server" is a JSON file or an HTTP address (RemoteValuesSource), with
// values the automation driver may override; the outcome of a fetch
// (success, error, throttled, invalid, pending) is a setting. Like the real
// service it answers a fetch inside the cache expiration from the last
// fetch, serves nothing fetched until it is activated, and keeps the fetched
// and activated values in the key-value store, so a later launch with the
// server down still serves the last activated values.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "firebase/RemoteConfigService.h"
#include "firebase/RemoteValuesSource.h"

namespace engine::firebase {

enum class FetchOutcome { Success, Error, Throttled, Invalid, Pending };

std::optional<FetchOutcome> ParseFetchOutcome(std::string_view text);
const char* FetchOutcomeName(FetchOutcome outcome);

class SandboxRemoteConfig : public RemoteConfigService {
public:
    // Where the stand-in keeps its fetched and activated values.
    static constexpr const char* STORE_KEY = "FirebaseRemoteConfigState";
    // Connecting and reading an HTTP answer each take at most this long.
    static constexpr std::uint64_t HTTP_TIMEOUT_MS = 2000;

    // `source`: a file path, an http:// address, or empty for the resource
    // "Settings/RemoteConfig".
    SandboxRemoteConfig(std::string source, FetchOutcome outcome, float latencySeconds,
                        int throttleSeconds);
    ~SandboxRemoteConfig() override;

    void SetDefaultsAsync(ConfigDefaults defaults, std::function<void()> done) override;
    void SetConfigSettings(const ConfigSettings& settings) override { settings_ = settings; }
    ConfigSettings configSettings() const override { return settings_; }
    using RemoteConfigService::FetchAsync;
    void FetchAsync(std::uint64_t cacheExpirationMillis,
                    std::function<void(FetchTaskState)> done) override;
    ConfigInfo info() const override { return info_; }
    void ActivateAsync(std::function<void(bool)> done) override;
    ConfigValue GetValue(std::string_view key) const override;
    std::map<std::string, ConfigValue> AllValues() const override;

    // Test and driver controls. Changing the outcome ends a throttle window.
    void SetFetchOutcome(FetchOutcome outcome);
    FetchOutcome fetchOutcome() const { return outcome_; }
    // Overrides what the server answers for a key; none hides the key.
    void SetServerValue(const std::string& key, std::optional<std::string> value);
    void ClearServerValues() { serverOverrides_.clear(); }
    // Fetches that reached the "server" (not answered from the cache).
    int networkFetchCount() const { return networkFetchCount_; }
    const std::map<std::string, std::string>& activeValues() const { return active_; }
    // Waits until every HTTP request in flight has posted its answer to the
    // main thread (the next frame then delivers it).
    void WaitForNetwork();

private:
    void StartNetworkFetch(std::function<void(FetchTaskState)> done);
    void FinishNetworkFetch(RemoteValuesResult result, std::function<void(FetchTaskState)> done);
    void FailFetch(FetchFailureReason reason, std::function<void(FetchTaskState)> done);
    void Restore();
    void Persist() const;

    std::string source_;
    FetchOutcome outcome_;
    float latency_;
    int throttleSeconds_;
    ConfigSettings settings_;
    ConfigInfo info_;
    ConfigDefaults defaults_;
    std::map<std::string, std::string> fetched_;
    bool fetchedIsNewer_ = false;  // fetched values not yet activated
    std::map<std::string, std::string> active_;
    std::map<std::string, std::optional<std::string>> serverOverrides_;
    int networkFetchCount_ = 0;
    // Answers posted after this stand-in is gone are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<std::future<void>> network_;
};

}  // namespace engine::firebase
