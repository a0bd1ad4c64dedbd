/*
 * Checks typed preference keys against an in-memory store that the fixture installs behind
 * PlayerPrefs for each test. Values go in through the key and are read back from the store
 * directly, or the other way round, so both the text of the key and the stored form are verified.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"
#include "storage/StoreKey.h"

namespace {

// The defaults differ from zero, false and empty text, so a read that ignored them would be
// noticed.
constexpr engine::StoreKey<int> COUNT{"keyTestCount", 3};
constexpr engine::StoreKey<float> SCALE{"keyTestScale", 0.5f};
constexpr engine::StoreKey<bool> SEEN{"keyTestSeen", true};
constexpr engine::StoreKey<std::string> NAME{"keyTestName", "Ann"};

class StoreKeyTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Install(&store); }
    // Runs before the fixture's store is destroyed, so PlayerPrefs is not left pointing at it.
    void TearDown() override { engine::PlayerPrefs::Install(nullptr); }
    engine::MemoryStore store;
};

TEST_F(StoreKeyTest, AnAbsentKeyReadsItsDefaultAndAWriteGoesUnderItsText) {
    EXPECT_EQ(COUNT.Get(), 3);
    EXPECT_FLOAT_EQ(SCALE.Get(), 0.5f);
    EXPECT_TRUE(SEEN.Get());
    EXPECT_EQ(NAME.Get(), "Ann");
    EXPECT_FALSE(COUNT.Has());
    EXPECT_TRUE(store.Entries().empty()) << "reading writes nothing";

    COUNT.Set(7);
    SCALE.Set(2.25f);
    SEEN.Set(false);
    NAME.Set("Bea");
    EXPECT_EQ(store.GetInt("keyTestCount", 0), 7);
    EXPECT_FLOAT_EQ(store.GetFloat("keyTestScale", 0.0f), 2.25f);
    EXPECT_EQ(store.GetInt("keyTestSeen", -1), 0) << "a bool is stored as an int";
    EXPECT_EQ(store.GetString("keyTestName", ""), "Bea");
    EXPECT_EQ(COUNT.Get(), 7);
    EXPECT_FALSE(SEEN.Get());

    COUNT.Delete();
    EXPECT_FALSE(COUNT.Has());
    EXPECT_EQ(COUNT.Get(), 3);
}

TEST_F(StoreKeyTest, ABoolIsTrueOnlyForOne) {
    // 2 and -1 are the telling cases: an ordinary int to bool conversion would make both true.
    for (auto [stored, expected] :
         {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}, std::pair{-1, false}}) {
        store.SetInt("keyTestSeen", stored);
        EXPECT_EQ(SEEN.Get(), expected) << stored;
    }
}

}  // namespace
