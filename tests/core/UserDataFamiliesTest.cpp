// Keys built from ids: item unlock states, decor has-new flags, premium dolls.
// The stored keys are checked as text, since other versions must read them.
#include <climits>

#include <gtest/gtest.h>

#include "UserDataTestFixture.h"

using UserDataFamiliesTest = UserDataTestFixture;

namespace {

// The two arguments of an unlock call and the single int they are expected to be stored as.
struct UnlockCase {
    bool isUnlock;
    bool showNewState;
    int stored;
};

// showNewState only matters for an unlocked item, choosing 2 over 1. A locked item is 0 either
// way.
const UnlockCase UNLOCK_CASES[] = {
    {true, true, 2},
    {true, false, 1},
    {false, true, 0},
    {false, false, 0},
};

}  // namespace

TEST_F(UserDataFamiliesTest, CharacterItemUnlockStoresStateUnderItsKey) {
    EXPECT_EQ(UserData::GetStringKeyDataCharacterItem(7), "keyCharacterItemUnlock7");
    for (const UnlockCase& c : UNLOCK_CASES) {
        SCOPED_TRACE(::testing::Message()
                     << "isUnlock=" << c.isUnlock << " new=" << c.showNewState);
        // Preset to a value no case expects. Without it, the locked cases could pass on a write
        // that never happened, since 0 could be left over from the case before.
        store.SetInt("keyCharacterItemUnlock7", -5);
        UserData::SetCharacterItemUnlock(7, c.isUnlock, c.showNewState);
        EXPECT_EQ(OnlyKey(), "keyCharacterItemUnlock7");
        EXPECT_EQ(store.GetInt("keyCharacterItemUnlock7", -99), c.stored);
        EXPECT_EQ(UserData::GetCharacterItemUnlockState(7), c.stored);
    }
}

TEST_F(UserDataFamiliesTest, CharacterItemLoanKeepsItsEndTime) {
    EXPECT_EQ(UserData::GetCharacterItemUnlockState(7), 0);
    // The end time shares the key with the 0, 1 and 2 states and is returned as it is, so callers
    // of the getter must expect large values as well as those three.
    UserData::SetCharacterItemUnlockLoan(7, 1767225600);
    EXPECT_EQ(store.GetInt("keyCharacterItemUnlock7", -99), 1767225600);
    EXPECT_EQ(UserData::GetCharacterItemUnlockState(7), 1767225600);
    // The key for 7 is a prefix of the key for 70, so this catches a lookup that matches only the
    // beginning.
    EXPECT_EQ(UserData::GetCharacterItemUnlockState(70), 0);
}

TEST_F(UserDataFamiliesTest, ImageItemUnlockStoresStateAndFlagsNewOnlyWhenNew) {
    // The decor id goes in front of the key text and the item id behind it.
    EXPECT_EQ(UserData::GetStringKeyDataImageItem(3, 12), "3keyImageItemUnlock12");
    for (const UnlockCase& c : UNLOCK_CASES) {
        SCOPED_TRACE(::testing::Message()
                     << "isUnlock=" << c.isUnlock << " new=" << c.showNewState);
        // Empties the store between cases; otherwise the has-new flag set by the first case would
        // still be present for the others.
        for (const auto& e : store.Entries()) store.DeleteKey(e.key);
        UserData::SetImageItemUnlock(3, 12, c.isUnlock, c.showNewState);
        EXPECT_EQ(store.GetInt("3keyImageItemUnlock12", -99), c.stored);
        EXPECT_EQ(UserData::GetImageItemUnlockState(3, 12), c.stored);
        const bool flagged = c.stored == 2;
        EXPECT_EQ(store.HasKey("keyImageDecoreHasNewItem3"), flagged);
        if (flagged) {
            EXPECT_EQ(store.GetInt("keyImageDecoreHasNewItem3", -99), 1);
        }
        // Two entries when the item is new, the state and the flag, and one otherwise, so no
        // further key is written.
        EXPECT_EQ(store.Entries().size(), flagged ? 2u : 1u);
    }
}

