// AdMobTypes: the plain data the AdMob SDK hands to the game's adapter —
// ad formats, requests with their extras, load and show errors with the
// network's codes, response info, paid-event values in micro-units and
// rewards. No behaviour lives here.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::admob {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Native };

// "banner", "interstitial", "rewarded", "app_open", "native".
const char* AdFormatName(AdFormat format);
std::optional<AdFormat> ParseAdFormat(std::string_view name);

// Load error codes (the Android SDK's).
namespace LoadErrorCode {
constexpr int INTERNAL_ERROR = 0;
constexpr int INVALID_REQUEST = 1;
constexpr int NETWORK_ERROR = 2;
constexpr int NO_FILL = 3;
constexpr int APP_ID_MISSING = 8;
constexpr int MEDIATION_NO_FILL = 9;
}  // namespace LoadErrorCode

// Codes of a full-screen ad that failed to show.
namespace ShowErrorCode {
constexpr int INTERNAL_ERROR = 0;
constexpr int AD_REUSED = 1;
constexpr int NOT_READY = 2;
constexpr int APP_NOT_FOREGROUND = 3;
}  // namespace ShowErrorCode

// The domain every error of the SDK carries.
constexpr const char* ERROR_DOMAIN = "com.google.android.gms.ads";

// Which ad source served a request (empty for a request that failed).
struct ResponseInfo {
    std::string responseId;
    std::string loadedAdSourceName;
    std::string mediationAdapterClassName;

    std::string ToString() const;
};

// A load error, or a full-screen ad's failure to show.
struct AdError {
    int code = LoadErrorCode::INTERNAL_ERROR;
    std::string domain = ERROR_DOMAIN;
    std::string message;
    ResponseInfo responseInfo;

    std::string ToString() const;
};

// The text of a load error code ("No fill").
const char* LoadErrorMessage(int code);

enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

// A paid event: 1,000,000 micros are one unit of `currencyCode` (ISO 4217).
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    PrecisionType precision = PrecisionType::Unknown;
};

struct Reward {
    std::string type;
    int amount = 0;
};

// Text pairs sent with a request ("npa", "rdp", "collapsible", …).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct AdSize {
    enum class Kind { Banner, SmartBanner, Adaptive, MediumRectangle };
    Kind kind = Kind::Banner;
    int width = 320;
    int height = 50;

    static AdSize Banner() { return {Kind::Banner, 320, 50}; }
    static AdSize SmartBanner() { return {Kind::SmartBanner, -1, -2}; }
    // The anchored adaptive size for a full-width banner of `width` dp.
    static AdSize Adaptive(int width);
    static AdSize MediumRectangle() { return {Kind::MediumRectangle, 300, 250}; }
};

enum class AdPosition { Top, Bottom, Center };

const char* AdPositionName(AdPosition position);

// Applies to every later request. Tags: -1 unspecified, 0 false, 1 true.
struct RequestConfiguration {
    std::string maxAdContentRating;  // "G", "PG", "T", "MA" or empty (unspecified)
    int tagForChildDirectedTreatment = -1;
    int tagForUnderAgeOfConsent = -1;
    std::vector<std::string> testDeviceIds;
};

// One mediation adapter's state after initialisation.
struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

struct InitializationStatus {
    std::vector<AdapterStatus> adapters;
};

}  // namespace engine::admob
