// PremiumUnlock: when a premium doll counts as unlocked. Videos watched are
// counted per doll; a normal doll needs two, a halloween one three, and the
// unlocked key, once written, keeps it unlocked whatever the count.
#pragma once

struct PremiumDollScriptable;

class PremiumUnlock {
public:
    static constexpr int COUNT_AD_UNLOCK = 2;
    static constexpr int COUNT_AD_UNLOCK_HALLOWEEN = 3;

    static int UnlockAdCount(bool isHalloween) {
        return isHalloween ? COUNT_AD_UNLOCK_HALLOWEEN : COUNT_AD_UNLOCK;
    }
    static int AdCount(int characterId);
    // Also writes the unlocked key once the count has reached the threshold.
    static bool Refresh(const PremiumDollScriptable& doll);
    static bool IsUnlocked(const PremiumDollScriptable& doll);
    // One more video watched; returns the new count.
    static int AddVideo(int characterId);
};
