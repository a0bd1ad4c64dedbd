/*
 * Checks the path from a game action or an ad event to the analytics, through the logger and the
 * ad wrapper. The tests call the logger or the wrapper, or raise the manager's events by hand, and
 * compare what analytics received as plain text. A fake manager holds the close and reward
 * callbacks, so a test can run them late, twice or after the wrapper is gone. Flags and counters
 * live in PlayerPrefs and so outlast a launch, which the once-per-install test depends on.
 */
#include "ServicesFixture.h"

#include "device/Device.h"
#include "services/FakeAdManager.h"
#include "services/FirebaseEventController.h"
#include "services/NoNetworkAdManager.h"
#include "services/NorvMobileAdImplement.h"

using engine::PlayerPrefs;
using engine::firebase::AnalyticsParameter;

namespace {

class GameServiceHubTest : public ServicesFixture {
protected:
    // Launches once up front, so each test body begins with a running game and an event list to
    // read.
    GameServiceHubTest() { Launch(); }

    // Each event as "name(param=value:type,...)".
    std::vector<std::string> Logged() {
        std::vector<std::string> out;
        for (const auto& e : analytics().events()) {
            std::string text = e.name + "(";
            for (std::size_t i = 0; i < e.parameters.size(); ++i) {
                const auto& p = e.parameters[i];
                // The type is part of the text because a number sent as a string would otherwise
                // look the same: 87 as an int and "87" as text must not compare equal.
                const char* type = std::holds_alternative<std::string>(p.value) ? "text" : "int";
                text += (i ? "," : "") + p.name + "=" + engine::firebase::ParameterText(p.value) +
                        ":" + type;
            }
            out.push_back(text + ")");
        }
        return out;
    }
    // Returns everything so far and moves the mark to the end, so a later NewlyLogged starts after
    // it.
    std::vector<std::string> TakeLogged() {
        auto out = Logged();
        analyticsSeen = out.size();
        return out;
    }
    // Returns only the events past the mark and moves the mark on. The list must not have been
    // restarted by a Launch since the mark was set, or the mark could lie beyond its end.
    std::vector<std::string> NewlyLogged() {
        auto all = Logged();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(analyticsSeen),
                                       all.end());
        analyticsSeen = all.size();
        return fresh;
    }

    FirebaseEventController logger;
    // The number of events already handed out by the two methods above, used as the index of the
    // first new one.
    std::size_t analyticsSeen = 0;
};

}  // namespace

// Whole numbers must arrive as ints and words as text, in the order they were given. The currency
// calls add the coin name themselves. The milestone calls put the count into the event name, so 5
// gives campaign_ad_inter_view_5 with no parameters.
TEST_F(GameServiceHubTest, TheLoggerSendsEachFormWithItsParametersInOrder) {
    logger.LogEvent("home_open");
    logger.LogEvent("level_submit", "topic", "party");
    logger.LogEvent("level_score", "score", 87);
    logger.LogEvent("unlock_item", "item_category", "dress", "item_name", "dress_01");
    logger.LogEvent("unlock_item", "item_category", "hat", "item_name", "hat_02", "unlock_type",
                    "video_rewarded");
    logger.LogEvent("mixed", {AnalyticsParameter("a", 1), AnalyticsParameter("b", "x"),
                              AnalyticsParameter("c", 2), AnalyticsParameter("d", "y")});
    logger.LogEventCurrencyEarn(200);
    logger.LogEventCurrencySpend("shop_dress", 350);
    logger.LogEventInterCountPerday(5);
    logger.LogEventVideoCountPerday(10);
    logger.LogEventAdsPerday(15);
    logger.LogEventCompleteLevelCount(3);
    logger.LogLevelEvent("level_start", "party");
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "home_open()",
                            "level_submit(topic=party:text)",
                            "level_score(score=87:int)",
                            "unlock_item(item_category=dress:text,item_name=dress_01:text)",
                            "unlock_item(item_category=hat:text,item_name=hat_02:text,unlock_type="
                            "video_rewarded:text)",
                            "mixed(a=1:int,b=x:text,c=2:int,d=y:text)",
                            "earn_virtual_currency(value=200:int,virtual_currency_name=coin:text)",
                            "spend_virtual_currency(item_name=shop_dress:text,value=350:int,"
                            "virtual_currency_name=coin:text)",
                            "campaign_ad_inter_view_5()",
                            "campaign_ad_video_view_10()",
                            "campaign_ad_total_view_15()",
                            "campaign_complete_level_3()",
                            "level_start(level_name=party:text)",
                        }));
    EXPECT_TRUE(
        log.Contains("eventname: unlock_item\nitem_category: hat\nitem_name: hat_02\nunlock_type: "
                     "video_rewarded"));
    // The log text names this event differently from the name that is sent, so the two are checked
    // separately.
    EXPECT_TRUE(
        log.Contains("eventname: EventEarnVirtualCurrency\nParameterValue: "
                     "200\nParameterVirtualCurrencyName: coin"));
}

