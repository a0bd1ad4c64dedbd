// Consent and revenue on their way through the ad manager: a consent given
// before the start is passed to every adapter at its start and one changed
// later reaches every adapter at once (on fakes, and as the AdMob request
// extras and the MAX privacy flags); a paid event of either network arrives
// at attribution as ad revenue in currency units, and without the
// attribution wrapper it goes nowhere.
#include <ostream>

#include "AdsFixture.h"
#include "adjust/Attribution.h"
#include "adjust/SandboxAttribution.h"
#include "runtime/GameObject.h"
#include "services/NorvAdjust.h"

// GoogleTest finds this overload through the argument's namespace, so it has to stay outside the
// unnamed namespaces below. Failed comparisons then print consents by name, also inside the pairs
// and vectors used here.
void PrintTo(UserConsent consent, std::ostream* out) {
    *out << ToString(consent);
}

namespace {

using engine::adjust::AdRevenue;
using engine::admob::AdFormat;
using engine::admob::AdMobSandboxSettings;
using engine::admob::AdMobUnitSettings;
using engine::applovin::MaxSandboxSettings;
using engine::applovin::MaxUnitSettings;
using Consent = std::pair<UserConsent, UserConsent>;

// Adds nothing to the base; it gives these tests a suite name of their own.
class AdsConsentTest : public AdsFixture {};

}  // namespace

TEST_F(AdsConsentTest, ConsentGivenBeforeTheStartIsStoredAndPassedToEveryAdapterAtItsStart) {
    Advertisements* ads = Advertisements::Instance();
    ads->SetUserConsent(false);
    ads->SetCCPAConsent(true);
    // The setters take a bool but the manager stores three states: false becomes Deny, true
    // becomes Accept, and Unset remains until a setter is called. Both values can be read back
    // before Initialize.
    EXPECT_EQ(ads->GetUserConsent(), UserConsent::Deny);
    EXPECT_EQ(ads->GetCCPAConsent(), UserConsent::Accept);

    StartWithFakes(TwoFakes());
    // Without this check the loop below would pass on an empty map and prove nothing.
    ASSERT_EQ(fakes.size(), 2u);
    for (const auto& [who, fake] : fakes) {
        EXPECT_EQ(fake->startConsent, Consent(UserConsent::Deny, UserConsent::Accept))
            << ToString(who);
        // A consent known at the start arrives through InitializeAds alone; it is not repeated as
        // an update.
        EXPECT_TRUE(fake->consentUpdates.empty()) << ToString(who);
    }
}

TEST_F(AdsConsentTest, ConsentChangedAfterTheStartReachesEveryAdapterWithBothValues) {
    Advertisements* ads = StartWithFakes(TwoFakes());
    ads->SetUserConsent(true);
    ads->SetCCPAConsent(false);
    ads->SetUserConsent(false);
    // Each setter sends the full pair, with GDPR first and CCPA second. The first call leaves CCPA
    // Unset, the second keeps the accepted GDPR value, and the third changes GDPR back to Deny
    // while CCPA stays denied.
    const std::vector<Consent> expected{{UserConsent::Accept, UserConsent::Unset},
                                        {UserConsent::Accept, UserConsent::Deny},
                                        {UserConsent::Deny, UserConsent::Deny}};
    ASSERT_EQ(fakes.size(), 2u);
    for (const auto& [who, fake] : fakes) {
        // The start pair is recorded once and is not touched by later updates, so it still shows
        // that nothing was set at the start.
        EXPECT_EQ(fake->startConsent, Consent(UserConsent::Unset, UserConsent::Unset))
            << ToString(who);
        EXPECT_EQ(fake->consentUpdates, expected) << ToString(who);
    }
}

