// The half of RemoteConfigController that applies the game keys: the cached
// reads, the integer keys, the stored flags and the level-event list.
#include <charconv>
#include <cmath>

#include "firebase/FirebaseServices.h"
#include "json/JsonLimits.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "services/FirebaseEventController.h"
#include "services/RemoteConfigController.h"
#include "storage/PlayerPrefs.h"

using engine::Debug;
using engine::PlayerPrefs;
using engine::firebase::FirebaseServices;

namespace {

// Texts shown in warnings are cut short: a remote value may be huge.
std::string Quoted(std::string_view text) {
    // The "…" is added only when something was cut, so a text of exactly 60 bytes is quoted whole.
    constexpr std::size_t MAX = 60;
    return "\"" + std::string(text.substr(0, MAX)) + (text.size() > MAX ? "…" : "") + "\"";
}

// Accepts a text only when the whole of it is one decimal integer that fits an int: "20" gives 20,
// while "20s" stops early, "" has no digits and "99999999999" is out of range, and each of those
// gives nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Same whole-text rule as ParseInt, with fractions and exponents allowed, so "1e1" gives 10.
// from_chars also reads "inf" and "nan"; the isfinite test is what keeps those out of the game's
// values.
std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void WarnKept(std::string_view key, std::string_view text, const char* what) {
    Debug::LogWarning("Remote value " + Quoted(key) + " is " + Quoted(text) + ", not " + what +
                      "; the game keeps its current value");
}

// One stored flag: 1 or 0 as the service's boolean text reads; 1 when the
// text is not a boolean.
int ReadFlag(const char* key) {
    auto value = FirebaseServices::RemoteConfig().GetValue(key);
    auto flag = value.TryBoolean();
    if (!flag) {
        Debug::LogWarning("Remote value " + Quoted(key) + " is " + Quoted(value.StringValue()) +
                          ", not a boolean; stored as 1");
        PlayerPrefs::SetInt(key, 1);
        return 1;
    }
    // The store is written at once here, not posted to the next frame as GetConfigValue does.
    PlayerPrefs::SetInt(key, *flag ? 1 : 0);
    return *flag ? 1 : 0;
}

}  // namespace

std::string RemoteConfigController::GetConfigValue(bool isSuccess, std::string_view key,
                                                   std::string_view defaultValue) {
    // After a successful fetch only the service is asked; the stored copy is not consulted even
    // when the service has no text for the key. After a failed one the store answers and nothing
    // is written back.
    std::string value = isSuccess ? FirebaseServices::RemoteConfig().GetValue(key).StringValue()
                                  : PlayerPrefs::GetString(key, defaultValue);
    // An empty text counts as absent in both cases. With defaultValue "20" an empty remote text
    // yields "20", and after a successful fetch that default is also what gets stored.
    if (value.empty()) value = std::string(defaultValue);
    // The posted lambda owns copies of the key and the value, because `key` is only a view and may
    // be gone by the time the write runs.
    if (isSuccess) {
        // Written at the next frame, as the service's answers are.
        engine::Engine::Get().Post(
            [k = std::string(key), value] { PlayerPrefs::SetString(k, value); });
    }
    return value;
}

void RemoteConfigController::TryParseIntData(bool isSuccess, std::string_view key,
                                             std::string_view defaultText,
                                             const std::function<void(int)>& onComplete) {
    std::string text = GetConfigValue(isSuccess, key, defaultText);
    // onComplete runs before this method returns, which is why UpdateGameKeys can pass lambdas
    // that capture its locals by reference.
    if (auto value = ParseInt(text)) {
        if (onComplete) onComplete(*value);
    } else {
        WarnKept(key, text, "a whole number");
    }
}

void RemoteConfigController::TryParseFloatData(bool isSuccess, std::string_view key,
                                               std::string_view defaultText,
                                               const std::function<void(float)>& onComplete) {
    std::string text = GetConfigValue(isSuccess, key, defaultText);
    if (auto value = ParseFloat(text)) {
        if (onComplete) onComplete(*value);
    } else {
        WarnKept(key, text, "a number");
    }
}

// A failed fetch does not stop the update: it is reported as an event, and UpdateGameKeys and
// UpdateLevelEvents then work from the stored copies. The service's values are logged first, cut
// short, so the log shows what the steps below had to work with.
void RemoteConfigController::UpdateData(bool isSuccess) {
    if (!isSuccess) LogEvent("remote_config_failed");
    for (const auto& [key, value] : FirebaseServices::RemoteConfig().AllValues()) {
        Debug::Log(key + ": " + engine::ShortPrefix(value.StringValue(), 200));
    }
    UpdateGameKeys(isSuccess);
    UpdateStoredFlags();
    UpdateLevelEvents(isSuccess);
}

