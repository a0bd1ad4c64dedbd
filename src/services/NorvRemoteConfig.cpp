/*
 * Keeps the plug-in set's configuration values: they start from the settings and runtime entries
 * and are replaced by remote ones once these are fetched and activated. Initialize must run before
 * InitializeRemote, which turns the current values into the service's defaults and starts a chain
 * of callbacks: defaults set, fetch, activation, reading. Failure and time-out leave that chain
 * early, but they end in SetFetchDone like the full path does. IsFetchDone and gaveUp_ are the
 * shared state that makes late answers harmless. The custom list serves both as a source of
 * defaults and as the place where remote custom values are stored.
 */
#include "services/NorvRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>

#include "device/DeviceClock.h"
#include "firebase/FirebaseServices.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "services/REMOTE_CONFIG_KEY.h"

using engine::Debug;
using engine::firebase::ConfigInfo;
using engine::firebase::ConfigValue;
using engine::firebase::ConfigValueError;
using engine::firebase::FetchFailureReason;
using engine::firebase::FetchTaskState;
using engine::firebase::FirebaseServices;
using engine::firebase::LastFetchStatus;
using K = REMOTE_CONFIG_KEY;

namespace {

const std::string PREFIX = "[<color=yellow>Norv RemoteConfig</color>] <color=white>";
const std::string SUFFIX = "</color>";

ConfigValue Value(const char* key) {
    return FirebaseServices::RemoteConfig().GetValue(key);
}

// Throws instead of letting the cast change the number: 3000000000 is above the 32-bit maximum of
// 2147483647 and would otherwise come out as a different value. Its callers run inside Guarded,
// which names the key in the log.
int ToInt(std::int64_t value, std::string_view key) {
    if (value < INT_MIN || value > INT_MAX) {
        throw ConfigValueError("value of \"" + std::string(key) + "\" is out of the integer range");
    }
    return static_cast<int>(value);
}

const char* BoolText(bool value) {
    return value ? "true" : "false";
}

std::string FloatText(float value) {
    std::string text = std::to_string(value);
    // "1.500000" reads better as "1.5".
    if (text.find('.') != std::string::npos) {
        // The search for a point protects texts without one, where cutting zeros would change the
        // number. A whole value such as 30 goes from "30.000000" to "30." and then loses the point
        // as well.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

// A service time (UTC milliseconds) as local date-and-time text.
std::string LocalTimeText(std::int64_t utcMillis) {
    // The offset is added to the time itself, so the date built from it shows local clock time. At
    // UTC+7 the offset is 420 minutes, that is 25200000 ms.
    const auto offset =
        static_cast<std::int64_t>(engine::DeviceClock::Current().localOffsetMinutes()) * 60000;
    return engine::DateTime::FromEpochMillis(utcMillis + offset).ToIso();
}

// Reads one group of values; an error ends the group and is logged with the
// key it stopped at. Values read before it stay.
template <class ReadGroup>
void Guarded(const char* group, ReadGroup read) {
    // Declared outside the try block so that the handler can still read it. The group receives it
    // by reference and sets it before each read; only the pointer is kept, so the key text must
    // live until the group ends.
    const char* current = "";
    try {
        read(current);
    } catch (const std::exception& error) {
        // Written whatever EnableDebug says, unlike the progress lines.
        Debug::LogError(PREFIX + group + " stopped at \"" + current + "\": " + error.what() +
                        SUFFIX);
    }
}

}  // namespace

// Only stores its arguments; the service is not contacted before InitializeRemote. Both may be
// empty: Initialize checks the settings and SetFetchDone checks the callback.
NorvRemoteConfig::NorvRemoteConfig(std::shared_ptr<const ModSettings> settings,
                                   std::function<void()> onFetchDone)
    : settings_(std::move(settings)), onFetchDone_(std::move(onFetchDone)) {}

void NorvRemoteConfig::DebugLog(std::string_view text) const {
    if (EnableDebug) Debug::Log(PREFIX + std::string(text) + SUFFIX);
}

void NorvRemoteConfig::DebugKeyValue(std::string_view key, std::string_view value) const {
    if (EnableDebug) {
        Debug::Log("[<color=orange>Remote Config</color>] <color=white>" + std::string(key) +
                   " : " + std::string(value) + SUFFIX);
    }
}

// Rebuilds the custom list and resets the common fields to the settings. Runtime entries are added
// first and the first entry of a key stays, so a runtime value wins over a settings value for the
// same key. A call after the remote values were read would put the local ones back.
void NorvRemoteConfig::Initialize() {
    // Without this a second call would find every earlier key still listed and report it as a
    // duplicate.
    customConfigs_.clear();
    // Looks in the list while it is being built, so it catches duplicates within one source as
    // well as between the two.
    auto listed = [this](const std::string& key) { return FindCustom(key) != nullptr; };
    if (runtimeCustomConfigs_) {
        for (const auto& entry : *runtimeCustomConfigs_) {
            if (listed(entry.key)) {
                DebugLog("ERROR: Runtime Remote Config Duplicate Key " + entry.key);
                continue;
            }
            customConfigs_.push_back(entry);
        }
    }
    if (settings_) {
        for (const auto& entry : settings_->CustomRemoteConfigs) {
            if (listed(entry.key)) {
                DebugLog("ERROR: Editor Remote Config Duplicate Key " + entry.key);
                continue;
            }
            customConfigs_.push_back(entry);
        }
        // These become the remote defaults in BuildDefaults, and they stay in force if the fetch
        // fails. Without settings the fields keep what they held.
        VersionForceUpdate = settings_->versionForceUpdate;
        FirstLevelShowRate = settings_->firstLevelShowRate;
        NumberLevelBetweenShowRate = settings_->numberLevelBetweenShowRate;
        EnableGDPR = settings_->enableGDPR;
        EnableTutorial = settings_->enableTutorial;
    }
}

// Adds a custom entry from code. It takes effect only at the next Initialize, which copies it into
// the list the getters search. False means that nothing was stored: the key was empty or already
// set, and the earlier value stays.
bool NorvRemoteConfig::SetRuntimeCustomConfig(std::string_view key, std::string_view value) {
    if (key.empty()) {
        DebugLog("[ERROR] Set Runtime Remote Config Key is Null Or Empty");
        return false;
    }
    if (!runtimeCustomConfigs_) runtimeCustomConfigs_.emplace();
    for (const auto& entry : *runtimeCustomConfigs_) {
        if (entry.key == key) {
            DebugLog("ERROR: Set Runtime Remote Config Duplicate Key " + std::string(key));
            return false;
        }
    }
    runtimeCustomConfigs_->push_back({std::string(key), std::string(value)});
    return true;
}

// Returns a pointer into the custom list, so it must not be kept across Initialize, which rebuilds
// that list. Null means the key is not listed, which differs from a listed key with an empty
// value.
const CustomRemoteConfig* NorvRemoteConfig::FindCustom(std::string_view key) const {
    for (const auto& entry : customConfigs_) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

namespace {

void WarnNotOfType(std::string_view key, const std::string& value, const char* type,
                   const char* fallback) {
    // Cuts the value to 60 characters, so a long text stored under the key cannot flood the log.
    // The fallback is only named here; the caller returns it.
    Debug::LogWarning(PREFIX + "Custom key " + std::string(key) + " holds \"" +
                      value.substr(0, 60) + "\", not " + type + "; read as " + fallback + SUFFIX);
}

}  // namespace

// Reads the stored text through the service's own value type, so custom numbers follow the same
// parsing as remote ones. An unlisted key gives 0 silently, while a text that is no number or does
// not fit, such as 3000000000, gives 0 with a warning. A result of 0 alone therefore doesn't show
// whether the key exists.
int NorvRemoteConfig::GetIntCustomConfig(std::string_view key) const {
    const CustomRemoteConfig* entry = FindCustom(key);
    if (!entry) return 0;
    auto value = ConfigValue(entry->value, engine::firebase::ValueSource::RemoteValue).TryLong();
    if (!value || *value < INT_MIN || *value > INT_MAX) {
        WarnNotOfType(key, entry->value, "a 32-bit integer", "0");
        return 0;
    }
    return static_cast<int>(*value);
}

// Differs from the 32-bit getter in having no range check: 3000000000 is returned whole here.
std::int64_t NorvRemoteConfig::GetLongCustomConfig(std::string_view key) const {
    const CustomRemoteConfig* entry = FindCustom(key);
    if (!entry) return 0;
    auto value = ConfigValue(entry->value, engine::firebase::ValueSource::RemoteValue).TryLong();
    if (!value) {
        WarnNotOfType(key, entry->value, "a 64-bit integer", "0");
        return 0;
    }
    return *value;
}

// The one custom getter whose result tells an unlisted key (no value) from a listed one.
std::optional<std::string> NorvRemoteConfig::GetStringCustomConfig(std::string_view key) const {
    const CustomRemoteConfig* entry = FindCustom(key);
    if (!entry) return std::nullopt;
    return entry->value;
}

bool NorvRemoteConfig::GetBoolCustomConfig(std::string_view key) const {
    const CustomRemoteConfig* entry = FindCustom(key);
    if (!entry) return false;
    std::string lower = entry->value;
    // The comparison ignores case, so "TRUE" counts as true, while "1" is warned about and read as
    // false. The parameter is unsigned char because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower != "false") WarnNotOfType(key, entry->value, "true or false", "false");
    return false;
}

// Gathers the values the service falls back on for keys it has no remote value for. Custom entries
// go in first and the fixed keys after them, so a fixed key overwrites a custom one of the same
// name. The common keys take their defaults from the fields Initialize has just filled.
engine::firebase::ConfigDefaults NorvRemoteConfig::BuildDefaults() {
    engine::firebase::ConfigDefaults defaults;
    for (const auto& entry : customConfigs_) {
        DebugLog("Custom Remote Config " + entry.key + " " + entry.value);
        defaults[entry.key] = entry.value;
    }
    auto put = [&defaults](const char* key, std::string value) {
        if (defaults.count(key)) {
            Debug::LogWarning(PREFIX + "Custom key " + key +
                              " is also a fixed remote key; its default is the fixed one" + SUFFIX);
        }
        defaults[key] = std::move(value);
    };
    auto integer = [](long long v) { return std::to_string(v); };
    put(K::VERSION_FORCE_UPDATE, integer(VersionForceUpdate));
    put(K::FIRST_LEVEL_SHOW_RATE, integer(FirstLevelShowRate));
    put(K::FREQUENCY_LEVEL_SHOW_RATE, integer(NumberLevelBetweenShowRate));
    put(K::ENABLE_GDPR, BoolText(EnableGDPR));
    put(K::ENABLE_TUTORIAL, BoolText(EnableTutorial));
    // With no remote value for one of these keys, a completed read sets its field to 0, whatever
    // the field held before.
    for (const char* key :
         {K::INTERVAL_APPOPEN_FROM_START, K::INTERVAL_BETWEEN_APPOPEN,
          K::INTERVAL_BETWEEN_APPOPEN_INTERSTITIAL, K::INTERVAL_BETWEEN_APPOPEN_REWARDED,
          K::INTERVAL_INTERSTITIAL_FROM_START, K::INTERVAL_BETWEEN_INTERSTITIAL,
          K::INTERVAL_BETWEEN_INTERSTITIAL_REWARDED, K::INTERVAL_BETWEEN_INTERSTITIAL_APPOPEN,
          K::INTERVAL_RELOAD_NATIVE_AD, K::MAX_RETRY_LOAD_AD, K::WAIT_ADDITION_RETRY_LOAD_AD,
          K::WAIT_WATERFALL_LOAD_AD, K::DISABLE_RESET_WATERFALL_WHEN_LOAD_SUCCESS}) {
        put(key, "0");
    }
    put(K::ENABLE_SHOW_LOADING_ADS, "false");
    put(K::TIME_SHOW_LOADING_ADS, "0");
    put(K::ENABLE_SHOW_APPOPEN_WHEN_LOADING, "false");
    put(K::ENABLE_SHOW_APPOPEN_FIRST_OPEN, "false");
    put(K::TIME_WAIT_SHOW_APPOPEN_WHEN_LOADING, "0");
    // Starts from the values the common layer uses now, if it offers them. A key without a remote
    // value is then written back by ReadAdValues as it was, instead of changing the running
    // connectivity check.
    const NorvConnectivity current =
        NorvCommonHooks::GetConnectivity ? NorvCommonHooks::GetConnectivity() : Connectivity;
    put(K::ENABLE_NETWORK_REACHABLE, BoolText(current.EnableNetworkReachable));
    put(K::ENABLE_INTERNET_CONNECTION, BoolText(current.EnableInternetConnection));
    put(K::INTERVAL_CHECK_INTERNET_CONNECTION, integer(current.IntervalCheckInternetConnection));
    for (const char* key :
         {K::ADMOB_KEY, K::APPLOVIN_KEY, K::IRONSOURCE_KEY, K::ADS_ORDER, K::ADS_ORDER_MAX}) {
        put(key, "");
    }
    return defaults;
}

void NorvRemoteConfig::InitializeRemote() {
    auto defaults = BuildDefaults();
    // The callbacks hold the object weakly, so a pending timer or service call does not keep it
    // alive. This works only while a shared_ptr owns the object, as the hub's does; otherwise the
    // weak pointer is empty and the callbacks do nothing.
    std::weak_ptr<NorvRemoteConfig> weak = weak_from_this();
    // Whatever the service does, the fetch-done signal must come: a fetch that
    // never answers is given up on after its time-out.
    giveUpTask_ = engine::Engine::Get().scheduler().After(
        static_cast<float>(FETCH_TIMEOUT_MS) / 1000.0f + FETCH_GIVE_UP_GRACE_SECONDS,
        [weak] {
            if (auto self = weak.lock()) self->GiveUpWaiting();
        },
        nullptr, engine::TimeBase::Unscaled);
    FirebaseServices::RemoteConfig().SetDefaultsAsync(std::move(defaults), [weak] {
        auto self = weak.lock();
        // If setting the defaults took longer than the whole wait, the launch has already gone on,
        // so no fetch is started.
        if (!self || self->gaveUp_) return;
        self->DebugLog("RemoteConfig configured and ready!");
        self->Fetch();
    });
}

void NorvRemoteConfig::Fetch() {
    DebugLog("Fetching data...");
    auto& service = FirebaseServices::RemoteConfig();
    engine::firebase::ConfigSettings settings;
    settings.fetchTimeoutInMilliseconds = FETCH_TIMEOUT_MS;
    // Zero here and in the FetchAsync call asks for fresh values on each launch instead of
    // accepting recently cached ones. The settings are handed over before the fetch so that its
    // time-out applies to it.
    settings.minimumFetchIntervalInMilliseconds = 0;
    service.SetConfigSettings(settings);
    std::weak_ptr<NorvRemoteConfig> weak = weak_from_this();
    service.FetchAsync(0, [weak](FetchTaskState state) {
        if (auto self = weak.lock()) self->OnFetchEnded(state);
    });
}

// Decides between activating the fetched values and finishing without them. The task state is only
// logged; the choice rests on the service's own fetch status, so a faulted or cancelled task takes
// the same path as a completed one up to that check.
void NorvRemoteConfig::OnFetchEnded(FetchTaskState state) {
    if (gaveUp_ || IsFetchDone) {
        DebugLog("Fetch answered after it was given up; ignored.");
        return;
    }
    switch (state) {
        case FetchTaskState::Cancelled:
            DebugLog("Fetch canceled.");
            break;
        case FetchTaskState::Faulted:
            DebugLog("Fetch encountered an error.");
            break;
        case FetchTaskState::Completed:
            DebugLog("Fetch completed successfully!");
            break;
    }
    auto& service = FirebaseServices::RemoteConfig();
    // Finishing here skips activation and reading, so the fields keep their local values.
    if (ReportUnsuccessfulFetch(service.info())) {
        SetFetchDone();
        return;
    }
    std::weak_ptr<NorvRemoteConfig> weak = weak_from_this();
    // The result is ignored because false can simply mean that the fetched values were already
    // active; they are read in both cases. The give-up timer is still running and covers this wait
    // too.
    service.ActivateAsync([weak](bool) {
        if (auto self = weak.lock()) self->OnActivated();
    });
}

// Returns true when there is nothing to activate, and logs the cause where it knows one.
// OnFetchEnded acts on the result, while GiveUpWaiting calls it only for the log line.
bool NorvRemoteConfig::ReportUnsuccessfulFetch(const ConfigInfo& info) {
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending:
            DebugLog("Latest Fetch call still pending.");
            return true;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
                DebugLog("Fetch throttled until " + LocalTimeText(info.throttledEndTimeMillis));
            } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
                DebugLog("Fetch failed for unknown reason");
            }
            // Reached for every failure, including reasons for which no line is written.
            return true;
        case LastFetchStatus::Success:
            return false;
    }
    // A status outside the listed ones counts as unsuccessful, so nothing is activated on an
    // unknown state.
    return true;
}