namespace {

const std::string ADMOB_BANNER = "admob/banner", ADMOB_REWARDED = "admob/rewarded";
const std::string MAX_INTER = "max/inter";

// Both real adapters over their sandboxes: AdMob serves the banner and the
// rewarded video, MAX the interstitial, each with its own revenue report.
class RealNetworksTest : public AdsFixture {
protected:
    // Gives each unit its own amount, source name and precision, so a value that reaches the wrong
    // ad shows up in a comparison. AdMob amounts are in micros (250000 is 0.25), while the MAX
    // amount is already in currency units.
    RealNetworksTest() {
        AdMobSandboxSettings admob;
        admob.initLatencySeconds = 0.1f;
        admob.units = {AdMobUnit(ADMOB_BANNER, "banner"), AdMobUnit(ADMOB_REWARDED, "rewarded")};
        // Index 0 is the banner and index 1 the rewarded unit, following the order of the list
        // above; reordering that list would swap their revenue.
        admob.units[0].revenueMicros = 250000;
        admob.units[0].currency = "EUR";
        admob.units[0].precision = 2;
        admob.units[0].adSourceName = "Banner Source";
        admob.units[1].revenueMicros = 1500000;
        admob.units[1].currency = "EUR";
        admob.units[1].precision = 3;
        admob.units[1].adSourceName = "Rewarded Source";
        admobSandbox = engine::admob::AdMob::InstallSandbox(admob);

        MaxSandboxSettings max;
        max.initLatencySeconds = 0.1f;
        MaxUnitSettings inter;
        inter.id = MAX_INTER;
        inter.latencySeconds = 0.2f;
        inter.viewSeconds = 2.0f;
        inter.revenue = 0.75;
        inter.revenuePrecision = "exact";
        inter.networkName = "Sandbox Network";
        max.units.push_back(inter);
        maxSandbox = engine::applovin::AppLovin::InstallSandbox(max);

        // Has to leave a SandboxAttribution as the service, because Revenues casts to that class
        // and the cast throws for another one.
        engine::adjust::Attribution::Configure({});
    }
    // Releases the fixture's references to both sandboxes while the engine in the base class still
    // exists.
    ~RealNetworksTest() override {
        admobSandbox.reset();
        maxSandbox.reset();
    }

    static AdMobUnitSettings AdMobUnit(const std::string& id, const char* format) {
        AdMobUnitSettings unit;
        unit.id = id;
        unit.format = format;
        unit.latencySeconds = 0.2f;
        unit.viewSeconds = 2.0f;
        return unit;
    }

    // Starts the manager with both networks. Each platform entry names just the formats its
    // network serves here, so a show can be traced to one network. Consent can be set on the same
    // instance before this call, as the first consent test does.
    Advertisements* Start() {
        PlatformSettings admob;
        admob.idBanner.id = ADMOB_BANNER;
        admob.idRewarded.id = ADMOB_REWARDED;
        PlatformSettings max;
        // Taken from the installed sandbox, so the key the adapter starts with is the one the
        // sandbox holds.
        max.appId.id = maxSandbox->settings().sdkKey;
        max.idInterstitial.id = MAX_INTER;
        auto s = std::make_shared<AdSettings>();
        s->mediationSettings = {Mediation(SupportedAdvertisers::Admob, 1),
                                Mediation(SupportedAdvertisers::AppLovin, 2)};
        s->advertiserSettings = {UseSdk(SupportedAdvertisers::Admob, admob),
                                 UseSdk(SupportedAdvertisers::AppLovin, max)};
        // Both intervals are zero so that ShowOneOfEach can show an interstitial directly after
        // the rewarded video, without waiting out a pause.
        s->IntervalInterstitialFromStart = 0;
        s->IntervalBetweenInterstitialRewarded = 0;
        Advertisements* ads = Advertisements::Instance();
        ads->settingsOverride = s;
        ads->Initialize();
        return ads;
    }

    // The extras of the last request of that format.
    std::map<std::string, std::string> LastExtras(AdFormat format) const {
        // Walks from the newest request to the oldest, so the first match is the latest one of
        // that format, even when requests of other formats came after it.
        for (auto it = admobSandbox->requests().rbegin(); it != admobSandbox->requests().rend();
             ++it) {
            if (it->format == format) return it->request.extras;
        }
        // ASSERT macros need a function that returns void, so this one records a failure and
        // returns an empty map; the caller's comparisons then run on missing keys.
        ADD_FAILURE() << "no request of that format";
        return {};
    }

