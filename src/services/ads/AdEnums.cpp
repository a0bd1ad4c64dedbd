/*
 * Turns the ad layer's enumeration values into the names that go out as text. Each ToString
 * overload holds a table indexed by the enumerator's number and NameOf does the bounded lookup, so
 * a table must follow the order of its enumeration in AdEnums.h, without gaps.
 */
#include "services/ads/AdEnums.h"

#include <array>

namespace {

template <std::size_t N>
std::string NameOf(const std::array<const char*, N>& names, int value) {
    // The sign is tested before the cast to size_t, where -1 would turn into a huge index. With
    // the 7 names of SupportedAdTypes, 6 gives "MREC" and 7 gives "7".
    if (value < 0 || static_cast<std::size_t>(value) >= N) return std::to_string(value);
    return names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string ToString(SupportedAdTypes value) {
    static constexpr std::array<const char*, 7> names{
        "None", "Banner", "Interstitial", "Rewarded", "AppOpen", "Native", "MREC"};
    return NameOf(names, static_cast<int>(value));
}

std::string ToString(SupportedAdvertisers value) {
    static constexpr std::array<const char*, 10> names{
        "Admob",  "Vungle",   "AdColony", "Chartboost", "EngineAds",
        "Heyzap", "AppLovin", "Facebook", "MoPub",      "IronSource"};
    return NameOf(names, static_cast<int>(value));
}

std::string ToString(SupportedMediation value) {
    static constexpr std::array<const char*, 2> names{"OrderMediation", "PercentMediation"};
    return NameOf(names, static_cast<int>(value));
}

std::string ToString(UserConsent value) {
    static constexpr std::array<const char*, 3> names{"Unset", "Accept", "Deny"};
    return NameOf(names, static_cast<int>(value));
}

std::string ToString(ConnectionResult value) {
    static constexpr std::array<const char*, 3> names{"Working", "NetworkCardDisabled",
                                                      "CannotReachInternet"};
    return NameOf(names, static_cast<int>(value));
}
