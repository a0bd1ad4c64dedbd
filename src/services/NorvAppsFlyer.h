// NorvAppsFlyer: the plug-in set's wrapper for a further attribution service
// that this game does not use. Every call is accepted and sends nothing, so
// callers may call it freely.
#pragma once

#include <map>
#include <string>
#include <string_view>

class NorvAppsFlyer {
public:
    void LogRevenue(std::string_view /*network*/, std::string_view /*adType*/, double /*value*/,
                    std::string_view /*currencyCode*/) {}
    void LogEvent(std::string_view /*eventName*/) {}
    void LogEvent(std::string_view /*eventName*/,
                  const std::map<std::string, std::string>& /*params*/) {}
    void ValidateAndSendInAppPurchase(std::string_view /*productId*/, std::string_view /*price*/,
                                      std::string_view /*currency*/,
                                      std::string_view /*transactionId*/) {}
    void ValidateAndSendInAppPurchase(std::string_view /*productId*/, std::string_view /*price*/,
                                      std::string_view /*currency*/,
                                      std::string_view /*transactionId*/,
                                      std::string_view /*receipt*/) {}
};
