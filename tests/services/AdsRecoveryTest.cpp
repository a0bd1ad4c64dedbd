// Ads that recover, over each real adapter and its sandbox: a show whose
// dismiss never comes is handed back by the watchdog and its type serves
// again; a paid event after the dismiss still reaches attribution; a reward
// that comes shortly after the close is granted once, and one that comes
// after the grace is not.
#include "AdsRecoveryFixture.h"

namespace {

// Runs shows against sandboxes that misbehave and checks callbacks, renewed availability and
// revenue records. AdsRecoveryTest repeats its two tests for each pairing of network and ad type,
// with ShowOne hiding which show method a type needs; AdsLateRewardTest covers rewarded ads alone,
// once per network. Switches are set through Unit after Install, and time is then stepped past the
// watchdog or the late-notice grace before results are read.
struct Case {
    AdNetwork network;
    SupportedAdTypes type;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(NetworkName(info.param.network)) + "_" + ToString(info.param.type);
}

// Two networks times three types gives six cases. A new type has to be added here and in ShowOne,
// whose default branch would otherwise show an app-open ad for it.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (AdNetwork network : {AdNetwork::Admob, AdNetwork::AppLovin}) {
        for (SupportedAdTypes type : {SupportedAdTypes::Interstitial, SupportedAdTypes::Rewarded,
                                      SupportedAdTypes::AppOpen}) {
            cases.push_back({network, type});
        }
    }
    return cases;
}

class AdsRecoveryTest : public AdsRecoveryFixture, public ::testing::WithParamInterface<Case> {
protected:
    // Starts one show of the case's type; `results` hears a rewarded video's outcome.
    bool ShowOne(Advertisements& ads, std::vector<bool>* results = nullptr, int* closed = nullptr) {
        if (!StepUntil([&] { return IsAvailable(ads, GetParam().type); }, 5.0f)) return false;
        switch (GetParam().type) {
            case SupportedAdTypes::Interstitial:
                // The pointer is captured by value, so the counter it points at must outlive the
                // callback, which can run many steps later.
                ads.ShowInterstitial("p", [closed] {
                    if (closed) ++*closed;
                });
                break;
            case SupportedAdTypes::Rewarded:
                ads.ShowRewardedVideo("p", [results](bool earned) {
                    if (results) results->push_back(earned);
                });
                break;
            default:
                ads.ShowAppOpenAd("p");
                break;
        }
        return ads.IsShowingFullScreenAd();
    }
};

TEST_P(AdsRecoveryTest, AShowWhoseDismissNeverComesIsHandedBackAndTheTypeServesAgain) {
    Install(GetParam().network);
    Unit(GetParam().type).dismissNever = true;
    Advertisements* ads = Start();
    std::vector<bool> results;
    int closed = 0;
    ASSERT_TRUE(ShowOne(*ads, &results, &closed));
    // 5.0 + 0.5 = 5.5 s of stepping goes past the watchdog, which is the only thing left to end
    // this show.
    Step(WATCHDOG_SECONDS + 0.5f);
    ASSERT_FALSE(ads->IsShowingFullScreenAd());
    const bool interstitial = GetParam().type == SupportedAdTypes::Interstitial;
    const bool rewarded = GetParam().type == SupportedAdTypes::Rewarded;
    // ShowOne hands `closed` only to interstitials and `results` only to rewarded videos, so for
    // the other types they must stay untouched.
    EXPECT_EQ(closed, interstitial ? 1 : 0);
    EXPECT_EQ(results, rewarded ? std::vector<bool>{true} : std::vector<bool>{});

    Unit(GetParam().type).dismissNever = false;
    ASSERT_TRUE(ShowOne(*ads, &results, &closed)) << "the type no longer serves after the watchdog";
    Step(2.0f + ICustomAds::LATE_NOTICE_GRACE_SECONDS);
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
    EXPECT_EQ(closed, interstitial ? 2 : 0);
    EXPECT_EQ(results, rewarded ? (std::vector<bool>{true, true}) : std::vector<bool>{});
    // Records carry the ad type's name as placement, not the "p" given to the show; two shows must
    // give two records, the one without a dismiss included.
    EXPECT_EQ(RevenueRecords(ToString(GetParam().type)), 2);
}

TEST_P(AdsRecoveryTest, APaidEventAfterTheDismissReachesAttribution) {
    Install(GetParam().network, /*worker=*/true);
    Unit(GetParam().type).lateNoticeSeconds = 0.5f;  // paid half a second after the dismiss
    Advertisements* ads = Start();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ShowOne(*ads));
        ASSERT_TRUE(StepUntil([&] { return !ads->IsShowingFullScreenAd(); }, 3.0f));
    }
    // The second show's paid event is still due when the loop ends, so give it time to arrive.
    Step(ICustomAds::LATE_NOTICE_GRACE_SECONDS);
    EXPECT_EQ(RevenueRecords(ToString(GetParam().type)), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryNetworkAndType, AdsRecoveryTest, ::testing::ValuesIn(AllCases()),
                         CaseName);

class AdsLateRewardTest : public AdsRecoveryFixture,
                          public ::testing::WithParamInterface<AdNetwork> {};

TEST_P(AdsLateRewardTest, ARewardShortlyAfterTheCloseIsGrantedOnceOneAfterTheGraceIsNot) {
    struct Lateness {
        float seconds;
        std::vector<bool> results;
    };
    // Past the grace the networks differ: with AppLovin the callback runs once with false, with
    // AdMob it does not run at all.
    const Lateness cases[] = {
        {0.0f, {true}},
        {ICustomAds::LATE_NOTICE_GRACE_SECONDS * 0.5f, {true}},
        {ICustomAds::LATE_NOTICE_GRACE_SECONDS + 1.0f,
         GetParam() == AdNetwork::AppLovin ? std::vector<bool>{false} : std::vector<bool>{}},
    };
    Install(GetParam());
    engine::adsandbox::UnitSettings& unit = Unit(SupportedAdTypes::Rewarded);
    unit.rewardAfterDismiss = true;
    Advertisements* ads = Start();
    for (const Lateness& c : cases) {
        SCOPED_TRACE(c.seconds);
        unit.lateNoticeSeconds = c.seconds;
        ASSERT_TRUE(StepUntil([&] { return ads->IsRewardVideoAvailable(); }, 5.0f));
        std::vector<bool> results;
        ads->ShowRewardedVideo("p", [&](bool earned) { results.push_back(earned); });
        // Long enough to pass both the late notice and the grace, so a reward granted twice or too
        // late would show up as an extra entry.
        Step(c.seconds + ICustomAds::LATE_NOTICE_GRACE_SECONDS + 2.0f);
        EXPECT_EQ(results, c.results);
    }
}

INSTANTIATE_TEST_SUITE_P(BothNetworks, AdsLateRewardTest,
                         ::testing::Values(AdNetwork::Admob, AdNetwork::AppLovin),
                         [](const auto& info) { return std::string(NetworkName(info.param)); });

}  // namespace
