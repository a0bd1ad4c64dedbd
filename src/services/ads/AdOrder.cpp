/*
 * Reads an ad-order document through FromJson, giving nullopt when that fails.
 */
#include "services/ads/AdOrder.h"

#include "json/RecordJson.h"

std::optional<AdOrder> AdOrder::Parse(std::string_view text) {
    AdOrder order;
    if (!engine::FromJson(text, order, "ads_order")) return std::nullopt;
    return order;
}