void NorvRemoteConfig::OnActivated() {
    // An activation answered after the time-out must not change values the game has already
    // started to use.
    if (gaveUp_ || IsFetchDone) return;
    // All three groups are read before the done signal, so its listeners see the final values.
    // Each group catches its own errors, so a bad value in one does not keep the next from being
    // read.
    ReadCommonValues();
    ReadAdValues();
    ReadCustomValues();
    SetFetchDone();
    DebugLog("Remote data loaded and ready (last fetch time " +
             LocalTimeText(FirebaseServices::RemoteConfig().info().fetchTimeMillis) + ").");
}

void NorvRemoteConfig::GiveUpWaiting() {
    // The timer has just fired, so its id is dropped first; SetFetchDone would otherwise try to
    // cancel it.
    giveUpTask_ = 0;
    if (IsFetchDone) return;
    // Set before the signal goes out, so that service answers arriving from now on are ignored.
    gaveUp_ = true;
    DebugLog("No answer from the remote configuration within " + std::to_string(FETCH_TIMEOUT_MS) +
             " ms; going on without it.");
    ReportUnsuccessfulFetch(FirebaseServices::RemoteConfig().info());
    SetFetchDone();
}

// Also called directly by the hub when the services are unavailable, in which case no fetch was
// started.
void NorvRemoteConfig::SetFetchDone() {
    // Once per launch, whichever path gets here first.
    if (IsFetchDone) return;
    // Set before the callback runs, so a listener that leads back here cannot raise the signal a
    // second time.
    IsFetchDone = true;
    if (giveUpTask_ != 0) {
        engine::Engine::Get().scheduler().Cancel(giveUpTask_);
        giveUpTask_ = 0;
    }
    if (onFetchDone_) onFetchDone_();
}

