// NorvAdjust: the plug-in set's attribution wrapper, a kept single instance
// placed in the first scene. It reports ad revenue for every paid ad event,
// and sends a named event only when an event token is configured for it;
// errors from the attribution service are swallowed. Its values are authored
// by whoever places it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Singleton.h"
#include "services/CustomAdjustEvent.h"

class NorvAdjust : public engine::SingleInstance<NorvAdjust> {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    bool EnableAdjust = true;
    bool enableDebug = false;
    std::vector<CustomAdjustEvent> CustomAdjustEvents;
    std::string adjustCSV;  // the authored token table as text; not read by code

    void Awake() override;

    // The token of the first entry for this event name.
    std::optional<std::string> GetToken(std::string_view eventName) const;
    void LogEvent(std::string_view eventName, std::string_view param, std::string_view value);
    void LogEvent(std::string_view eventName, const Params& params);
    // `adType` is the ad type's name ("Banner", "Interstitial", "Rewarded", "AppOpen").
    void LogRevenue(std::string_view network, std::string_view monetizationNetwork,
                    std::string_view adType, double value, std::string_view currencyCode,
                    std::string_view adUnit);

    // The attribution source for an ad network's name.
    static const char* RevenueSource(std::string_view network);

private:
    void DebugLog(std::string_view text) const;
};
