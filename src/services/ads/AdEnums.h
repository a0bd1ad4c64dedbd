// AdEnums: the ad layer's enumerations, with the values that settings,
// ad-order documents and the store hold, and the member names that events
// pass as text ("Admob", "Interstitial", …).
#pragma once

#include <string>

enum class SupportedAdTypes {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    Rewarded = 3,
    AppOpen = 4,
    Native = 5,
    MREC = 6
};

enum class SupportedAdvertisers {
    Admob = 0,
    Vungle = 1,
    AdColony = 2,
    Chartboost = 3,
    EngineAds = 4,
    Heyzap = 5,
    AppLovin = 6,
    Facebook = 7,
    MoPub = 8,
    IronSource = 9
};
constexpr int SUPPORTED_ADVERTISER_COUNT = 10;

enum class SupportedMediation { OrderMediation = 0, PercentMediation = 1 };
enum class BannerPosition { TOP = 0, BOTTOM = 1 };
enum class BannerType { Banner = 0, SmartBanner = 1, Adaptive = 2 };
enum class UserConsent { Unset = 0, Accept = 1, Deny = 2 };
enum class ConnectionResult { Working = 0, NetworkCardDisabled = 1, CannotReachInternet = 2 };

// Member names; a value outside the enumeration gives its number as text.
std::string ToString(SupportedAdTypes value);
std::string ToString(SupportedAdvertisers value);
std::string ToString(SupportedMediation value);
std::string ToString(UserConsent value);
std::string ToString(ConnectionResult value);
