/*
 * Loads the doll catalogue and resolves character ids to entries inside it; the returned pointers
 * are borrowed and last only as long as the catalogue.
 */
#include "dolls/premium/PremiumDollCatalogue.h"

#include "resources/Resources.h"

std::shared_ptr<const PremiumDollCatalogue> PremiumDollCatalogue::Load() {
    if (auto loaded = engine::Resources::Load<PremiumDollCatalogue>(PATH)) return loaded;
    // Spares callers a null check.
    return std::make_shared<const PremiumDollCatalogue>();
}

const PremiumDollScriptable* PremiumDollCatalogue::Find(int characterId) const {
    for (const auto& doll : premiumDolls) {
        // The first match wins if an id occurs twice.
        if (doll.characterId == characterId) return &doll;
    }
    return nullptr;
}

std::vector<const PremiumDollScriptable*> PremiumDollCatalogue::List(
    const std::vector<int>& ids) const {
    std::vector<const PremiumDollScriptable*> out;
    for (int id : ids) {
        // Repeated ids are kept, but unknown ones shorten the result, so its positions may differ
        // from those in ids.
        if (const PremiumDollScriptable* doll = Find(id)) out.push_back(doll);
    }
    return out;
}
