// MaxAdEvents: the notifications of one ad format, by unit id. Full-screen
// formats send the whole set (the reward only for rewarded ads); banners
// and MRECs send the ad-view set. They run on the main thread at a frame
// boundary.
#pragma once

#include <string>

#include "applovin/MaxEvent.h"
#include "applovin/MaxTypes.h"

namespace engine::applovin {

struct FullScreenAdEvents {
    MaxEvent<std::string, MaxAdInfo> OnAdLoaded;
    MaxEvent<std::string, MaxErrorInfo> OnAdLoadFailed;
    MaxEvent<std::string, MaxAdInfo> OnAdDisplayed;
    MaxEvent<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailed;
    MaxEvent<std::string, MaxAdInfo> OnAdClicked;
    MaxEvent<std::string, MaxAdInfo> OnAdRevenuePaid;
    MaxEvent<std::string, MaxAdInfo> OnAdHidden;
    MaxEvent<std::string, MaxReward, MaxAdInfo> OnAdReceivedReward;
};

struct AdViewEvents {
    MaxEvent<std::string, MaxAdInfo> OnAdLoaded;
    MaxEvent<std::string, MaxErrorInfo> OnAdLoadFailed;
    MaxEvent<std::string, MaxAdInfo> OnAdClicked;
    MaxEvent<std::string, MaxAdInfo> OnAdRevenuePaid;
};

}  // namespace engine::applovin