// Replaces the common fields one by one in a fixed order. If the third value is out of range, the
// first two are already the remote ones, and the third and those after it keep their settings
// values.
void NorvRemoteConfig::ReadCommonValues() {
    DebugLog("== Init Common Remote Config ==");
    Guarded("== Init Common Remote Config ==", [this](const char*& current) {
        auto readInt = [&current](const char* key) {
            // Noted before the read, so that an error names the key that caused it.
            current = key;
            return ToInt(Value(key).LongValue(), key);
        };
        auto readBool = [&current](const char* key) {
            current = key;
            return Value(key).BooleanValue();
        };
        VersionForceUpdate = readInt(K::VERSION_FORCE_UPDATE);
        DebugKeyValue(K::VERSION_FORCE_UPDATE, std::to_string(VersionForceUpdate));
        FirstLevelShowRate = readInt(K::FIRST_LEVEL_SHOW_RATE);
        DebugKeyValue(K::FIRST_LEVEL_SHOW_RATE, std::to_string(FirstLevelShowRate));
        NumberLevelBetweenShowRate = readInt(K::FREQUENCY_LEVEL_SHOW_RATE);
        DebugKeyValue(K::FREQUENCY_LEVEL_SHOW_RATE, std::to_string(NumberLevelBetweenShowRate));
        EnableGDPR = readBool(K::ENABLE_GDPR);
        DebugKeyValue(K::ENABLE_GDPR, BoolText(EnableGDPR));
        EnableTutorial = readBool(K::ENABLE_TUTORIAL);
        DebugKeyValue(K::ENABLE_TUTORIAL, BoolText(EnableTutorial));
    });
}

