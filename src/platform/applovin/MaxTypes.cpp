/*
 * Translates MAX's formats, error codes and positions to text, and format names back again.
 * Formats and codes are looked up by scanning small constant tables, and one format table serves
 * both directions, so a written name parses back to its format. The strings returned are literals:
 * callers do not free them, and they stay valid throughout.
 */
#include "applovin/MaxTypes.h"

namespace engine::applovin {

namespace {

struct FormatName {
    MaxAdFormat format;
    const char* name;
};

// These names are also what settings and driver requests use. A format without a row here would be
// written as "unknown" and could not be parsed.
constexpr FormatName FORMATS[] = {
    {MaxAdFormat::Banner, "banner"},
    {MaxAdFormat::MRec, "mrec"},
    {MaxAdFormat::Interstitial, "interstitial"},
    {MaxAdFormat::Rewarded, "rewarded"},
    {MaxAdFormat::AppOpen, "app_open"},
};

struct CodeText {
    int code;
    const char* name;
    const char* message;
};

// The second row must stay UNSPECIFIED, because Find falls back to it by index.
constexpr CodeText CODES[] = {
    {MaxErrorCode::NO_FILL, "NoFill", "No fill"},
    {MaxErrorCode::UNSPECIFIED, "Unspecified", "Unspecified error"},
    {MaxErrorCode::FULLSCREEN_AD_ALREADY_SHOWING, "FullscreenAdAlreadyShowing",
     "A full-screen ad is already showing"},
    {MaxErrorCode::FULLSCREEN_AD_NOT_READY, "FullscreenAdNotReady", "The ad is not ready"},
    {MaxErrorCode::NETWORK_ERROR, "NetworkError", "Network error"},
    {MaxErrorCode::NETWORK_TIMEOUT, "NetworkTimeout", "Network timeout"},
    {MaxErrorCode::NO_NETWORK, "NoNetwork", "No network"},
    {MaxErrorCode::ALL_NETWORKS_FAILED, "AdLoadFailed", "Every network failed to load an ad"},
    {MaxErrorCode::INVALID_AD_UNIT_ID, "InvalidAdUnitId", "Invalid ad unit id"},
};

// Any number can arrive, since a unit's settings may force one. A code without a row gets the name
// "Unspecified" and its message, while the caller keeps the number itself.
const CodeText& Find(int code) {
    for (const auto& c : CODES) {
        if (c.code == code) return c;
    }
    return CODES[1];
}

}  // namespace

const char* MaxAdFormatName(MaxAdFormat format) {
    for (const auto& f : FORMATS) {
        if (f.format == format) return f.name;
    }
    return "unknown";
}

// The match is exact, case included: "mrec" gives MRec, "MREC" gives nothing.
std::optional<MaxAdFormat> ParseMaxAdFormat(std::string_view name) {
    for (const auto& f : FORMATS) {
        if (name == f.name) return f.format;
    }
    return std::nullopt;
}

// Names the full-screen formats one by one, so a format added to the enum counts as an ad view
// until it is listed here.
bool IsFullScreen(MaxAdFormat format) {
    return format == MaxAdFormat::Interstitial || format == MaxAdFormat::Rewarded ||
           format == MaxAdFormat::AppOpen;
}

const char* MaxErrorCodeName(int code) {
    return Find(code).name;
}

const char* MaxErrorMessage(int code) {
    return Find(code).message;
}

const char* AdViewPositionName(AdViewPosition position) {
    // Without a default case, compilers can warn about a position that has no name. The return
    // after the switch covers values outside the enum.
    switch (position) {
        case AdViewPosition::TopLeft:
            return "top_left";
        case AdViewPosition::TopCenter:
            return "top_center";
        case AdViewPosition::TopRight:
            return "top_right";
        case AdViewPosition::Centered:
            return "centered";
        case AdViewPosition::CenterLeft:
            return "center_left";
        case AdViewPosition::CenterRight:
            return "center_right";
        case AdViewPosition::BottomLeft:
            return "bottom_left";
        case AdViewPosition::BottomCenter:
            return "bottom_center";
        case AdViewPosition::BottomRight:
            return "bottom_right";
    }
    return "bottom_center";
}

}  // namespace engine::applovin