// The numeric keys pass the current field as their default text, so a key with no value anywhere
// leaves the field as it was: 20 becomes "20", parses back to 20 and is assigned again. A text
// that does not parse never reaches the lambda, with the same outcome.
void RemoteConfigController::UpdateGameKeys(bool isSuccess) {
    RemoteConfigData& data = remoteConfigData;
    auto text = [](int value) { return std::to_string(value); };
    TryParseIntData(isSuccess, "inter_frequency", text(data.interTimestep),
                    [&](int v) { data.interTimestep = v; });
    TryParseIntData(isSuccess, "inter_video_frequency", text(data.interVideoTimestep),
                    [&](int v) { data.interVideoTimestep = v; });
    TryParseIntData(isSuccess, "first_time_show_inter_second", text(data.interFirstShowSecond),
                    [&](int v) { data.interFirstShowSecond = v; });
    // The default is a fixed "0", not the current value, so a missing key switches the flag off.
    // Only 1 switches it on; 0, 2 and -1 all mean off.
    TryParseIntData(isSuccess, "is_enable_localize", "0",
                    [&](int v) { isEnableLocalize = v == 1; });
    // Tells that the fetch succeeded; it is sent whether or not the keys around it parse.
    if (isSuccess) LogEvent("remote_config_success");
    TryParseIntData(isSuccess, "inter_openappad_frequency", text(data.interOpenAppAdTimestep),
                    [&](int v) { data.interOpenAppAdTimestep = v; });
    TryParseIntData(isSuccess, "enable_tab_ad", data.tabAdEnable ? "1" : "0",
                    [&](int v) { data.tabAdEnable = v == 1; });
    TryParseIntData(isSuccess, "level_start_tab_inter", text(data.levelStartTabInter),
                    [&](int v) { data.levelStartTabInter = v; });
    TryParseIntData(isSuccess, "level_start_show_inter", text(data.interFirstShowLevel),
                    [&](int v) { data.interFirstShowLevel = v; });
    TryParseIntData(isSuccess, "enable_india_for_random", "0",
                    [&](int v) { enableIndiaForRandom = v == 1; });
}

void RemoteConfigController::UpdateStoredFlags() {
    // Read from the service whatever the fetch did: it answers with the last
    // activated configuration, or the empty text for a key it never had.
    IsEnabledNativeHome = ReadFlag("native_home") == 1;
    IsEnabledNativeNewMatch = ReadFlag("native_new_match") == 1;
    IsEnabledNativeResult = ReadFlag("native_result") == 1;
    IsEnabledNativeReward = ReadFlag("native_reward") == 1;
    IsEnabledCollapsibleBanner = ReadFlag("collapsible_banner") == 1;

    const char* intervalKey = "interval_show_collapsible_banner";
    auto interval = FirebaseServices::RemoteConfig().GetValue(intervalKey);
    // A whole number such as 15 is stored as 15.0f and anything else as the default interval, so
    // the key holds a float after either branch.
    if (auto seconds = interval.TryLong()) {
        PlayerPrefs::SetFloat(intervalKey, static_cast<float>(*seconds));
    } else {
        // The empty text of a never-fetched key is expected; anything else is worth a line.
        if (!interval.StringValue().empty()) {
            Debug::LogWarning("Remote value " + Quoted(intervalKey) + " is " +
                              Quoted(interval.StringValue()) +
                              ", not a whole number of seconds; stored as 10");
        }
        PlayerPrefs::SetFloat(intervalKey, DEFAULT_COLLAPSIBLE_INTERVAL);
    }

    for (const char* key :
         {"show_collapsible_banner_home_scene", "show_collapsible_banner_decor_scene",
          "show_collapsible_banner_model_scene",
          "show_collapsible_banner_start_makeup_character_scene",
          "show_collapsible_banner_complete_makeup_character_scene",
          "show_collapsible_banner_after_show_popup_win"}) {
        // Called for its write to the store alone: no field mirrors these flags, so the result is
        // dropped.
        ReadFlag(key);
    }
}

void RemoteConfigController::UpdateLevelEvents(bool isSuccess) {
    const char* key = "level_event_config";
    // The list in force, as JSON, is the default. When the key has no value, that same list is
    // what gets parsed and, after a successful fetch, stored.
    std::string text = GetConfigValue(isSuccess, key, randomEventConfig.ToJson());
    Debug::Log(std::string(key) + ": " + engine::ShortPrefix(text, 200));
    if (text.empty()) return;
    std::string why;
    // Parsed into a separate object first, so a bad text leaves randomEventConfig whole, and `why`
    // carries the parser's reason into the warning.
    if (auto parsed = RandomEventConfigData::Parse(text, &why)) {
        randomEventConfig = std::move(*parsed);
    } else {
        Debug::LogWarning("Remote value " + Quoted(key) + " is not a level-event list (" + why +
                          "); the random topics stay as they were");
    }
}
