// PremiumDollCatalogue: every premium doll, and which of them the wardrobe
// lists (in cell order), which the sign-in cycles give (one per cycle, in
// order) and which the random gift may offer. Authored in Config/PremiumDolls
// (written by tools/premium_dolls).
#pragma once

#include <memory>
#include <vector>

#include "dolls/premium/PremiumDollScriptable.h"

struct PremiumDollCatalogue {
    static constexpr const char* PATH = "Config/PremiumDolls";

    std::vector<PremiumDollScriptable> premiumDolls;
    std::vector<int> wardrobeCells;
    std::vector<int> signinCycle;
    std::vector<int> giftDolls;

    template <class V>
    void Fields(V& v) {
        v("premiumDolls", premiumDolls);
        v("wardrobeCells", wardrobeCells);
        v("signinCycle", signinCycle);
        v("giftDolls", giftDolls);
    }

    // The authored catalogue; an empty one when the file is missing.
    static std::shared_ptr<const PremiumDollCatalogue> Load();

    const PremiumDollScriptable* Find(int characterId) const;
    // The dolls of `ids` in that order; ids with no doll are left out.
    std::vector<const PremiumDollScriptable*> List(const std::vector<int>& ids) const;
};
