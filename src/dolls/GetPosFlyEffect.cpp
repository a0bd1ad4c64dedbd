/*
 * Maps a slot number to the anchor children the wear effect flies to, with one case list for
 * single anchors, one for the earring pair, and an empty result for the rest.
 */
#include "dolls/GetPosFlyEffect.h"

#include "dolls/DollItemType.h"

std::vector<int> GetPosFlyEffect::IdChild(int idItem, int /*idSpriteItem*/) {
    switch (static_cast<DollItemType>(idItem)) {
        case DollItemType::eye:
        case DollItemType::hair:
        case DollItemType::bracelet:
        case DollItemType::neckbow:
        case DollItemType::hat:
        case DollItemType::glass:
        case DollItemType::shoe:
        case DollItemType::dress:
        case DollItemType::bag:
        case DollItemType::skirtbikini:
            return {0};
        case DollItemType::earring:
            return {0, 1};
        default:
            // Skin and makeup change in place; unknown slots have no layer.
            return {};
    }
}