    std::vector<AdRevenue> Revenues() {
        std::vector<AdRevenue> out;
        auto& attribution = dynamic_cast<engine::adjust::SandboxAttribution&>(
            engine::adjust::Attribution::Service());
        for (const auto& r : attribution.records()) {
            // The log holds records of several kinds in a variant. get_if gives null for the
            // others, so just the revenue records are copied, in the order they were sent.
            if (const auto* revenue = std::get_if<AdRevenue>(&r.record)) out.push_back(*revenue);
        }
        return out;
    }

    // A banner, a rewarded video and an interstitial, each shown to its end.
    void ShowOneOfEach(Advertisements& ads) {
        // The order of banner, rewarded video and interstitial is fixed: the expected table in the
        // revenue test is compared by position. A failed ASSERT leaves only this method, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        engine().Advance(1.0f);
        ads.ShowBanner(BannerPosition::BOTTOM, BannerType::Banner);
        engine().Advance(1.0f);
        ASSERT_TRUE(ads.IsRewardVideoAvailable());
        ads.ShowRewardedVideo("double", nullptr);
        // Has to be checked before time moves on. The 3 s advance that follows outlasts the 2 s
        // view, and the interstitial needs the screen to be free again.
        ASSERT_TRUE(ads.IsShowingFullScreenAd());
        engine().Advance(3.0f);
        ASSERT_TRUE(ads.IsInterstitialAvailable());
        ads.ShowInterstitial("level_end", nullptr);
        ASSERT_TRUE(ads.IsShowingFullScreenAd());
        engine().Advance(3.0f);
    }

    std::shared_ptr<engine::admob::SandboxAdMob> admobSandbox;
    std::shared_ptr<engine::applovin::SandboxMax> maxSandbox;
};

}  // namespace

TEST_F(RealNetworksTest, TheNetworksAskWithTheConsentInForceAtEachRequest) {
    Advertisements* ads = Advertisements::Instance();
    ads->SetUserConsent(false);
    ads->SetCCPAConsent(true);
    Start();
    engine().Advance(1.0f);
    // The rewarded video is requested without being shown, so its request exists right after the
    // start. The banner is first requested by ShowBanner, which lets the second half read a
    // request made under the changed consent.
    auto extras = LastExtras(AdFormat::Rewarded);
    EXPECT_EQ(extras["npa"], "1") << "GDPR denied: non-personalised ads";
    EXPECT_EQ(extras["rdp"], "0");
    EXPECT_EQ(maxSandbox->hasUserConsent(), std::optional<bool>(false));
    // The MAX flag has the opposite sense: an accepted CCPA consent means do-not-sell is false, a
    // denied one means it is true.
    EXPECT_EQ(maxSandbox->doNotSell(), std::optional<bool>(false));

    ads->SetUserConsent(true);
    ads->SetCCPAConsent(false);
    ads->ShowBanner(BannerPosition::TOP, BannerType::Banner);
    engine().Advance(0.5f);
    extras = LastExtras(AdFormat::Banner);
    EXPECT_EQ(extras["npa"], "0");
    EXPECT_EQ(extras["rdp"], "1") << "CCPA denied: restricted data processing";
    EXPECT_EQ(maxSandbox->hasUserConsent(), std::optional<bool>(true));
    EXPECT_EQ(maxSandbox->doNotSell(), std::optional<bool>(true));
}

// Covers the gap between Initialize and the SDK's answer. The adapters were started with both
// consents unset, so one that applied its start values when the SDK answers would overwrite the
// denial given in between.
TEST_F(RealNetworksTest, AConsentDeniedWhileTheSdkStartsStaysDenied) {
    Advertisements* ads = Start();
    ads->SetUserConsent(false);  // the MAX SDK answers its start 0.1 s later
    ads->SetCCPAConsent(false);
    engine().Advance(1.0f);
    ASSERT_TRUE(maxSandbox->IsInitialized());
    EXPECT_EQ(maxSandbox->hasUserConsent(), std::optional<bool>(false));
    EXPECT_EQ(maxSandbox->doNotSell(), std::optional<bool>(true));
    EXPECT_EQ(LastExtras(AdFormat::Rewarded)["npa"], "1");
}

