/*
 * Passes events and ad revenue to the attribution service while EnableAdjust is on. An event name
 * is first turned into its token by GetToken, and an event without one ends as a debug line.
 * Revenue needs no token and carries a source name picked from the network. A standard exception
 * from the service is caught here, so a failed report does not interrupt the caller.
 */
#include "services/NorvAdjust.h"

#include <exception>

#include "adjust/Attribution.h"
#include "log/Debug.h"

void NorvAdjust::Awake() {
    ClaimInstance(true);
}

void NorvAdjust::DebugLog(std::string_view text) const {
    if (enableDebug)
        engine::Debug::Log("[<color=orange>Adjust</color>] <color=yellow>" + std::string(text) +
                           "</color>");
}

// Names match exactly, case included. An entry whose token is empty still counts as found.
std::optional<std::string> NorvAdjust::GetToken(std::string_view eventName) const {
    for (const auto& entry : CustomAdjustEvents) {
        if (entry.eventName == eventName) return entry.token;
    }
    return std::nullopt;
}

void NorvAdjust::LogEvent(std::string_view eventName, std::string_view param,
                          std::string_view value) {
    LogEvent(eventName, Params{{std::string(param), std::string(value)}});
}

void NorvAdjust::LogEvent(std::string_view eventName, const Params& params) {
    if (!EnableAdjust) return;
    auto token = GetToken(eventName);
    if (!token) {
        DebugLog(eventName);
        return;
    }
    DebugLog(std::string(eventName) + " : " + *token);
    try {
        engine::adjust::Attribution::Service().TrackEvent({*token, params});
    } catch (const std::exception& error) {
        DebugLog(std::string("event not sent: ") + error.what());
    }
}

// The comparison is exact: "AppLovin" gives applovin_max_sdk, while "Applovin" would fall through
// to admob_sdk.
const char* NorvAdjust::RevenueSource(std::string_view network) {
    if (network == "AppLovin") return "applovin_max_sdk";
    if (network == "IronSource") return "ironsource_sdk";
    return "admob_sdk";  // "Admob" and every network not listed
}

void NorvAdjust::LogRevenue(std::string_view network, std::string_view monetizationNetwork,
                            std::string_view adType, double value, std::string_view currencyCode,
                            std::string_view adUnit) {
    if (!EnableAdjust) return;
    // The network argument only picks the source. The record's own network is the monetization
    // network, and the ad type travels as the placement.
    engine::adjust::AdRevenue revenue;
    revenue.source = RevenueSource(network);
    revenue.revenue = value;
    revenue.currency = std::string(currencyCode);
    revenue.network = std::string(monetizationNetwork);
    revenue.unit = std::string(adUnit);
    revenue.placement = std::string(adType);
    try {
        engine::adjust::Attribution::Service().TrackAdRevenue(revenue);
    } catch (const std::exception& error) {
        DebugLog(std::string("ad revenue not sent: ") + error.what());
    }
    DebugLog("LogRevenue " + revenue.source);
}
