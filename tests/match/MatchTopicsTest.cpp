/*
 * Checks which topic a match gets, rule by rule: the fixed first topic, the level list, the
 * one-time Christmas pick and the random draw behind them. Each test fills a TopicRules, calls
 * Choose and reads the name at the returned index in the returned list. The Christmas rule also
 * reads and writes the store, so its outcome depends on earlier calls.
 */
#include "match/fashion/MatchTopics.h"

#include <gtest/gtest.h>

#include <set>

#include "match/MatchFixture.h"

namespace {

class MatchTopicsTest : public MatchStoreFixture {
protected:
    // The order of the names matters, because level entries are used as positions in this list:
    // school picks the fifth name. A shorter count cuts topics off the end, India first.
    static std::vector<FashionEventModelData> Topics(int count) {
        static const char* names[] = {"Christmas", "Halloween", "Traditional", "Party", "School",
                                      "Casual",    "Bikini",    "Wedding",     "India"};
        std::vector<FashionEventModelData> list;
        for (int i = 0; i < count; ++i) list.push_back({i < 9 ? names[i] : "Extra", "", {}});
        return list;
    }
    // Rules for a match after the first one. All ten level entries are -1, which names no topic,
    // so a test sets just the entry it needs.
    static TopicRules Later(int startedGames) {
        TopicRules rules;
        rules.tutorialIndex = 1;
        rules.totalStartedGames = startedGames;
        rules.listLevelEvents.assign(10, -1);
        return rules;
    }
    // The index belongs to the list inside the choice, from which India may have been removed, so
    // the name is read there. No choice gives an empty name.
    static std::string Name(const MatchTopics::Choice& c) {
        return c.index >= 0 ? c.topics[static_cast<std::size_t>(c.index)].eventName : "";
    }
};

TEST_F(MatchTopicsTest, FirstMatchIsPartyOrIndiaInTheIndiaCountry) {
    TopicRules rules;
    EXPECT_EQ(Name(MatchTopics::Choose(Topics(9), rules)), "Party");
    rules.isIndiaCountry = true;
    EXPECT_EQ(Name(MatchTopics::Choose(Topics(9), rules)), "India");
}

TEST_F(MatchTopicsTest, LevelEventsPickByStartedGames) {
    TopicRules rules = Later(1);
    // The entry used is the started games less one: one started game reads entry 0, and zero games
    // are held at 0 too. Eleven would read entry 10, one past the ten.
    rules.listLevelEvents[0] = static_cast<int>(LevelEventType::school);
    EXPECT_EQ(Name(MatchTopics::Choose(Topics(9), rules)), "School");
    rules.totalStartedGames = 0;  // n never goes below 0
    EXPECT_EQ(Name(MatchTopics::Choose(Topics(9), rules)), "School");
    // Past the list's end the random rule decides: every topic but india shows up.
    rules.totalStartedGames = 11;
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) seen.insert(Name(MatchTopics::Choose(Topics(9), rules)));
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_FALSE(seen.count("India"));
    EXPECT_FALSE(seen.count(""));
}

TEST_F(MatchTopicsTest, IndiaOnlyWithTheSwitch) {
    TopicRules rules = Later(5);
    rules.enableIndiaForRandom = true;
    bool india = false;
    for (int i = 0; i < 400 && !india; ++i)
        india = Name(MatchTopics::Choose(Topics(9), rules)) == "India";
    EXPECT_TRUE(india);
}

TEST_F(MatchTopicsTest, ChristmasFirstOnce) {
    UserData::showChristmasFirstTime(true);
    TopicRules rules = Later(4);
    EXPECT_EQ(Name(MatchTopics::Choose(Topics(9), rules)), "Christmas");
    EXPECT_EQ(UserData::showChristmasFirstTimeCount(), 1);
    int christmas = 0;
    for (int i = 0; i < 40; ++i)
        christmas += Name(MatchTopics::Choose(Topics(9), rules)) == "Christmas" ? 1 : 0;
    // A uniform pick would give about 40 / 8 = 5, so 20 leaves wide room for chance yet fails if
    // Christmas were still forced.
    EXPECT_LT(christmas, 20);  // back to a uniform pick of 8
    EXPECT_EQ(UserData::showChristmasFirstTimeCount(), 1);
}

TEST_F(MatchTopicsTest, ShortAndEmptyListsDoNotCrash) {
    // Fewer than nine topics: no india to remove, the level entry past the end falls back to
    // random.
    TopicRules rules = Later(1);
    // The wedding entry points beyond the four topics given, so a random one of the four must come
    // back.
    rules.listLevelEvents[0] = static_cast<int>(LevelEventType::wedding);
    MatchTopics::Choice c = MatchTopics::Choose(Topics(4), rules);
    EXPECT_GE(c.index, 0);
    EXPECT_LT(c.index, 4);
    EXPECT_EQ(MatchTopics::Choose({}, rules).index, -1);
    EXPECT_EQ(MatchTopics::Choose(Topics(2), TopicRules{}).index,
              -1);  // no party topic for the first match
}

}  // namespace
