// AdNetworkPicker: builds the per-type lists of networks and picks one when
// an ad is wanted — the first ready network in order mode, or a weighted draw
// among the ready ones in percent mode (networks without an ad take no share).
#pragma once

#include <functional>
#include <vector>

#include "services/ads/Advertiser.h"

class AdNetworkPicker {
public:
    using IsReady = std::function<bool(ICustomAds&)>;
    // Draws r in [0, total); total > 0.
    using Draw = std::function<int(int total)>;

    // The networks that serve `type` in `mode`, sorted (stable): ascending by
    // order, or descending by weight.
    static std::vector<Advertiser*> BuildList(std::vector<Advertiser>& all, SupportedAdTypes type,
                                              SupportedMediation mode);

    static Advertiser* Pick(const std::vector<Advertiser*>& list, SupportedAdTypes type,
                            SupportedMediation mode, const IsReady& isReady, const Draw& draw);
    static Advertiser* UseOrder(const std::vector<Advertiser*>& list, const IsReady& isReady);
    static Advertiser* UsePercent(const std::vector<Advertiser*>& list, SupportedAdTypes type,
                                  const IsReady& isReady, const Draw& draw);

    static int OrderOf(const Advertiser& advertiser, SupportedAdTypes type);
    static int WeightOf(const Advertiser& advertiser, SupportedAdTypes type);
};