TEST_F(RealNetworksTest, PaidEventsReachAttributionAsRevenueInCurrencyUnits) {
    // The component has to exist before the first paid event, since it is the link from the
    // manager to attribution; the next line confirms that it registered itself as the instance.
    engine::GameObject::Create("NorvAdjust")->AddComponent<NorvAdjust>();
    ASSERT_NE(NorvAdjust::Instance(), nullptr);
    Advertisements* ads = Start();
    std::vector<std::pair<std::string, AdPaidData>> paid;
    ads->OnPaid.Subscribe([&](std::string network, std::string type, AdPaidData data) {
        paid.emplace_back(network + "/" + type, data);
    });
    ASSERT_NO_FATAL_FAILURE(ShowOneOfEach(*ads));

    // One row describes one ad as seen from both ends: the revenue record at attribution and the
    // data of the manager's paid event.
    struct Expected {
        const char* source;
        double revenue;
        const char* currency;
        const char* network;
        std::string unit;
        const char* placement;
        const char* paidFrom;
        double micros;
        const char* precision;
    };
    // The conversion runs both ways. AdMob reports 1500000 micros, which become 1.5; MAX reports
    // 0.75, which becomes 750000 micros. AdMob precision 2 and 3 turn into names, while the MAX
    // text passes through unchanged.
    const Expected expected[] = {
        {"admob_sdk", 0.25, "EUR", "Banner Source", ADMOB_BANNER, "Banner", "Admob/Banner", 250000,
         "PublisherProvided"},
        {"admob_sdk", 1.5, "EUR", "Rewarded Source", ADMOB_REWARDED, "Rewarded", "Admob/Rewarded",
         1500000, "Precise"},
        {"applovin_max_sdk", 0.75, "USD", "Sandbox Network", MAX_INTER, "Interstitial",
         "AppLovin/Interstitial", 750000, "exact"},
    };
    const std::vector<AdRevenue> revenues = Revenues();
    // Both sizes are checked before the loop indexes the lists, so a lost event ends the test here
    // and not with a read past the end.
    ASSERT_EQ(revenues.size(), std::size(expected));
    ASSERT_EQ(paid.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        // Adds the placement to each failure message in this round, since the line number alone
        // would not tell which ad failed.
        SCOPED_TRACE(e.placement);
        EXPECT_EQ(revenues[i].source, e.source);
        EXPECT_DOUBLE_EQ(revenues[i].revenue, e.revenue);
        EXPECT_EQ(revenues[i].currency, e.currency);
        EXPECT_EQ(revenues[i].network, e.network);
        EXPECT_EQ(revenues[i].unit, e.unit);
        EXPECT_EQ(revenues[i].placement, e.placement);
        EXPECT_EQ(paid[i].first, e.paidFrom);
        EXPECT_DOUBLE_EQ(paid[i].second.Value, e.revenue);
        EXPECT_DOUBLE_EQ(paid[i].second.MicroValue, e.micros);
        EXPECT_EQ(paid[i].second.Precision, e.precision);
    }
}

TEST_F(RealNetworksTest, WithoutTheAttributionWrapperPaidEventsGoNoFurther) {
    // Makes the precondition explicit: no wrapper is left over from another test, so the empty
    // result below has the intended cause.
    ASSERT_EQ(NorvAdjust::Instance(), nullptr);
    Advertisements* ads = Start();
    int paid = 0;
    ads->OnPaid.Subscribe([&](std::string, std::string, AdPaidData) { ++paid; });
    ASSERT_NO_FATAL_FAILURE(ShowOneOfEach(*ads));
    // Three events at the manager prove that the ads did pay, so the empty revenue list comes from
    // the absent wrapper and not from ads that never showed.
    EXPECT_EQ(paid, 3);
    EXPECT_TRUE(Revenues().empty());
}
