/*
 * Turns the networks' per-type order and weight into a sorted candidate list, then chooses one
 * candidate that reports an ad ready. BuildList returns pointers into the caller's vector, so a
 * list holds only while that vector is neither resized nor destroyed, and it must be rebuilt after
 * the settings change. Pick sends the list to UsePercent in percent mode and to UseOrder in any
 * other mode.
 */
#include "services/ads/AdNetworkPicker.h"

#include <algorithm>

// A network with no settings for the type reads as 0, which BuildList takes as not serving it.
int AdNetworkPicker::OrderOf(const Advertiser& advertiser, SupportedAdTypes type) {
    const AdTypeSettings* settings = advertiser.mediationSettings.ForType(type);
    return settings ? settings->orderAndroid : 0;
}

int AdNetworkPicker::WeightOf(const Advertiser& advertiser, SupportedAdTypes type) {
    const AdTypeSettings* settings = advertiser.mediationSettings.ForType(type);
    return settings ? settings->weightAndroid : 0;
}

std::vector<Advertiser*> AdNetworkPicker::BuildList(std::vector<Advertiser>& all,
                                                    SupportedAdTypes type,
                                                    SupportedMediation mode) {
    const bool byOrder = mode != SupportedMediation::PercentMediation;
    std::vector<Advertiser*> list;
    for (Advertiser& advertiser : all) {
        if (!advertiser.advertiserScript) continue;
        const int key = byOrder ? OrderOf(advertiser, type) : WeightOf(advertiser, type);
        if (key != 0) list.push_back(&advertiser);
    }
    if (byOrder) {
        std::stable_sort(list.begin(), list.end(), [type](Advertiser* a, Advertiser* b) {
            return OrderOf(*a, type) < OrderOf(*b, type);
        });
    } else {
        std::stable_sort(list.begin(), list.end(), [type](Advertiser* a, Advertiser* b) {
            return WeightOf(*a, type) > WeightOf(*b, type);
        });
    }
    return list;
}

Advertiser* AdNetworkPicker::Pick(const std::vector<Advertiser*>& list, SupportedAdTypes type,
                                  SupportedMediation mode, const IsReady& isReady,
                                  const Draw& draw) {
    return mode == SupportedMediation::PercentMediation ? UsePercent(list, type, isReady, draw)
                                                        : UseOrder(list, isReady);
}

Advertiser* AdNetworkPicker::UseOrder(const std::vector<Advertiser*>& list,
                                      const IsReady& isReady) {
    for (Advertiser* advertiser : list) {
        if (advertiser && advertiser->advertiserScript && isReady(*advertiser->advertiserScript))
            return advertiser;
    }
    return nullptr;
}

Advertiser* AdNetworkPicker::UsePercent(const std::vector<Advertiser*>& list, SupportedAdTypes type,
                                        const IsReady& isReady, const Draw& draw) {
    // Each ready network is stored with the running total up to and including it, so it owns the
    // draws from the previous total up to its own minus one. Weights 70 and 30 give totals 70 and
    // 100: a draw of 69 picks the first, 70 the second.
    std::vector<std::pair<Advertiser*, long long>> totals;
    long long total = 0;
    for (Advertiser* advertiser : list) {
        if (!advertiser || !advertiser->advertiserScript || !isReady(*advertiser->advertiserScript))
            continue;
        // A negative weight would make the running totals fall; it takes no share.
        total += std::max(0, WeightOf(*advertiser, type));
        totals.emplace_back(advertiser, total);
    }
    if (totals.empty()) return nullptr;
    const int capped = static_cast<int>(std::min<long long>(total, 0x7fffffff));
    // When no ready network has a positive weight nothing is drawn, and since no running total
    // exceeds 0 the result is null.
    const long long r = capped > 0 && draw ? draw(capped) : 0;
    for (const auto& [advertiser, running] : totals) {
        if (running > r) return advertiser;
    }
    return nullptr;
}
