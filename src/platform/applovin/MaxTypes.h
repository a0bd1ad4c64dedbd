// MaxTypes: the plain data the AppLovin MAX SDK hands to the game's adapter
// — ad formats, error codes and their names, error and ad information
// (revenue in US dollars with its precision text), rewards, the SDK's
// configuration and ad-view positions. No behaviour lives here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::applovin {

enum class MaxAdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };

constexpr int MAX_AD_FORMATS = 5;

// "banner", "mrec", "interstitial", "rewarded", "app_open".
const char* MaxAdFormatName(MaxAdFormat format);
std::optional<MaxAdFormat> ParseMaxAdFormat(std::string_view name);
bool IsFullScreen(MaxAdFormat format);

namespace MaxErrorCode {
constexpr int NO_FILL = 204;
constexpr int UNSPECIFIED = -1;
constexpr int FULLSCREEN_AD_ALREADY_SHOWING = -23;
constexpr int FULLSCREEN_AD_NOT_READY = -24;
constexpr int NETWORK_ERROR = -1000;
constexpr int NETWORK_TIMEOUT = -1001;
constexpr int NO_NETWORK = -1009;
constexpr int ALL_NETWORKS_FAILED = -5001;
constexpr int INVALID_AD_UNIT_ID = -5603;
}  // namespace MaxErrorCode

// The code's name as the adapter reports it ("NoFill"); "Unspecified" for
// a code the SDK does not know.
const char* MaxErrorCodeName(int code);
const char* MaxErrorMessage(int code);

struct MaxErrorInfo {
    int code = MaxErrorCode::UNSPECIFIED;
    std::string message;
    int mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    std::string adLoadFailureInfo;
};

struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    double revenue = 0.0;  // US dollars; 0 when unknown
    // "exact", "estimated", "publisher_defined", "undefined" or empty.
    std::string revenuePrecision;
};

struct MaxReward {
    std::string label;
    int amount = 0;
};

struct MaxSdkConfiguration {
    std::string countryCode;
    bool isTestModeEnabled = true;
};

enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

const char* AdViewPositionName(AdViewPosition position);

}  // namespace engine::applovin
