// AdOrder: a remote ad-order document ("ads_order", "ads_order_max"): the
// mediation mode of each ad type and replacement order and weight settings
// for the networks it names. Absent members keep their zero value.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "services/ads/MediationSettings.h"

struct AdOrder {
    SupportedMediation bannerMediation = SupportedMediation::OrderMediation;
    SupportedMediation interstitialMediation = SupportedMediation::OrderMediation;
    SupportedMediation rewardedMediation = SupportedMediation::OrderMediation;
    SupportedMediation appOpenMediation = SupportedMediation::OrderMediation;
    SupportedMediation nativeMediation = SupportedMediation::OrderMediation;
    SupportedMediation mrecMediation = SupportedMediation::OrderMediation;
    std::vector<MediationSettings> advertisers;

    // None when the text is not a JSON object.
    static std::optional<AdOrder> Parse(std::string_view text);

    template <class V>
    void Fields(V& v) {
        v("bannerMediation", bannerMediation);
        v("interstitialMediation", interstitialMediation);
        v("rewardedMediation", rewardedMediation);
        v("appOpenMediation", appOpenMediation);
        v("nativeMediation", nativeMediation);
        v("mrecMediation", mrecMediation);
        v("advertisers", advertisers);
    }
};