TEST_F(UserDataFamiliesTest, ImageDecoreHasNewItemIsABoolPerDecor) {
    UserData::SetImageDecoreHasNewItem(3, true);
    EXPECT_EQ(store.GetInt("keyImageDecoreHasNewItem3", -99), 1);
    EXPECT_TRUE(UserData::IsImageDecoreHasNewItem(3));
    EXPECT_FALSE(UserData::IsImageDecoreHasNewItem(4));

    UserData::SetImageDecoreHasNewItem(3, false);
    EXPECT_EQ(store.GetInt("keyImageDecoreHasNewItem3", -99), 0);
    EXPECT_FALSE(UserData::IsImageDecoreHasNewItem(3));

    // Only a stored 1 counts as true, as with the other bool values.
    store.SetInt("keyImageDecoreHasNewItem3", 2);
    EXPECT_FALSE(UserData::IsImageDecoreHasNewItem(3));
}

TEST_F(UserDataFamiliesTest, PremiumUnlockedIsThePresenceOfItsKey) {
    EXPECT_FALSE(UserData::IsPremiumUnlocked(5));
    // Neither the value nor its type matters: 0 and an empty string both count as unlocked.
    // Writing a 0 would therefore not lock the doll again.
    store.SetInt("keyDataUnlockedPremiumCharacter5", 0);
    EXPECT_TRUE(UserData::IsPremiumUnlocked(5));
    store.SetString("keyDataUnlockedPremiumCharacter5", "");
    EXPECT_TRUE(UserData::IsPremiumUnlocked(5));
    EXPECT_FALSE(UserData::IsPremiumUnlocked(50));

    UserData::SetPremiumUnlocked(6);
    EXPECT_EQ(store.GetInt("keyDataUnlockedPremiumCharacter6", -99), 1);
    EXPECT_TRUE(UserData::IsPremiumUnlocked(6));
}

// Each call stores the raised count under the doll's own key and returns it.
TEST_F(UserDataFamiliesTest, IncreaseAdCountWardrobeCountsUpPerDoll) {
    EXPECT_EQ(UserData::GetAdCountWardrobeCell(4), 0);
    EXPECT_EQ(UserData::IncreaseAdCountWardrobe(4), 1);
    EXPECT_EQ(UserData::IncreaseAdCountWardrobe(4), 2);
    EXPECT_EQ(store.GetInt("keyAdCountWardrobe4", -99), 2);
    EXPECT_EQ(UserData::GetAdCountWardrobeCell(4), 2);
    EXPECT_EQ(UserData::GetAdCountWardrobeCell(40), 0);
}

// Adding 1 to INT_MAX would overflow a signed int, which is undefined behaviour, so the count has
// to stay where it is.
TEST_F(UserDataFamiliesTest, IncreaseAdCountWardrobeStopsAtTheLargestInt) {
    store.SetInt("keyAdCountWardrobe4", INT_MAX);
    EXPECT_EQ(UserData::IncreaseAdCountWardrobe(4), INT_MAX);
    EXPECT_EQ(store.GetInt("keyAdCountWardrobe4", -99), INT_MAX);
}

TEST_F(UserDataFamiliesTest, UnlockPremiumCharacterFillsTheVideoCountAndLightsTheDot) {
    UserData::UnlockPremiumCharacter(5);
    // The count was absent and is raised straight to 2, without going through the increments.
    EXPECT_EQ(store.GetInt("keyAdCountWardrobe5", -99), 2);
    EXPECT_EQ(store.GetInt("keyWardrobeGotNewSkin", -99), 1);
    EXPECT_TRUE(UserData::isGotNewSkin());
    EXPECT_TRUE(UserData::IsPremiumUnlocked(5));
    // A count already past 2 (a halloween doll at 3) is not lowered.
    store.SetInt("keyAdCountWardrobe6", 3);
    UserData::UnlockPremiumCharacter(6);
    EXPECT_EQ(store.GetInt("keyAdCountWardrobe6", -99), 3);
}
