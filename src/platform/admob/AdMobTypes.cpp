/*
 * Turns the AdMob enums and codes into text, and formats back from it, through one table that both
 * directions search. Errors and response info are written out as JSON-like strings, the error's
 * text embedding that of its response info. It also works out the adaptive banner's size.
 */
#include "admob/AdMobTypes.h"

#include <algorithm>

namespace engine::admob {

namespace {

struct FormatName {
    AdFormat format;
    const char* name;
};

constexpr FormatName FORMATS[] = {
    {AdFormat::Banner, "banner"},     {AdFormat::Interstitial, "interstitial"},
    {AdFormat::Rewarded, "rewarded"}, {AdFormat::AppOpen, "app_open"},
    {AdFormat::Native, "native"},
};

}  // namespace

const char* AdFormatName(AdFormat format) {
    for (const auto& f : FORMATS) {
        if (f.format == format) return f.name;
    }
    // A value outside the table; ParseAdFormat gives nothing for this word, so it doesn't convert
    // back.
    return "unknown";
}

std::optional<AdFormat> ParseAdFormat(std::string_view name) {
    for (const auto& f : FORMATS) {
        if (name == f.name) return f.format;
    }
    return std::nullopt;
}

const char* LoadErrorMessage(int code) {
    switch (code) {
        case LoadErrorCode::INTERNAL_ERROR:
            return "Internal error";
        case LoadErrorCode::INVALID_REQUEST:
            return "Invalid request";
        case LoadErrorCode::NETWORK_ERROR:
            return "Network error";
        case LoadErrorCode::NO_FILL:
            return "No fill";
        case LoadErrorCode::APP_ID_MISSING:
            return "App ID missing";
        case LoadErrorCode::MEDIATION_NO_FILL:
            return "Mediation no fill";
        default:
            // A unit's forced error code can be any integer, so one not listed, such as 5, still
            // gets a text.
            return "Error";
    }
}

std::string ResponseInfo::ToString() const {
    return "{ \"Response ID\": \"" + responseId + "\", \"Loaded Adapter Response\": \"" +
           loadedAdSourceName + "\", \"Mediation Adapter Class Name\": \"" +
           mediationAdapterClassName + "\" }";
}

std::string AdError::ToString() const {
    return "{ \"Code\": " + std::to_string(code) + ", \"Message\": \"" + message +
           "\", \"Domain\": \"" + domain + "\", \"Response Info\": " + responseInfo.ToString() +
           " }";
}

AdSize AdSize::Adaptive(int width) {
    // Anchored adaptive banners keep roughly the 320 x 50 proportion, within
    // the network's 50..90 dp height range.
    int w = std::clamp(width, 1, 10000);
    // Integer division drops the fraction: 360 wide gives 18000 / 320 = 56. Widths up to 326 stay
    // at 50 and those from 576 at 90. Clamping the width first keeps the product at 500,000 or
    // less.
    int height = std::clamp(w * 50 / 320, 50, 90);
    return {Kind::Adaptive, w, height};
}

const char* AdPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "top";
        case AdPosition::Bottom:
            return "bottom";
        case AdPosition::Center:
            return "center";
    }
    // Reached only by a value that is none of the enumerators.
    return "bottom";
}

}  // namespace engine::admob
