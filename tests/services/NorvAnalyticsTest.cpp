/*
 * Launches the hub against a recording analytics service and compares the events it sends, by
 * name, order and parameter type. Launch events depend on a user-active record that survives in
 * the store from one launch to the next, so several tests launch repeatedly and edit that record
 * through beforeNextLaunch. Events that have an attribution token are checked a second time in the
 * attribution records. The recorded lists start empty at each launch, while the stored record
 * carries on.
 */
#include "ServicesFixture.h"

using engine::adjust::AttributionEvent;
using engine::firebase::AnalyticsParameters;

namespace {

class NorvAnalyticsTest : public ServicesFixture {
protected:
    // Keeps the order of the records and skips those of another kind, such as ad revenue, which
    // std::get_if answers with null.
    std::vector<std::string> AttributedTokens() {
        std::vector<std::string> tokens;
        for (const auto& r : attribution().records()) {
            if (const auto* e = std::get_if<AttributionEvent>(&r.record))
                tokens.push_back(e->token);
        }
        return tokens;
    }
    // A missing name marks the test as failed and returns -1, so the caller carries on to its
    // remaining checks. A parameter held as something other than a 64-bit integer makes std::get
    // throw, which fails the test as well.
    static std::int64_t IntParam(const AnalyticsParameters& params, const std::string& name) {
        for (const auto& p : params) {
            if (p.name == name) return std::get<std::int64_t>(p.value);
        }
        ADD_FAILURE() << "no parameter " << name;
        return -1;
    }
};

}  // namespace

TEST_F(NorvAnalyticsTest, TheFirstLaunchSendsItsEventsInOrderAndForwardsThemToAttribution) {
    withAdjust = true;
    // campaign_session_1 has no token here, so it shows up in analytics but not among the
    // attributed tokens: three launch events, two tokens.
    adjustTokens = {{"campaign_first_open", "tok_first"}, {"general_user_active", "tok_active"}};
    const std::vector<std::string> launchEvents = {"campaign_first_open", "campaign_session_1",
                                                   "general_user_active"};

    NorvMOD* hub = LaunchAndStart();
    std::vector<std::string> expected = {"loading_start"};
    expected.insert(expected.end(), launchEvents.begin(), launchEvents.end());
    EXPECT_EQ(EventNames(), expected);
    const auto& active = analytics().events().back();
    EXPECT_EQ(IntParam(active.parameters, "day"), 0);
    EXPECT_EQ(IntParam(active.parameters, "session"), 1);
    EXPECT_TRUE(hub->IsUserFirstOpen);
    EXPECT_EQ(AttributedTokens(), (std::vector<std::string>{"tok_first", "tok_active"}));
    const auto& partner =
        std::get<AttributionEvent>(attribution().records().back().record).partnerParameters;
    EXPECT_EQ(partner,
              (std::vector<std::pair<std::string, std::string>>{{"day", "0"}, {"session", "1"}}));

    // With the services unavailable nothing reaches analytics, but the
    // attribution wrapper still gets the launch events.
    beforeNextLaunch = [](engine::KeyValueStore& store) {
        // Without the stored record the next launch counts as a first one again. If it were kept,
        // this would be session 2, campaign_first_open would not be sent and tok_first would be
        // missing below.
        store.DeleteKey(UserActiveData::STORE_KEY);
    };
    sandbox.dependencyStatus = "unavailable_other";
    LaunchAndStart();
    EXPECT_TRUE(EventNames().empty());
    EXPECT_EQ(AttributedTokens(), (std::vector<std::string>{"tok_first", "tok_active"}));
}

TEST_F(NorvAnalyticsTest, TheUserActiveRecordCountsLaunchesAndDaysOfUse) {
    struct Step {
        const char* localTime;
        int session;
        int day;
        std::vector<std::string> events;  // after "loading_start"
    };
    // The launches share one store, so each row builds on the row before. The session grows by one
    // per launch; the day grows by one when the calendar date has moved forward, however far: two
    // minutes across midnight take it from 0 to 1, and the six days from 6 to 12 March take it
    // from 1 to 2, not to 7. A campaign_day event goes out only when the day grows, and session
    // events stop after campaign_session_5.
    const Step steps[] = {
        {"2026-03-05T09:00:00",
         1,
         0,
         {"campaign_first_open", "campaign_session_1", "general_user_active"}},
        {"2026-03-05T23:59:00", 2, 0, {"campaign_session_2", "general_user_active"}},
        {"2026-03-06T00:01:00",
         3,
         1,
         {"campaign_day_1", "campaign_session_3", "general_user_active"}},
        {"2026-03-12T10:00:00",
         4,
         2,
         {"campaign_day_2", "campaign_session_4", "general_user_active"}},  // a gap
        {"2026-03-12T11:00:00", 5, 2, {"campaign_session_5", "general_user_active"}},
        {"2026-03-12T12:00:00", 6, 2, {"general_user_active"}},
        {"2026-03-11T12:00:00", 7, 2, {"general_user_active"}},  // the clock went back
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.localTime);
        NorvMOD* hub = LaunchAndStart(step.localTime);
        EXPECT_EQ(hub->userActiveData.UserActiveSession, step.session);
        EXPECT_EQ(hub->userActiveData.UserActiveDay, step.day);
        std::vector<std::string> expected = {"loading_start"};
        expected.insert(expected.end(), step.events.begin(), step.events.end());
        EXPECT_EQ(EventNames(), expected);
    }

    // An unreadable record starts over as a first launch.
    beforeNextLaunch = [](engine::KeyValueStore& store) {
        // The object breaks off after the colon and cannot be parsed, so the count of 7 reached
        // above is dropped instead of going on to 8.
        store.SetString(UserActiveData::STORE_KEY, "{\"UserActiveSession\":");
    };
    NorvMOD* hub = LaunchAndStart("2026-03-13T09:00:00");
    EXPECT_EQ(hub->userActiveData.UserActiveSession, 1);
    EXPECT_TRUE(hub->IsUserFirstOpen);
}