// Reads the ad fields, hands the connectivity values to the common layer, and ends with the ad
// keys and order texts. An error anywhere skips everything after it, so the order of the reads
// decides what is still updated.
void NorvRemoteConfig::ReadAdValues() {
    DebugLog("== Init Mobile Ads Remote Config ==");
    Guarded("== Init Mobile Ads Remote Config ==", [this](const char*& current) {
        auto readLong = [&current](const char* key) {
            current = key;
            return Value(key).LongValue();
        };
        auto readInt = [&](const char* key) { return ToInt(readLong(key), key); };
        // Intervals arrive as whole seconds and are only converted in type. A float holds whole
        // numbers exactly up to 16777216, far beyond any practical interval.
        auto readSeconds = [&](const char* key) { return static_cast<float>(readLong(key)); };
        // For the two keys sent in milliseconds: 1500 becomes 1.5, so these fields are in seconds
        // like the others.
        auto readMillis = [&](const char* key) {
            return static_cast<float>(readLong(key)) / 1000.0f;
        };
        auto readBool = [&current](const char* key) {
            current = key;
            return Value(key).BooleanValue();
        };
        IntervalAppOpenFromStart = readSeconds(K::INTERVAL_APPOPEN_FROM_START);
        IntervalBetweenAppOpen = readSeconds(K::INTERVAL_BETWEEN_APPOPEN);
        IntervalBetweenAppOpenInterstitial = readSeconds(K::INTERVAL_BETWEEN_APPOPEN_INTERSTITIAL);
        IntervalBetweenAppOpenRewarded = readSeconds(K::INTERVAL_BETWEEN_APPOPEN_REWARDED);
        IntervalInterstitialFromStart = readSeconds(K::INTERVAL_INTERSTITIAL_FROM_START);
        IntervalBetweenInterstitial = readSeconds(K::INTERVAL_BETWEEN_INTERSTITIAL);
        IntervalBetweenInterstitialRewarded =
            readSeconds(K::INTERVAL_BETWEEN_INTERSTITIAL_REWARDED);
        IntervalBetweenInterstitialAppOpen = readSeconds(K::INTERVAL_BETWEEN_INTERSTITIAL_APPOPEN);
        IntervalReloadNativeAd = readSeconds(K::INTERVAL_RELOAD_NATIVE_AD);
        MaxRetryLoadAd = readInt(K::MAX_RETRY_LOAD_AD);
        WaitAdditionRetryLoadAd = readSeconds(K::WAIT_ADDITION_RETRY_LOAD_AD);
        WaitWaterfallLoadAd = readSeconds(K::WAIT_WATERFALL_LOAD_AD);
        DisableResetWaterfallWhenLoadSuccess =
            readInt(K::DISABLE_RESET_WATERFALL_WHEN_LOAD_SUCCESS);
        EnableShowLoadingAds = readBool(K::ENABLE_SHOW_LOADING_ADS);
        TimeShowLoadingAds = readMillis(K::TIME_SHOW_LOADING_ADS);
        EnableShowAppOpenWhenLoading = readBool(K::ENABLE_SHOW_APPOPEN_WHEN_LOADING);
        EnableShowAppOpenFirstOpen = readBool(K::ENABLE_SHOW_APPOPEN_FIRST_OPEN);
        TimeWaitShowAppOpenWhenLoading = readMillis(K::TIME_WAIT_SHOW_APPOPEN_WHEN_LOADING);
        // Called after each value rather than once at the end, so values already read reach the
        // common layer even if the next read fails. The whole struct is passed each time, and
        // fields not read yet go along with what Connectivity holds.
        auto push = [this] {
            if (NorvCommonHooks::SetConnectivity) NorvCommonHooks::SetConnectivity(Connectivity);
        };
        Connectivity.EnableNetworkReachable = readBool(K::ENABLE_NETWORK_REACHABLE);
        push();
        Connectivity.EnableInternetConnection = readBool(K::ENABLE_INTERNET_CONNECTION);
        push();
        Connectivity.IntervalCheckInternetConnection =
            readInt(K::INTERVAL_CHECK_INTERNET_CONNECTION);
        push();

        current = "";
        // Logged together once all the reads above have succeeded; an error there means none of
        // these lines appear. The values are the converted ones, so a remote 1500 ms shows as 1.5,
        // and the two integers pass through float to share the table.
        const std::pair<const char*, float> timings[] = {
            {K::INTERVAL_APPOPEN_FROM_START, IntervalAppOpenFromStart},
            {K::INTERVAL_BETWEEN_APPOPEN, IntervalBetweenAppOpen},
            {K::INTERVAL_BETWEEN_APPOPEN_INTERSTITIAL, IntervalBetweenAppOpenInterstitial},
            {K::INTERVAL_BETWEEN_APPOPEN_REWARDED, IntervalBetweenAppOpenRewarded},
            {K::INTERVAL_INTERSTITIAL_FROM_START, IntervalInterstitialFromStart},
            {K::INTERVAL_BETWEEN_INTERSTITIAL, IntervalBetweenInterstitial},
            {K::INTERVAL_BETWEEN_INTERSTITIAL_REWARDED, IntervalBetweenInterstitialRewarded},
            {K::INTERVAL_BETWEEN_INTERSTITIAL_APPOPEN, IntervalBetweenInterstitialAppOpen},
            {K::INTERVAL_RELOAD_NATIVE_AD, IntervalReloadNativeAd},
            {K::MAX_RETRY_LOAD_AD, static_cast<float>(MaxRetryLoadAd)},
            {K::WAIT_ADDITION_RETRY_LOAD_AD, WaitAdditionRetryLoadAd},
            {K::WAIT_WATERFALL_LOAD_AD, WaitWaterfallLoadAd},
            {K::DISABLE_RESET_WATERFALL_WHEN_LOAD_SUCCESS,
             static_cast<float>(DisableResetWaterfallWhenLoadSuccess)},
            {K::TIME_SHOW_LOADING_ADS, TimeShowLoadingAds},
            {K::TIME_WAIT_SHOW_APPOPEN_WHEN_LOADING, TimeWaitShowAppOpenWhenLoading},
        };
        for (const auto& [key, value] : timings) DebugKeyValue(key, FloatText(value));
        DebugKeyValue(K::ENABLE_SHOW_LOADING_ADS, BoolText(EnableShowLoadingAds));
        DebugKeyValue(K::ENABLE_SHOW_APPOPEN_WHEN_LOADING, BoolText(EnableShowAppOpenWhenLoading));
        DebugKeyValue(K::ENABLE_SHOW_APPOPEN_FIRST_OPEN, BoolText(EnableShowAppOpenFirstOpen));

        // Pointers to the fields let one loop fill all three.
        const std::pair<const char*, std::optional<AdKey>*> adKeys[] = {
            {K::ADMOB_KEY, &AdmobKey},
            {K::APPLOVIN_KEY, &ApplovinKey},
            {K::IRONSOURCE_KEY, &IronSourceKey}};
        for (const auto& [key, field] : adKeys) {
            current = key;
            std::string text = Value(key).StringValue();
            DebugKeyValue(key, text);
            // An empty text means no key was supplied, so the field keeps what it had instead of
            // being parsed.
            if (!text.empty()) *field = AdKey::Parse(text, key);
        }
        current = K::ADS_ORDER;
        // Both order texts are kept raw, without being parsed here. Unlike the ad keys, an empty
        // text does replace the old value.
        AdOrderJson = Value(K::ADS_ORDER).StringValue();
        current = K::ADS_ORDER_MAX;
        AdOrderJsonMax = Value(K::ADS_ORDER_MAX).StringValue();
    });
}

// Overwrites the list entries in place, so the custom getters return local values before this runs
// and remote ones afterwards. A key the service has no remote value for gets back the default that
// BuildDefaults registered. If an entry fails, it and the ones after it keep their local text.
void NorvRemoteConfig::ReadCustomValues() {
    DebugLog("== Init Custom Remote Config ==");
    Guarded("== Init Custom Remote Config ==", [this](const char*& current) {
        for (auto& entry : customConfigs_) {
            // Points into the entry itself, which is valid because the loop changes values but
            // neither the keys nor the list's size.
            current = entry.key.c_str();
            entry.value = Value(entry.key.c_str()).StringValue();
            DebugKeyValue(entry.key, entry.value);
        }
    });
}
