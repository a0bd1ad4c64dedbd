// The trophy road's rules: the home bar's segment and hint, and the payout
// at the road's opening with its claimed indices.
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "resources/Resources.h"
#include "rewards/trophyroad/TrophyRoadConfig.h"
#include "rewards/trophyroad/TrophyRoadPayout.h"
#include "rewards/trophyroad/TrophySegment.h"
#include "runtime/Engine.h"
#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"

namespace {

// Builds a road from city conditions given highest first, the order the lists use. Each city's
// reward is 100 plus its condition, so the city at 10 gives 110 and a wrong or missing city shows
// in the coin total.
TrophyRoadConfig Road(std::vector<int> cities, std::vector<TrophyRoadNodeReward> nodes = {}) {
    TrophyRoadConfig config;
    for (int c : cities)
        config.listCityUnlocks.push_back({c, "City" + std::to_string(c), 100 + c, "sway", ""});
    config.listNodeRewards = std::move(nodes);
    return config;
}

// The picture path stays empty, as these tests compare conditions, types and counts.
TrophyRoadNodeReward Node(int condition, TrophyRoadRewardType type, int count = 1) {
    return {condition, "", count, type};
}

// Gives each test its own empty store. The constructor body runs once the store member exists, and
// the destructor body runs before it is destroyed, so PlayerPrefs does not keep a pointer to a
// dead store.
class TrophyRoadTest : public ::testing::Test {
protected:
    TrophyRoadTest() { engine::PlayerPrefs::Install(&store); }
    ~TrophyRoadTest() override { engine::PlayerPrefs::Install(nullptr); }
    engine::MemoryStore store;
};

TEST(TrophySegmentTest, TwelveTrophiesBetweenTenAndThirty) {
    // 12 lies between the cities at 10 and 30. The lower one, at list index 1, is the current
    // city; the range is 30 - 10 = 20 and the progress 12 - 10 = 2. The text shows the full trophy
    // count, not the progress.
    TrophySegment s = TrophySegment::Compute(Road({30, 10, 0}), 12);
    EXPECT_EQ(s.cityIndex, 1);
    EXPECT_EQ(s.range, 20);
    EXPECT_EQ(s.processValue, 2);
    EXPECT_EQ(s.target, 30);
    EXPECT_FLOAT_EQ(s.fill, 2.0f / 20.0f);
    EXPECT_EQ(s.text, "12/30");
    EXPECT_FALSE(s.isTop);
}

TEST(TrophySegmentTest, AtOrAboveTheTopCityTheBarIsFullWithNoHint) {
    // The node at 40 lies above the top city, so even trophies below it must not bring up a hint.
    TrophyRoadConfig road = Road({30, 10, 0}, {Node(40, TrophyRoadRewardType::coin, 5)});
    for (int trophies : {30, 31, 500}) {
        TrophySegment s = TrophySegment::Compute(road, trophies);
        EXPECT_TRUE(s.isTop) << trophies;
        EXPECT_EQ(s.cityIndex, 0);
        EXPECT_EQ(s.target, 30);
        // The range divides the progress to give the fill, so it may not drop to 0.
        EXPECT_GE(s.range, 1);
        EXPECT_EQ(s.processValue, s.range);
        EXPECT_FLOAT_EQ(s.fill, 1.0f);
        EXPECT_EQ(s.text, std::to_string(trophies) + "/30");
        EXPECT_EQ(s.hintNode, -1);
    }
}

TEST(TrophySegmentTest, HintIsTheNextNodeInsideTheSegment) {
    TrophyRoadConfig road =
        Road({30, 10, 0},
             {Node(35, TrophyRoadRewardType::ticket, 2), Node(20, TrophyRoadRewardType::coin, 1),
              Node(15, TrophyRoadRewardType::ticket, 1), Node(5, TrophyRoadRewardType::coin, 3)});
    TrophySegment s = TrophySegment::Compute(road, 12);
    // From 12 trophies the nodes at 15 and 20 are ahead inside the segment, and the nearer one
    // wins, at list index 2. The node at 5 is behind and the one at 35 is past the segment's end.
    ASSERT_EQ(s.hintNode, 2);
    EXPECT_EQ(s.hintText, "1");  // a single ticket still shows its count
    // The bar is 520 wide and centred on 0. The node is 15 - 10 = 5 steps into a range of 20, so
    // it sits at 26 * 5 - 260 = -130.
    EXPECT_FLOAT_EQ(s.hintX, 520.0f / 20.0f * 5.0f - 260.0f);

    // A node at exactly the current count is already reached, so the hint moves on to the one at
    // 20.
    s = TrophySegment::Compute(road, 15);
    ASSERT_EQ(s.hintNode, 1);
    EXPECT_EQ(s.hintText, "   ");  // a single coin shows its picture alone

    // Nothing between 20 and 30: the hint is hidden.
    EXPECT_EQ(TrophySegment::Compute(road, 21).hintNode, -1);
}

TEST(TrophySegmentTest, OddRoadsStayInRange) {
    // One city, an empty road, equal conditions, a road starting above 0.
    TrophySegment one = TrophySegment::Compute(Road({0}), 3);
    EXPECT_TRUE(one.isTop);
    EXPECT_GE(one.range, 1);
    TrophySegment oneAbove = TrophySegment::Compute(Road({10}), 4);
    // Below the lowest city the segment starts at 0, which makes the range 10 - 0 = 10.
    EXPECT_EQ(oneAbove.cityIndex, 0);
    EXPECT_EQ(oneAbove.range, 10);
    EXPECT_EQ(oneAbove.text, "4/10");
    TrophySegment empty = TrophySegment::Compute(Road({}), 4);
    EXPECT_EQ(empty.range, 1);
    EXPECT_EQ(empty.hintNode, -1);
    // Two cities with the same condition differ by 0, so the range has to be held at 1 or more.
    TrophySegment same = TrophySegment::Compute(Road({10, 10}), 3);
    EXPECT_GE(same.range, 1);
    EXPECT_EQ(same.cityIndex, 1);
}

TEST_F(TrophyRoadTest, LowestCityIsNeverPaidLowestNodeIs) {
    TrophyRoadConfig road = Road({10, 0}, {Node(3, TrophyRoadRewardType::ticket, 1)});
    TrophyRoadPayout payout = TrophyRoadPayout::Pay(road, 3);
    ASSERT_EQ(payout.paid.size(), 1u);
    EXPECT_FALSE(payout.paid[0].isCity);
    EXPECT_EQ(payout.paid[0].flyingPictures, 1);
    EXPECT_EQ(UserData::ticket(), 1);
    // The city at 0 would give 100 coins under the helper's rule. A balance of 0 shows that it was
    // skipped, although it counts as done below.
    EXPECT_EQ(UserData::coin(), 0);
    // Claimed indices count upward from the lowest entry, while the lists run from the highest
    // down. Here 0 is the lowest node, and the lowest city is list index 1.
    EXPECT_EQ(UserData::trophyRoadNodeClaimedIndex(), 0);
    EXPECT_EQ(UserData::trophyRoadCityClaimedIndex(), 0);
    EXPECT_TRUE(TrophyRoadPayout::IsCityDone(road, 1, 3));
    // A second opening pays nothing more.
    EXPECT_FALSE(TrophyRoadPayout::Pay(road, 3).hasReward());
    EXPECT_EQ(UserData::ticket(), 1);
}

TEST_F(TrophyRoadTest, TwoCitiesAndThreeNodesPaidAtOneOpening) {
    TrophyRoadConfig road = Road(
        {40, 20, 10, 0},
        {Node(30, TrophyRoadRewardType::coin, 10), Node(15, TrophyRoadRewardType::ticket, 2),
         Node(12, TrophyRoadRewardType::newAvatar, 1), Node(5, TrophyRoadRewardType::coin, 4)});
    // Claimed index 0 is the lowest node, which is the last one in the list. Its 4 coins must
    // therefore be missing from the total.
    UserData::trophyRoadNodeClaimedIndex(0);  // the 5-trophy node was paid before
    TrophyRoadPayout payout = TrophyRoadPayout::Pay(road, 33);
    // 33 trophies reach the nodes at 12, 15 and 30 and the cities at 10 and 20, which makes five
    // payments.
    ASSERT_EQ(payout.paid.size(), 5u);
    EXPECT_EQ(UserData::trophyRoadNodeClaimedIndex(), 3);
    EXPECT_EQ(UserData::trophyRoadCityClaimedIndex(), 2);
    // The node at 30 gives 10 coins, the city at 10 gives 110 and the city at 20 gives 120.
    EXPECT_EQ(UserData::coin(), 10 + 110 + 120);
    EXPECT_EQ(UserData::ticket(), 2);
    EXPECT_EQ(UserData::countLockedAvatar(), 5);
    // Entry 2 is the node at 30, as the payments list the nodes from the lowest up before the
    // cities.
    EXPECT_EQ(payout.paid[2].flyingPictures, 6);  // 10 coins fly 6 pictures
    EXPECT_FALSE(TrophyRoadPayout::IsCityDone(road, 0, 33));
    EXPECT_TRUE(TrophyRoadPayout::IsNodeDone(road, 0, 33));
}

TEST_F(TrophyRoadTest, AvatarNodeWithNoLockedAvatarLeftIsStillClaimed) {
    UserData::countLockedAvatar(0);
    TrophyRoadPayout payout =
        TrophyRoadPayout::Pay(Road({10, 0}, {Node(2, TrophyRoadRewardType::newAvatar)}), 2);
    ASSERT_EQ(payout.paid.size(), 1u);
    EXPECT_EQ(payout.paid[0].amount, 0);
    EXPECT_EQ(UserData::countLockedAvatar(), 0);
    // The claim is recorded even with an amount of 0, so the node does not come up again at the
    // next opening.
    EXPECT_EQ(UserData::trophyRoadNodeClaimedIndex(), 0);
}

TEST(TrophyRoadNoticeTest, OnlyItemAndModeNodesAtTheExactCount) {
    TrophyRoadConfig road = Road(
        {10, 0}, {Node(9, TrophyRoadRewardType::earring), Node(8, TrophyRoadRewardType::newAvatar),
                  Node(6, TrophyRoadRewardType::ticket), Node(5, TrophyRoadRewardType::eventMode)});
    EXPECT_EQ(TrophyRoadPayout::FindUnlockNotice(road, 9), 0);
    EXPECT_EQ(TrophyRoadPayout::FindUnlockNotice(road, 5), 3);
    // 8 and 6 meet nodes of types that give no notice, and 7 and 4 meet no node. The result is an
    // index into listNodeRewards, with -1 for no match.
    for (int t : {8, 6, 7, 4}) EXPECT_EQ(TrophyRoadPayout::FindUnlockNotice(road, t), -1) << t;
}

TEST(TrophyRoadContentTest, AuthoredRoadIsInOrderAndMirrorsTheGates) {
    engine::Engine engine;
    auto road = engine::Resources::Load<TrophyRoadConfig>(TrophyRoadConfig::RESOURCE_PATH);
    ASSERT_TRUE(road);
    EXPECT_TRUE(road->Problems().empty());
    // Finds the first node of a type. A type missing from the authored road gives -1, which fails
    // the comparisons below.
    auto conditionOf = [&](TrophyRoadRewardType type) {
        for (const auto& n : road->listNodeRewards)
            if (n.rewardType == type) return n.trophyCondition;
        return -1;
    };
    // These numbers are repeated from the authored road, so moving one of these nodes there means
    // changing it here as well.
    EXPECT_EQ(conditionOf(TrophyRoadRewardType::eventMode), 5);
    EXPECT_EQ(conditionOf(TrophyRoadRewardType::decorMode), 15);
    EXPECT_EQ(conditionOf(TrophyRoadRewardType::dailySpin), 17);
    EXPECT_EQ(conditionOf(TrophyRoadRewardType::necklace), 1);
    EXPECT_EQ(conditionOf(TrophyRoadRewardType::hat), 22);
}

}  // namespace