TEST_F(NorvAnalyticsTest, MilestonesAreSentOnlyForTheirNumbers) {
    NorvMOD* hub = LaunchAndStart();
    // This local hides the fixture's analytics() accessor, which is why the recorded events are
    // reached through this-> below.
    NorvAnalytics& analytics = *hub->Analytics();
    // The launch has already sent events of its own; their number is the offset from which the
    // milestones are cut out.
    const std::size_t before = this->analytics().events().size();
    // 1, 3, 8 and 20 are level milestones, while 2, 9 and 21 must send nothing. Of the calls that
    // follow, 15 interstitial views and achievement level 10 count, but 4 video views and
    // achievement level 15 do not.
    for (int n : {1, 2, 3, 8, 9, 20, 21}) analytics.CampaignLevelUp(n);
    analytics.CampaignAdInterView(15);
    analytics.CampaignAdVideoView(4);
    analytics.UnlockAchievementLevel(10);
    analytics.UnlockAchievementLevel(15);
    const std::vector<std::string> all = EventNames();
    std::vector<std::string> sent(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"campaign_levelup_1", "campaign_levelup_3",
                                              "campaign_levelup_8", "campaign_levelup_20",
                                              "campaign_ad_inter_view_15", "unlock_achievement"}));
    const auto& achievement = this->analytics().events().back().parameters;
    ASSERT_EQ(achievement.size(), 1u);
    EXPECT_EQ(std::get<std::string>(achievement[0].value), "A_Level_10");

    analytics.EnableAnalytics = false;
    // Level 1 sent an event earlier in this test, so its absence now can only come from the
    // switch.
    analytics.CampaignLevelUp(1);
    analytics.LogEvent("custom_event", "k", "v");
    EXPECT_EQ(EventNames().size(), before + sent.size()) << "analytics off sends nothing";
}

TEST_F(NorvAnalyticsTest, OperationsSendTheirParametersInOrderWithTheirTypes) {
    NorvMOD* hub = LaunchAndStart();
    NorvAnalytics& analytics = *hub->Analytics();
    // These two seconds are part of the 3.5 expected as playtime; the other 1.5 were on the clock
    // before this call.
    engine().Advance(2.0f);
    analytics.LevelEnd(4, LevelEndResultType::WIN, 7, "party");
    analytics.SpendVirtualCurrency(250, "coin", "hat");
    analytics.AdInterLoadFailed(3, "no fill", "level_completed", "com.ads", "");
    analytics.LogAdImpression("AppLovin", "Interstitial", "applovin", "unit", 0.02, 20000, "USD");

    const auto& events = this->analytics().events();
    // The four calls above leave five events, because the impression is sent twice. The entries
    // are then addressed from the end, and with fewer than five the unsigned subtraction would
    // wrap around.
    ASSERT_GE(events.size(), 5u);
    auto names = [](const AnalyticsParameters& params) {
        std::vector<std::string> n;
        for (const auto& p : params) n.push_back(p.name);
        return n;
    };
    const auto& levelEnd = events[events.size() - 5];
    EXPECT_EQ(levelEnd.name, "level_end");
    // day and session come ahead of the level's own parameters, which puts playtime at index 3 and
    // the result, sent as text, at index 6.
    EXPECT_EQ(names(levelEnd.parameters),
              (std::vector<std::string>{"day", "session", "level_number", "playtime", "user_level",
                                        "map", "result"}));
    EXPECT_NEAR(std::get<double>(levelEnd.parameters[3].value), 3.5, 0.05)
        << "app clock minus TimeStart";
    EXPECT_EQ(std::get<std::string>(levelEnd.parameters[6].value), "WIN");
    EXPECT_EQ(events[events.size() - 4].name, "spend_virtual_currency");
    // The response passed in was empty, yet its parameter is still listed: an empty text is sent,
    // not skipped.
    EXPECT_EQ(names(events[events.size() - 3].parameters),
              (std::vector<std::string>{"ad_inter_position", "ad_error_code", "ad_error_message",
                                        "ad_error_domain", "ad_error_response"}));
    EXPECT_EQ(events[events.size() - 2].name, "ad_impression_max");
    EXPECT_EQ(events[events.size() - 1].name, "ad_impression")
        << "sent twice for a platform other than Admob";
    // The platform goes out as Applovin, which matches neither the AppLovin nor the applovin
    // passed in.
    EXPECT_EQ(std::get<std::string>(events.back().parameters[0].value), "Applovin");
}
