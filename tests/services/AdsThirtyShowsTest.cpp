// Thirty shows of every full-screen type on each network, with worker-thread
// delivery and the field failures mixed in: a dismiss that sometimes never
// comes, rewards and paid events that trail the dismiss, paid events before
// it. Every earned reward is granted exactly once, every paid event reaches
// attribution, and every type still serves at the end.
#include "AdsRecoveryFixture.h"

namespace {

struct Run {
    AdNetwork network;
    bool eventsOnMainThread;  // what the game asks of the SDK (AdMob only)
    const char* name;
};

class AdsThirtyShowsTest : public AdsRecoveryFixture, public ::testing::WithParamInterface<Run> {};

TEST_P(AdsThirtyShowsTest, NothingIsLostAndEveryTypeKeepsServing) {
    constexpr int SHOWS = 30;
    Install(GetParam().network, /*worker=*/true);
    Advertisements* ads = Start();
    // The adapter asks for main-thread events; this run may take that back.
    if (admobSandbox) admobSandbox->SetRaiseAdEventsOnMainThread(GetParam().eventsOnMainThread);

    std::vector<int> grantsPerShow(SHOWS, 0), refusalsPerShow(SHOWS, 0), closedPerShow(SHOWS, 0);
    int lostDismisses = 0;
    for (int i = 0; i < SHOWS; ++i) {
        for (SupportedAdTypes type : FULL_SCREEN_TYPES) {
            SCOPED_TRACE(std::string(ToString(type)) + " show " + std::to_string(i));
            engine::adsandbox::UnitSettings& unit = Unit(type);
            unit.dismissNever = i % 6 == 5;
            unit.rewardAfterDismiss = i % 4 == 1;
            unit.paidBeforeDismiss = i % 3 == 2;
            unit.lateNoticeSeconds = i % 2 == 1 ? 0.4f : 0.0f;
            lostDismisses += unit.dismissNever;
            ASSERT_TRUE(StepUntil([&] { return IsAvailable(*ads, type); }, 5.0f))
                << "the type stopped serving";
            if (type == SupportedAdTypes::Interstitial)
                ads->ShowInterstitial("p", [&, i] { ++closedPerShow[i]; });
            if (type == SupportedAdTypes::Rewarded) {
                ads->ShowRewardedVideo(
                    "p", [&, i](bool earned) { ++(earned ? grantsPerShow : refusalsPerShow)[i]; });
            }
            if (type == SupportedAdTypes::AppOpen) ads->ShowAppOpenAd("p");
            ASSERT_TRUE(ads->IsShowingFullScreenAd());
            ASSERT_TRUE(
                StepUntil([&] { return !ads->IsShowingFullScreenAd(); }, WATCHDOG_SECONDS + 2.0f));
        }
    }
    Step(ICustomAds::LATE_NOTICE_GRACE_SECONDS + 1.0f);

    EXPECT_EQ(lostDismisses, 3 * 5);
    EXPECT_EQ(grantsPerShow, std::vector<int>(SHOWS, 1))
        << "every video was watched: one grant each";
    EXPECT_EQ(refusalsPerShow, std::vector<int>(SHOWS, 0));
    EXPECT_EQ(closedPerShow, std::vector<int>(SHOWS, 1));
    for (SupportedAdTypes type : FULL_SCREEN_TYPES) {
        EXPECT_EQ(RevenueRecords(ToString(type)), SHOWS) << ToString(type);
        EXPECT_TRUE(StepUntil([&] { return IsAvailable(*ads, type); }, 2.0f)) << ToString(type);
    }
}

INSTANTIATE_TEST_SUITE_P(WorkerThreadDelivery, AdsThirtyShowsTest,
                         ::testing::Values(Run{AdNetwork::Admob, true, "AdMob"},
                                           Run{AdNetwork::Admob, false, "AdMobOffTheMainThread"},
                                           Run{AdNetwork::AppLovin, true, "AppLovin"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
