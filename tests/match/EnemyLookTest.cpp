#include "match/fashion/EnemyLook.h"

#include <gtest/gtest.h>

#include "core/DollConst.h"
#include "dolls/DollCatalogue.h"
#include "match/MatchFixture.h"

namespace {

constexpr int HAT = static_cast<int>(DollItemType::hat);
constexpr int SHOE = static_cast<int>(DollItemType::shoe);
constexpr int DRESS = static_cast<int>(DollItemType::dress);
constexpr int BAG = static_cast<int>(DollItemType::bag);

class EnemyLookTest : public MatchStoreFixture {
protected:
    void SetUp() override {
        MatchStoreFixture::SetUp();
        catalogue.listDecoreSprites.resize(DOLL_SLOT_COUNT);
        for (auto& list : catalogue.listDecoreSprites) list.sprites.assign(6, "Dolls/x");
    }
    // A look with only a dress and a given hat.
    std::vector<int> PlayerLook(int hat) const {
        std::vector<int> look(DollConst::CATEGORY_COUNT, -1);
        look[1] = 2;
        look[DRESS] = 3;
        look[HAT] = hat;
        return look;
    }
    DollConfigScriptable catalogue;
};

TEST_F(EnemyLookTest, HatFollowsTheOutcome) {
    for (int i = 0; i < 500; ++i) {
        // The player left the hat empty and won: no hat.
        EXPECT_EQ(EnemyLook::Draw(PlayerLook(-1), catalogue, 80, 70)[HAT], -1);
        // The player wore one and lost: the opponent wears one, never item 0.
        EXPECT_GE(EnemyLook::Draw(PlayerLook(2), catalogue, 70, 80)[HAT], 1);
    }
}

TEST_F(EnemyLookTest, ExpandedSlotIsRedrawnAboutHalfTheTime) {
    int empty = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        empty += EnemyLook::Draw(PlayerLook(-1), catalogue, 70, 80)[HAT] == -1 ? 1 : 0;
    // r from 1 to 11, empty from 6 on: 6 of 11.
    EXPECT_NEAR(static_cast<double>(empty) / draws, 6.0 / 11.0, 0.04);
}

TEST_F(EnemyLookTest, FilledSlotsAndShoesAreWornNeverItemZero) {
    for (int i = 0; i < 500; ++i) {
        std::vector<int> look = EnemyLook::Draw(PlayerLook(-1), catalogue, 80, 70);
        ASSERT_EQ(look.size(), static_cast<std::size_t>(DollConst::CATEGORY_COUNT));
        EXPECT_GE(look[SHOE], 1);
        EXPECT_LT(look[SHOE], 6);
        EXPECT_GE(look[DRESS], 1);
        EXPECT_EQ(look[BAG], -1);  // not worn by the player, not an expanded slot
    }
}

TEST_F(EnemyLookTest, MissingCatalogueAndShortLookDoNotCrash) {
    DollConfigScriptable none;
    std::vector<int> look = EnemyLook::Draw({}, none, 80, 70);
    EXPECT_EQ(look.size(), static_cast<std::size_t>(DollConst::CATEGORY_COUNT));
    EXPECT_EQ(look[SHOE], 0);  // no pictures to draw from: the entry keeps its value
    look = EnemyLook::Draw(std::vector<int>(3, 1), none, 70, 80);
    EXPECT_EQ(look[HAT], -1);
}

}  // namespace
