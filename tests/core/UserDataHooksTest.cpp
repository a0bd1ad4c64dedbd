// Screen refreshes that writes trigger: when each runs relative to the store
// write, and that a hook can neither recurse into itself nor be destroyed
// under its own feet.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UserDataTestFixture.h"

using UserDataHooksTest = UserDataTestFixture;

namespace {

// Writes whose counter refreshes after the value is stored.
struct RefreshCase {
    const char* name;
    engine::Signal<> UserData::Hooks::*hook;
    void (*set)(int);
    int (*get)();
};

const RefreshCase REFRESH_CASES[] = {
    {"coin", &UserData::Hooks::refreshCoin, [](int v) { UserData::coin(v); },
     [] { return UserData::coin(); }},
    {"ticket", &UserData::Hooks::refreshTicket, [](int v) { UserData::ticket(v); },
     [] { return UserData::ticket(); }},
    {"spinTicket", &UserData::Hooks::refreshSpinDot, [](int v) { UserData::spinTicket(v); },
     [] { return UserData::spinTicket(); }},
    {"currentKey", &UserData::Hooks::refreshKey, [](int v) { UserData::currentKey(v); },
     [] { return UserData::currentKey(); }},
    {"currentTrophy", &UserData::Hooks::refreshTrophy, [](int v) { UserData::currentTrophy(v); },
     [] { return UserData::currentTrophy(); }},
};

// Settings that reach the sound player before they are stored.
struct ApplyCase {
    const char* name;
    const char* key;
    engine::Signal<bool> UserData::Hooks::*hook;
    void (*set)(bool);
};

const ApplyCase APPLY_CASES[] = {
    {"soundOn", "keySound", &UserData::Hooks::applySound, [](bool v) { UserData::soundOn(v); }},
    {"musicOn", "keyMusic", &UserData::Hooks::applyMusic, [](bool v) { UserData::musicOn(v); }},
};

}  // namespace

TEST_F(UserDataHooksTest, CountersRefreshAfterTheValueIsStored) {
    for (const RefreshCase& c : REFRESH_CASES) {
        SCOPED_TRACE(c.name);
        std::vector<int> seen;
        (UserData::hooks().*c.hook).Subscribe([&] { seen.push_back(c.get()); });
        c.set(42);
        c.set(7);
        EXPECT_EQ(seen, (std::vector<int>{42, 7}));
        UserData::ClearHooks();
    }
}

TEST_F(UserDataHooksTest, SoundPlayerIsSwitchedBeforeTheStoreIsWritten) {
    for (const ApplyCase& c : APPLY_CASES) {
        SCOPED_TRACE(c.name);
        std::vector<bool> applied;
        bool storedWhenApplied = true;
        (UserData::hooks().*c.hook).Subscribe([&](bool on) {
            applied.push_back(on);
            storedWhenApplied = store.HasKey(c.key);
        });
        c.set(false);
        EXPECT_EQ(applied, (std::vector<bool>{false}));
        EXPECT_FALSE(storedWhenApplied);
        EXPECT_EQ(store.GetInt(c.key, -99), 0);
        UserData::ClearHooks();
    }
}

TEST_F(UserDataHooksTest, AHookThatWritesItsOwnValueRunsOnce) {
    int coinRefreshes = 0;
    UserData::hooks().refreshCoin.Subscribe([&] {
        ++coinRefreshes;
        UserData::coin(UserData::coin());
    });
    int soundApplies = 0;
    UserData::hooks().applySound.Subscribe([&](bool on) {
        ++soundApplies;
        UserData::soundOn(on);
    });

    UserData::coin(30);
    UserData::soundOn(false);

    EXPECT_EQ(coinRefreshes, 1);
    EXPECT_EQ(soundApplies, 1);
    EXPECT_EQ(UserData::coin(), 30);
    EXPECT_FALSE(UserData::soundOn());

    // The guard is released afterwards: the next write refreshes again.
    UserData::coin(31);
    EXPECT_EQ(coinRefreshes, 2);
}

TEST_F(UserDataHooksTest, AHookMayUnregisterItselfWhileRunning) {
    int calls = 0;
    std::string seenAfterReset;
    // A captured string keeps the closure on the heap, where a use after it
    // is destroyed shows under the address sanitizer.
    const std::string label = "coin counter of the home screen";
    UserData::hooks().refreshCoin.Subscribe([&calls, &seenAfterReset, label] {
        ++calls;
        UserData::hooks().refreshCoin.DisconnectAll();  // the screen closes during its refresh
        seenAfterReset = label;                         // captures must still be alive here
    });
    UserData::coin(5);
    UserData::coin(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenAfterReset, label);
    EXPECT_EQ(UserData::coin(), 6);
}

TEST_F(UserDataHooksTest, NewDecorItemRefreshesTheListAfterStateAndFlag) {
    int state = -1;
    bool flagged = false;
    int refreshes = 0;
    UserData::hooks().refreshDecorNewMarks.Subscribe([&] {
        ++refreshes;
        state = UserData::GetImageItemUnlockState(3, 12);
        flagged = UserData::IsImageDecoreHasNewItem(3);
    });

    UserData::SetImageItemUnlock(3, 12, true, false);
    UserData::SetImageItemUnlock(3, 12, false, true);
    EXPECT_EQ(refreshes, 0);

    UserData::SetImageItemUnlock(3, 12, true, true);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(state, 2);
    EXPECT_TRUE(flagged);
}

TEST_F(UserDataHooksTest, PremiumUnlockRefreshesTheWardrobeDotAfterStoring) {
    int adCount = -1;
    bool gotNewSkin = false;
    UserData::hooks().refreshWardrobeDot.Subscribe([&] {
        adCount = UserData::GetAdCountWardrobeCell(5);
        gotNewSkin = UserData::isGotNewSkin();
    });
    UserData::UnlockPremiumCharacter(5);
    EXPECT_EQ(adCount, 2);
    EXPECT_TRUE(gotNewSkin);
}
