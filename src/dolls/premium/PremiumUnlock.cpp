/*
 * Decides whether a premium doll is open from two records in UserData, the videos counted for her
 * and her unlocked key; either is enough.
 */
#include "dolls/premium/PremiumUnlock.h"

#include "core/UserData.h"
#include "dolls/premium/PremiumDollScriptable.h"

int PremiumUnlock::AdCount(int characterId) {
    return UserData::GetAdCountWardrobeCell(characterId);
}

// IsUnlocked gives the same answer without writing; use it where a mere query must not change
// saved data.
bool PremiumUnlock::Refresh(const PremiumDollScriptable& doll) {
    if (AdCount(doll.characterId) >= UnlockAdCount(doll.isHalloween)) {
        UserData::SetPremiumUnlocked(doll.characterId);
        return true;
    }
    return UserData::IsPremiumUnlocked(doll.characterId);
}

bool PremiumUnlock::IsUnlocked(const PremiumDollScriptable& doll) {
    return AdCount(doll.characterId) >= UnlockAdCount(doll.isHalloween) ||
           UserData::IsPremiumUnlocked(doll.characterId);
}

int PremiumUnlock::AddVideo(int characterId) {
    return UserData::IncreaseAdCountWardrobe(characterId);
}