// The flag that blocks a repeat is stored under the event's own name. It survives a second Launch,
// so nothing is sent there, although the event list itself starts empty again.
TEST_F(GameServiceHubTest, AnEventForOncePerInstallIsSentOnceUntilReinstalled) {
    logger.LogEventOnlyOne("user_share");
    logger.LogEventOnlyOne("user_share");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"user_share"});
    EXPECT_EQ(PlayerPrefs::GetInt("user_share"), 1);
    Launch();
    logger.LogEventOnlyOne("user_share");
    EXPECT_TRUE(EventNames().empty());
    // Wipes the stored keys before the next launch, which stands for a reinstall: the flag is gone
    // and the event goes out once more.
    beforeNextLaunch = [](engine::KeyValueStore& store) {
        for (const auto& e : store.Entries()) store.DeleteKey(e.key);
    };
    Launch();
    logger.LogEventOnlyOne("user_share");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"user_share"});
}

// Creating the wrapper is what initializes the manager. With no network there is nothing to wait
// for, so the close and reward actions have run by the time each call returns. A null close action
// must be accepted too.
TEST_F(GameServiceHubTest, WithNoNetworkTheWrapperStillRunsTheCallersActions) {
    NoNetworkAdManager ads;
    NorvMobileAdImplement wrapper(ads, logger);
    EXPECT_TRUE(ads.initialized());
    EXPECT_TRUE(log.Contains("============> Init Ads"));
    int closed = 0;
    int rewarded = 0;
    wrapper.ShowInter("level_completed", [&closed] { ++closed; });
    EXPECT_EQ(closed, 1) << "at once";
    wrapper.ShowInter("popup_hide", nullptr);
    wrapper.ShowVideo("popup_spin", "free_spin", [&rewarded] { ++rewarded; });
    EXPECT_EQ(rewarded, 1) << "at once";
    EXPECT_EQ(wrapper.screenRewarded, "popup_spin");
    EXPECT_EQ(wrapper.rewardType, "free_spin");
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"ad_inter_show(ad_inter_position=level_completed:text)",
                                        "ad_inter_show(ad_inter_position=popup_hide:text)"}));
    EXPECT_FALSE(wrapper.IsInterAvailable());
    EXPECT_FALSE(wrapper.IsAppOpenAvailable());
}

// The fake keeps each callback until the test runs it, which lets the test misbehave the way a
// network might.
TEST_F(GameServiceHubTest, TheWrapperKeepsTheRewardContractWhateverTheManagerDoes) {
    FakeAdManager ads;
    NorvMobileAdImplement wrapper(ads, logger);
    int closed = 0;
    wrapper.ShowInter("tab_item", [&closed] { ++closed; });
    EXPECT_EQ(closed, 0) << "not before the ad closes";
    // Runs the same close twice. The wrapper has to swallow the second call, or the game would go
    // on twice from one ad.
    ads.pendingClose();
    ads.pendingClose();
    EXPECT_EQ(closed, 1) << "exactly once";

    int rewarded = 0;
    wrapper.ShowVideo("character_item_unlock", "item_dress_01", [&rewarded] { ++rewarded; });
    ads.pendingReward(false);
    EXPECT_EQ(rewarded, 0) << "closed early: no reward";
    // A new request after a refused one starts fresh: the earlier false must not block this
    // reward, and the repeated true must not pay it twice.
    wrapper.ShowVideo("popup_end_level", "get_x2", [&rewarded] { ++rewarded; });
    ads.pendingReward(true);
    ads.pendingReward(true);
    EXPECT_EQ(rewarded, 1) << "at most once";

    // An ad counts as available only if one is loaded and the timing rule allows it, so each
    // condition is tried with the other one true.
    ads.interstitialAvailable = true;
    ads.canShowInterstitial = false;
    EXPECT_FALSE(wrapper.IsInterAvailable()) << "the timing rule says no";
    ads.canShowInterstitial = true;
    EXPECT_TRUE(wrapper.IsInterAvailable());
    wrapper.ShowAppOpenAd();
    EXPECT_EQ(ads.appOpenShown, std::vector<std::string>{"resume"});
}

