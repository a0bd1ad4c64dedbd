// The daily reset over real launches of the whole game on a frozen clock.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/UserData.h"
#include "home/StartUpFixture.h"
#include "rewards/signin/DailyReset.h"

namespace {

class DailyResetLaunchTest : public StartUpFixture {
protected:
    void LaunchOn(const std::string& iso) {
        Launch([&] { EXPECT_TRUE(engine().clock().SetLocalIso(iso)); });
        ASSERT_TRUE(RunToHome());
    }
    // The "day" parameter of every "user_active" logged by this launch.
    std::vector<std::int64_t> ActiveDays() {
        std::vector<std::int64_t> days;
        for (const auto& e : analytics().events()) {
            if (e.name != "user_active") continue;
            for (const auto& p : e.parameters) {
                if (p.name == "day") days.push_back(std::get<std::int64_t>(p.value));
            }
        }
        return days;
    }
};

TEST_F(DailyResetLaunchTest, FirstLaunchCountsDayZeroAndSetsTheFreeSpinASecondLater) {
    Launch();
    // Just past the reset: the refill waits its second.
    while (UserData::userActiveDay() == 0 && engine().time().unscaledTime < 15.0)
        engine().StepFrames(1);
    EXPECT_EQ(UserData::userActiveDay(), 1);
    EXPECT_EQ(UserData::spinTicket(), 2);
    Advance(1.1f);
    EXPECT_EQ(UserData::spinTicket(), 1);
    EXPECT_EQ(ActiveDays(), std::vector<std::int64_t>{0});
    EXPECT_FALSE(HasEvent("campaign_day0"));
}

TEST_F(DailyResetLaunchTest, RelaunchesOnOneDayResetOnceAndTheNextDayLogsCampaignDayOne) {
    LaunchOn("2026-03-05T09:00:00");
    Advance(2.0f);
    UserData::spinTicket(0);  // the day's spin is used
    LaunchOn("2026-03-05T12:00:00");
    Advance(2.0f);
    LaunchOn("2026-03-05T18:00:00");
    Advance(2.0f);
    EXPECT_TRUE(ActiveDays().empty());
    EXPECT_EQ(UserData::spinTicket(), 0);  // not refilled by a relaunch
    EXPECT_EQ(UserData::userActiveDay(), 1);
    EXPECT_EQ(DailyReset::KEY_LAST_DAY_RESET.Get(), "202635");

    LaunchOn("2026-03-06T09:00:00");
    Advance(2.0f);
    EXPECT_EQ(ActiveDays(), std::vector<std::int64_t>{1});
    EXPECT_TRUE(HasEvent("campaign_day1"));
    EXPECT_EQ(UserData::spinTicket(), 1);
    EXPECT_EQ(UserData::userActiveDay(), 2);
}

TEST_F(DailyResetLaunchTest, ADayAlreadyClaimedDoesNotResetAndSessionsCountEveryLaunch) {
    LaunchOn("2026-03-05T09:00:00");
    const int sessions = UserData::userSession();
    UserData::dateSignin("202636");  // claimed on the 6th (an earlier run)
    LaunchOn("2026-03-06T09:00:00");
    EXPECT_TRUE(ActiveDays().empty());
    EXPECT_EQ(UserData::userSession(), sessions + 1);
}

TEST(DailyResetRules, CampaignDays) {
    for (int d : {1, 7, 14, 21, 28}) EXPECT_TRUE(DailyReset::IsCampaignDay(d)) << d;
    for (int d : {0, 2, 6, 8, 29, 35}) EXPECT_FALSE(DailyReset::IsCampaignDay(d)) << d;
}

}  // namespace