// Raises each manager event by hand and checks what the wrapper makes of it. The reward event
// carries only the placement, so the free_spin in its parameters comes from the ShowVideo call
// made first, which the wrapper remembers.
TEST_F(GameServiceHubTest, TheManagersEventsBecomeTheAdAnalytics) {
    FakeAdManager ads;
    NorvMobileAdImplement wrapper(ads, logger);
    wrapper.ShowVideo("popup_spin", "free_spin", nullptr);
    AdLoadFailedData error;
    error.ErrorCode = "3";
    error.ErrorMessage = "No fill";
    ads.OnBannerLoaded.Invoke("Admob");
    ads.OnBannerLoadFailed.Invoke("Admob", error);
    // The connection is off for this one failure only, so the expected list shows that the status
    // is read when the event arrives and not kept from earlier.
    engine::Device::SetInternetReachable(false);
    ads.OnInterstitialLoadFailed.Invoke("AppLovin", error);
    engine::Device::SetInternetReachable(true);
    ads.OnRewardedLoadFailed.Invoke("Admob", error);
    ads.OnInterstitialShow.Invoke("Admob", "level_completed");
    ads.OnRewardedShow.Invoke("Admob", "popup_spin");
    ads.OnUserEarnRewarded.Invoke("Admob", "popup_spin");
    ads.OnAppOpenShow.Invoke("Admob", "resume");
    // A paid event leaves a line in the log but adds nothing to the analytics list.
    ads.OnPaid.Invoke("Admob", "Banner", AdPaidData{});
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{
                  "ad_banner_load_success()",
                  "ad_banner_load_failed(error_code=No "
                  "fill:text,internet_status=ReachableViaLocalAreaNetwork:text)",
                  "ad_inter_load_failed(error_code=3:text,internet_status=NotReachable:text)",
                  "ad_video_load_failed(error_code=3:text,internet_status="
                  "ReachableViaLocalAreaNetwork:text)",
                  "ad_inter_show()",
                  "ad_video_show(screen_name=popup_spin:text)",
                  "ad_video_reward(screen_name=popup_spin:text,ad_video_rewardType=free_spin:text)",
                  "ad_open_show()",
              }));
    EXPECT_TRUE(log.Contains("==> Paid Event Admob Banner"));
}

// Milestones fall on each multiple of 5 up to 50. With interstitials alone, both counts move
// together, so the fifth close logs inter_view_5 and then total_view_5.
TEST_F(GameServiceHubTest, TheAdCountersLogTheirMilestonesOnce) {
    FakeAdManager ads;
    NorvMobileAdImplement wrapper(ads, logger);
    for (int i = 0; i < 55; ++i) ads.OnInterstitialClosed.Invoke("Admob");
    std::vector<std::string> expected;
    for (int n = 5; n <= 50; n += 5) {
        expected.push_back("campaign_ad_inter_view_" + std::to_string(n) + "()");
        expected.push_back("campaign_ad_total_view_" + std::to_string(n) + "()");
    }
    EXPECT_EQ(TakeLogged(), expected) << "55 logs nothing";
    EXPECT_EQ(PlayerPrefs::GetInt("inter_count_show_audio_ads"), 55);
    EXPECT_EQ(PlayerPrefs::GetInt(NorvMobileAdImplement::KEY_INTER_COUNT), 55);

    // Ten videos take the total from 55 to 65. It passes 60 without a log because the milestones
    // stop at 50, while the video count has its own 5 and 10.
    for (int i = 0; i < 10; ++i) ads.OnRewardedClosed.Invoke("Admob");
    // The total is past 50 now: only the video milestones.
    EXPECT_EQ(NewlyLogged(), (std::vector<std::string>{"campaign_ad_video_view_5()",
                                                       "campaign_ad_video_view_10()"}));
    // The two video counters part ways here: after ten closes one reads 10, and the other has
    // stopped at its limit of 8.
    EXPECT_EQ(PlayerPrefs::GetInt(NorvMobileAdImplement::KEY_VIDEO_COUNT), 10);
    EXPECT_EQ(PlayerPrefs::GetInt(NorvMobileAdImplement::KEY_REWARDED_SHOWN_COUNT), 8)
        << "counted up to 8, then kept";
}

// The wrapper dies while its ad is still open. Its subscriptions must go with it, because the
// manager lives on and would call into a dead object. The close callback stays with the manager,
// so it has to work without the wrapper and still run the caller's action once.
TEST_F(GameServiceHubTest, AGoneWrapperNoLongerListensButStillClosesWhatItOpened) {
    FakeAdManager ads;
    int closed = 0;
    {
        NorvMobileAdImplement wrapper(ads, logger);
        wrapper.ShowInter("character_back_home", [&closed] { ++closed; });
    }
    EXPECT_EQ(ads.OnInterstitialClosed.count(), 0u);
    ads.pendingClose();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Logged().empty());
}
