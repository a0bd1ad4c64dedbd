// The remote overlay of the ad settings import: which remote values replace
// the authored timing values (only configured ones: > 0, or non-zero for the
// waterfall switch; a time brings its switches along), and the remote
// "admob_key" / "applovin_key" texts that replace single unit ids of the
// adapters' waterfalls, read through the remote configuration as it would
// arrive.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <ostream>

#include "AdsFixture.h"
#include "firebase/FirebaseServices.h"
#include "platform/storage/ScopedTempDir.h"
#include "services/NorvRemoteConfig.h"
#include "services/ads/AdMobAdapter.h"
#include "services/ads/MaxAdapter.h"

namespace {

// The manager's timing values after the import.
struct Timing {
    // The order of these fields matters: both Of functions and the
    // PositiveValuesReplaceEachTheirOwn case fill them by position. Neighbouring floats swapped in
    // one of them would compile without complaint, and a field left off the end of both would be 0
    // on each side and compare equal.
    float appOpenFromStart, betweenAppOpen, appOpenAfterInterstitial, appOpenAfterRewarded;
    float interstitialFromStart, betweenInterstitial, interstitialAfterRewarded,
        interstitialAfterAppOpen;
    float reloadNative;
    int maxRetry;
    float waitWaterfall, waitAdditionRetry;
    bool loadingShow;
    float loadingTime;
    bool appOpenAtLoading, appOpenFirstOpen;
    float appOpenWait;
    bool keepWaterfall;

    bool operator==(const Timing&) const = default;

    static Timing Of(const AdSettings& s) {
        return {s.IntervalAppOpenFromStart,
                s.IntervalBetweenAppOpen,
                s.IntervalBetweenAppOpenInterstitial,
                s.IntervalBetweenAppOpenRewarded,
                s.IntervalInterstitialFromStart,
                s.IntervalBetweenInterstitial,
                s.IntervalBetweenInterstitialRewarded,
                s.IntervalBetweenInterstitialAppOpen,
                s.IntervalReloadNativeAd,
                s.MaxRetryLoadAd,
                s.WaitWaterfallLoadAd,
                s.WaitAdditionRetryLoadAd,
                s.enableLoadingShow,
                s.timeLoadingShow,
                s.enableShowAppOpenAtLoading,
                s.enableShowAppOpenFirstOpen,
                s.timeWaitShowAppOpen,
                s.disableResetWaterfallWhenLoadSuccess};
    }
    // Gives the actual side of the comparison, read from the manager's own members once it has
    // started; the order must match the overload above entry by entry.
    static Timing Of(const Advertisements& a) {
        return {a.intervalAppOpenFromStart,
                a.intervalBetweenAppOpen,
                a.intervalBetweenAppOpenInterstitial,
                a.intervalBetweenAppOpenRewarded,
                a.intervalInterstitialFromStart,
                a.intervalBetweenInterstitial,
                a.intervalBetweenInterstitialRewarded,
                a.intervalBetweenInterstitialAppOpen,
                a.intervalReloadNativeAd,
                a.maxRetryLoadAd,
                a.waitWaterfallLoadAd,
                a.waitAdditionRetryLoadAd,
                a.enableLoadingShow,
                a.timeLoadingShow,
                a.enableShowAppOpenAtLoading,
                a.enableShowAppOpenFirstOpen,
                a.timeWaitShowAppOpen,
                a.disableResetWaterfallWhenLoadSuccess};
    }
};

// googletest finds this by argument-dependent lookup and prints it when a comparison fails;
// without it a mismatch would show as raw bytes.
void PrintTo(const Timing& t, std::ostream* out) {
    *out << "{intervals " << t.appOpenFromStart << ' ' << t.betweenAppOpen << ' '
         << t.appOpenAfterInterstitial << ' ' << t.appOpenAfterRewarded << ' '
         << t.interstitialFromStart << ' ' << t.betweenInterstitial << ' '
         << t.interstitialAfterRewarded << ' ' << t.interstitialAfterAppOpen << ' '
         << t.reloadNative << ", maxRetry " << t.maxRetry << ", waits " << t.waitWaterfall << ' '
         << t.waitAdditionRetry << ", loading " << t.loadingShow << '/' << t.loadingTime
         << ", appOpenAtLoading " << t.appOpenAtLoading << '/' << t.appOpenFirstOpen << '/'
         << t.appOpenWait << ", keepWaterfall " << t.keepWaterfall << '}';
}

// Authored values that differ from each other and from every remote value below.
void Authored(AdSettings& s) {
    // Distinct values mean that a remote value landing in the wrong field, or two fields swapped
    // in the import, cannot pass unnoticed.
    s.IntervalAppOpenFromStart = 11;
    s.IntervalBetweenAppOpen = 12;
    s.IntervalBetweenAppOpenInterstitial = 13;
    s.IntervalBetweenAppOpenRewarded = 14;
    s.IntervalInterstitialFromStart = 15;
    s.IntervalBetweenInterstitial = 16;
    s.IntervalBetweenInterstitialRewarded = 17;
    s.IntervalBetweenInterstitialAppOpen = 18;
    s.IntervalReloadNativeAd = 19;
    s.MaxRetryLoadAd = 7;
    s.WaitWaterfallLoadAd = 0.25f;
    s.WaitAdditionRetryLoadAd = 0.75f;
    s.enableLoadingShow = true;
    s.timeLoadingShow = 2.0f;
    s.enableShowAppOpenAtLoading = true;
    s.enableShowAppOpenFirstOpen = false;
    s.timeWaitShowAppOpen = 3.0f;
    s.disableResetWaterfallWhenLoadSuccess = true;
}

struct OverlayCase {
    const char* name;
    bool withRemote;
    // Runs after Authored, to flip a value whose change the standard ones could not reveal.
    std::function<void(AdSettings&)> authored;      // on top of Authored; may be empty
    std::function<void(NorvRemoteConfig&)> remote;  // may be empty: every value 0 / false
    // Left empty, it states that the remote values must change nothing.
    std::function<void(Timing&)> expect;  // the change from the authored timing; may be empty
};

void PrintTo(const OverlayCase& c, std::ostream* out) {
    *out << c.name;
}

// Leaves out DisableResetWaterfallWhenLoadSuccess, since a negative number there is a real setting
// (off) rather than an unset one, and the switches, which are plain bools.
void SetEveryNumber(NorvRemoteConfig& r, float value) {
    for (float* field :
         {&r.IntervalAppOpenFromStart, &r.IntervalBetweenAppOpen,
          &r.IntervalBetweenAppOpenInterstitial, &r.IntervalBetweenAppOpenRewarded,
          &r.IntervalInterstitialFromStart, &r.IntervalBetweenInterstitial,
          &r.IntervalBetweenInterstitialRewarded, &r.IntervalBetweenInterstitialAppOpen,
          &r.IntervalReloadNativeAd, &r.WaitWaterfallLoadAd, &r.WaitAdditionRetryLoadAd,
          &r.TimeShowLoadingAds, &r.TimeWaitShowAppOpenWhenLoading}) {
        *field = value;
    }
    // The retry count is an int, so it is set apart from the float list; -1.0f becomes -1.
    r.MaxRetryLoadAd = static_cast<int>(value);
}

// Each row names a start, a remote change and the expected difference. A row proves something only
// if the remote value differs from the authored one, which is why some rows first flip an authored
// switch.
const OverlayCase OVERLAY_CASES[] = {
    {"NoRemoteConfig", false, {}, {}, {}},
    {"RemoteValuesAllZero", true, {}, {}, {}},
    {"NegativeValuesAreNotConfigured",
     true,
     {},
     [](NorvRemoteConfig& r) {
         SetEveryNumber(r, -1.0f);
         // These three switches are the reverse of the authored true, true, false, so one that
         // came through without a positive time would show.
         r.EnableShowLoadingAds = false;
         r.EnableShowAppOpenWhenLoading = false;
         r.EnableShowAppOpenFirstOpen = true;
     },
     {}},
    {"PositiveValuesReplaceEachTheirOwn",
     true,
     {},
     [](NorvRemoteConfig& r) {
         // The values 21 to 29 are the authored 11 to 19 plus 10, so a failure shows at sight
         // which field received whose value.
         r.IntervalAppOpenFromStart = 21;
         r.IntervalBetweenAppOpen = 22;
         r.IntervalBetweenAppOpenInterstitial = 23;
         r.IntervalBetweenAppOpenRewarded = 24;
         r.IntervalInterstitialFromStart = 25;
         r.IntervalBetweenInterstitial = 26;
         r.IntervalBetweenInterstitialRewarded = 27;
         r.IntervalBetweenInterstitialAppOpen = 28;
         r.IntervalReloadNativeAd = 29;
         r.MaxRetryLoadAd = 3;
         r.WaitWaterfallLoadAd = 4;
         r.WaitAdditionRetryLoadAd = 5;
     },
     [](Timing& t) {
         // The first twelve entries are the remote numbers in field order; the last six repeat t's
         // own values, because no loading time, app-open wait or waterfall switch is set remotely
         // here. The right side is built in full before it is assigned, so it can read t.
         t = {21,
              22,
              23,
              24,
              25,
              26,
              27,
              28,
              29,
              3,
              4,
              5,
              t.loadingShow,
              t.loadingTime,
              t.appOpenAtLoading,
              t.appOpenFirstOpen,
              t.appOpenWait,
              t.keepWaterfall};
     }},
    {"ANegativeWaterfallSwitchTurnsItOff",
     true,
     {},
     [](NorvRemoteConfig& r) { r.DisableResetWaterfallWhenLoadSuccess = -1; },
     [](Timing& t) { t.keepWaterfall = false; }},
    {"APositiveWaterfallSwitchTurnsItOn", true,
     [](AdSettings& s) { s.disableResetWaterfallWhenLoadSuccess = false; },
     [](NorvRemoteConfig& r) { r.DisableResetWaterfallWhenLoadSuccess = 2; },
     [](Timing& t) { t.keepWaterfall = true; }},
    {"ALoadingTimeBringsItsSwitchEvenWhenOff",
     true,
     {},
     [](NorvRemoteConfig& r) {
         // A time above 0 makes the import take the switch as well: 2.0 and on becomes 1.5 and
         // off.
         r.TimeShowLoadingAds = 1.5f;
         r.EnableShowLoadingAds = false;
     },
     [](Timing& t) {
         t.loadingTime = 1.5f;
         t.loadingShow = false;
     }},
    {"ALoadingSwitchWithoutATimeIsIgnored",
     true,
     [](AdSettings& s) { s.enableLoadingShow = false; },
     [](NorvRemoteConfig& r) { r.EnableShowLoadingAds = true; },
     {}},
    {"AnAppOpenWaitBringsBothSwitches",
     true,
     {},
     [](NorvRemoteConfig& r) {
         // One wait above 0 carries two switches: the authored 3.0, on, off becomes 2.5, off, on.
         r.TimeWaitShowAppOpenWhenLoading = 2.5f;
         r.EnableShowAppOpenWhenLoading = false;
         r.EnableShowAppOpenFirstOpen = true;
     },
     [](Timing& t) {
         t.appOpenWait = 2.5f;
         t.appOpenAtLoading = false;
         t.appOpenFirstOpen = true;
     }},
    {"AppOpenSwitchesWithoutAWaitAreIgnored",
     true,
     [](AdSettings& s) { s.enableShowAppOpenAtLoading = false; },
     [](NorvRemoteConfig& r) {
         // Both switches start off in this row and both arrive as on, but the wait stays 0, so
         // neither may change.
         r.EnableShowAppOpenWhenLoading = true;
         r.EnableShowAppOpenFirstOpen = true;
     },
     {}},
};

class AdsSettingsOverlayTest : public AdsFixture,
                               public ::testing::WithParamInterface<OverlayCase> {};

}  // namespace

TEST_P(AdsSettingsOverlayTest, OnlyConfiguredRemoteValuesReplaceTheAuthoredOnes) {
    const OverlayCase& c = GetParam();
    std::shared_ptr<AdSettings> settings = TwoFakes();
    Authored(*settings);
    if (c.authored) c.authored(*settings);
    // Taken after the case's own changes, so `expect` only has to describe what the remote values
    // alter.
    Timing expected = Timing::Of(*settings);
    if (c.expect) c.expect(expected);

    NorvRemoteConfig remote(nullptr, {});
    if (c.remote) c.remote(remote);
    // Has to happen before StartWithFakes, because the manager reads the remote values while it
    // starts.
    if (c.withRemote) Advertisements::Instance()->SetRemoteConfig(&remote);
    Advertisements* ads = StartWithFakes(settings);
    EXPECT_EQ(Timing::Of(*ads), expected);
    // The manager holds the address of a local variable, so it has to forget it before the test
    // returns. EXPECT rather than ASSERT above makes sure this line is reached.
    ads->SetRemoteConfig(nullptr);
}

// Case names become test names: each must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AdsSettingsOverlayTest, ::testing::ValuesIn(OVERLAY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- remote unit ids --------------------------------------------------------

namespace {

using engine::admob::AdFormat;
using engine::admob::AdMobSandboxSettings;
using engine::admob::AdMobUnitSettings;
namespace LoadErrorCode = engine::admob::LoadErrorCode;
using engine::applovin::MaxAdFormat;
namespace MaxErrorCode = engine::applovin::MaxErrorCode;
using engine::applovin::MaxSandboxSettings;
using engine::applovin::MaxUnitSettings;
using Ids = std::vector<std::string>;

// These strings are built at start-up in the order they are written, and KEY_CASES copies them, so
// they must stay above it.
const std::string ADMOB_BANNER = "admob/banner", ADMOB_INTER = "admob/inter",
                  ADMOB_INTER2 = "admob/inter2";
const std::string ADMOB_R1 = "admob/rewarded1", ADMOB_R2 = "admob/rewarded2",
                  ADMOB_R3 = "admob/rewarded3";
// Belongs to no authored waterfall, so a request for it can only come from the remote text.
const std::string ADMOB_REMOTE_R2 = "admob/remote-rewarded2";
const std::string MAX_BANNER = "max/banner", MAX_INTER = "max/inter";
const std::string MAX_R1 = "max/rewarded1", MAX_R2 = "max/rewarded2", MAX_R3 = "max/rewarded3";
const std::string MAX_REMOTE_R2 = "max/remote-rewarded2";

struct KeyCase {
    const char* name;
    bool authoredSecondId;  // false: the authored rewarded id2 is empty
    // Itself JSON, kept as text: it travels as a string value inside the server's JSON.
    std::string admobKey;   // the remote texts; empty: not set remotely
    std::string applovinKey;
    Ids admobRewarded;  // the waterfall asked for, in order
    Ids maxRewarded;
    int errors;  // error lines of the remote read
    int warnings;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

// The rows that override an id replace only the second rewarded one, so a correct result keeps the
// first and third in place around it; a list replaced whole or appended to would have another
// length or order.
const KeyCase KEY_CASES[] = {
    {"OnlyTheSecondRewardedIdIsReplaced", true, R"({"rewarded_id2":"admob/remote-rewarded2"})",
     R"({"rewarded_id2":"max/remote-rewarded2","banner_id":""})",
     Ids{ADMOB_R1, ADMOB_REMOTE_R2, ADMOB_R3}, Ids{MAX_R1, MAX_REMOTE_R2, MAX_R3}, 0, 0},
    {"AnEmptyAuthoredSecondIdJoinsTheWaterfall", false,
     R"({"rewarded_id2":"admob/remote-rewarded2"})", R"({"rewarded_id2":"max/remote-rewarded2"})",
     Ids{ADMOB_R1, ADMOB_REMOTE_R2, ADMOB_R3}, Ids{MAX_R1, MAX_REMOTE_R2, MAX_R3}, 0, 0},
    {"EachNetworkReadsOnlyItsOwnKey", true, R"({"rewarded_id2":"admob/remote-rewarded2"})", "",
     Ids{ADMOB_R1, ADMOB_REMOTE_R2, ADMOB_R3}, Ids{MAX_R1, MAX_R2, MAX_R3}, 0, 0},
    {"AMemberOfTheWrongTypeIsNoOverride", true, R"({"rewarded_id2":7})", "",
     Ids{ADMOB_R1, ADMOB_R2, ADMOB_R3}, Ids{MAX_R1, MAX_R2, MAX_R3}, 0, 1},
    // A text that does not read ends the remote ad values there (the MAX key
    // after it is not read either); the authored ids stay.
    {"ATextThatIsNotJsonKeepsTheAuthoredIds", true, "{not json",
     R"({"rewarded_id2":"max/remote-rewarded2"})", Ids{ADMOB_R1, ADMOB_R2, ADMOB_R3},
     Ids{MAX_R1, MAX_R2, MAX_R3}, 1, 1},
    {"JsonThatIsNotAnObjectKeepsTheAuthoredIds", true, R"(["admob/remote-rewarded2"])", "",
     Ids{ADMOB_R1, ADMOB_R2, ADMOB_R3}, Ids{MAX_R1, MAX_R2, MAX_R3}, 1, 1},
};

// Both networks over their sandboxes, every rewarded unit failing so that the
// waterfall is walked to its end; the remote values come from a server file
// through the remote configuration's own fetch and read.
class RemoteAdKeyTest : public AdsFixture, public ::testing::WithParamInterface<KeyCase> {
protected:
    // Registers the remote unit ids with both sandboxes in every case, whether or not a case uses
    // them, so that being asked for depends on the waterfall alone.
    RemoteAdKeyTest() {
        AdMobSandboxSettings admob;
        admob.initLatencySeconds = 0.1f;
        admob.units = {AdMobUnit(ADMOB_BANNER, "banner"), AdMobUnit(ADMOB_INTER, "interstitial"),
                       AdMobUnit(ADMOB_INTER2, "interstitial")};
        for (const std::string& id : {ADMOB_R1, ADMOB_R2, ADMOB_R3, ADMOB_REMOTE_R2}) {
            admob.units.push_back(AdMobUnit(id, "rewarded"));
            // A unit that fails makes the adapter go on to the next one; if the first filled, the
            // later ids would not be asked for in this pass.
            admob.units.back().errorCode = LoadErrorCode::NO_FILL;
        }
        admobSandbox = engine::admob::AdMob::InstallSandbox(admob);

        MaxSandboxSettings max;
        max.initLatencySeconds = 0.1f;
        max.units.push_back(MaxUnit(MAX_INTER, "interstitial"));
        for (const std::string& id : {MAX_R1, MAX_R2, MAX_R3, MAX_REMOTE_R2}) {
            max.units.push_back(MaxUnit(id, "rewarded"));
            max.units.back().errorCode = MaxErrorCode::NO_FILL;
        }
        maxSandbox = engine::applovin::AppLovin::InstallSandbox(max);
        // The MAX side records an id when its load fails, while the AdMob side reads the sandbox's
        // request log; with every rewarded unit failing, both give the order asked. The handler is
        // added here, before Start, so that the first failure is not missed.
        maxSandbox->fullScreenEvents(MaxAdFormat::Rewarded)
            .OnAdLoadFailed.Add(
                [this](const std::string& unit, const engine::applovin::MaxErrorInfo&) {
                    maxRewardedAsked.push_back(unit);
                });
    }
    ~RemoteAdKeyTest() override {
        // `remote` is a member and is destroyed before the base class's destructor runs, so the
        // manager must let go of its raw pointer first. HasInstance covers a run that failed
        // before a manager was needed.
        if (Advertisements::HasInstance()) Advertisements::Instance()->SetRemoteConfig(nullptr);
        admobSandbox.reset();
        maxSandbox.reset();
    }

    static AdMobUnitSettings AdMobUnit(const std::string& id, const char* format) {
        AdMobUnitSettings unit;
        unit.id = id;
        unit.format = format;
        unit.latencySeconds = 0.2f;
        return unit;
    }
    static MaxUnitSettings MaxUnit(const std::string& id, const char* format) {
        MaxUnitSettings unit;
        unit.id = id;
        unit.format = format;
        unit.latencySeconds = 0.2f;
        return unit;
    }

    // The remote configuration fetched and read from these server values.
    void FetchRemote(const nlohmann::json& server) {
        // dump() escapes the nested key texts, so "{not json" still arrives as a valid string
        // value and fails only when the key itself is parsed.
        WriteBytes(dir / "remote.json", server.dump());
        engine::firebase::FirebaseSettings settings;
        settings.remoteConfigSource = (dir / "remote.json").string();
        settings.sandbox = engine::firebase::SandboxSettings{};
        engine::firebase::FirebaseServices::Configure(settings);
        remote = std::make_shared<NorvRemoteConfig>(nullptr, [] {});
        remote->Initialize();
        remote->InitializeRemote();
        engine().Advance(1.0f);
        // Fatal, because the later expectations rest on these values; the assertion only returns
        // from FetchRemote, so the caller has to wrap the call to stop as well.
        ASSERT_TRUE(remote->IsFetchDone);
    }

    // The manager with both real adapters, AdMob first.
    void Start(bool authoredSecondId) {
        PlatformSettings admob;
        admob.idBanner.id = ADMOB_BANNER;
        admob.idInterstitial = {ADMOB_INTER, ADMOB_INTER2, "", "", false};
        // With no authored second id that slot is empty but the third is filled, so the remote id
        // has to land between them: R1, remote, R3.
        admob.idRewarded = {ADMOB_R1, authoredSecondId ? ADMOB_R2 : "", ADMOB_R3, "", false};
        PlatformSettings max;
        max.appId.id = maxSandbox->settings().sdkKey;
        max.idBanner.id = MAX_BANNER;
        max.idInterstitial.id = MAX_INTER;
        max.idRewarded = {MAX_R1, authoredSecondId ? MAX_R2 : "", MAX_R3, "", false};
        auto s = std::make_shared<AdSettings>();
        s->mediationSettings = {Mediation(SupportedAdvertisers::Admob, 1, 50),
                                Mediation(SupportedAdvertisers::AppLovin, 2, 50)};
        s->advertiserSettings = {UseSdk(SupportedAdvertisers::Admob, admob),
                                 UseSdk(SupportedAdvertisers::AppLovin, max)};
        Advertisements* ads = Advertisements::Instance();
        // The remote pointer must be in place before Initialize, which lays the remote values over
        // the settings.
        ads->SetRemoteConfig(remote.get());
        ads->settingsOverride = s;
        ads->Initialize();
        // Checked before the fixed indexes below are used; they follow the mediation order, AdMob
        // then AppLovin.
        ASSERT_EQ(ads->allAdvertisers.size(), 2u);
        admobAdapter =
            std::dynamic_pointer_cast<AdMobAdapter>(ads->allAdvertisers[0].advertiserScript);
        maxAdapter = std::dynamic_pointer_cast<MaxAdapter>(ads->allAdvertisers[1].advertiserScript);
        ASSERT_TRUE(admobAdapter && maxAdapter);
    }

    // Keeps the order in which the requests were made; other formats are filtered out because
    // interstitials load through the same sandbox.
    Ids AdMobRewardedAsked() const {
        Ids ids;
        for (const auto& r : admobSandbox->requests()) {
            if (r.format == AdFormat::Rewarded) ids.push_back(r.adUnitId);
        }
        return ids;
    }

    ScopedTempDir dir;
    std::shared_ptr<engine::admob::SandboxAdMob> admobSandbox;
    std::shared_ptr<engine::applovin::SandboxMax> maxSandbox;
    std::shared_ptr<NorvRemoteConfig> remote;
    std::shared_ptr<AdMobAdapter> admobAdapter;
    std::shared_ptr<MaxAdapter> maxAdapter;
    Ids maxRewardedAsked;
};

// The first `n` entries (all of them when fewer).
Ids First(const Ids& ids, std::size_t n) {
    // Capping at the list's size keeps the iterator in range when fewer requests arrived; the
    // shorter result then simply compares unequal.
    return Ids(ids.begin(), ids.begin() + std::min(n, ids.size()));
}

}  // namespace

TEST_P(RemoteAdKeyTest, TheRemoteKeyReplacesOnlyTheUnitIdsItGives) {
    const KeyCase& c = GetParam();
    // Sent as text, yet expected as 30.0f at the end of every case; it shows that the remote
    // values were applied even when a key text was unreadable.
    nlohmann::json server = {{"interval_between_interstitial", "30"}};
    // An empty text leaves the key out altogether, which differs from sending an empty string.
    if (!c.admobKey.empty()) server["admob_key"] = c.admobKey;
    if (!c.applovinKey.empty()) server["applovin_key"] = c.applovinKey;
    ASSERT_NO_FATAL_FAILURE(FetchRemote(server));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
    log.Clear();

    ASSERT_NO_FATAL_FAILURE(Start(c.authoredSecondId));
    // One pass over the waterfall: every unit fails, the first retry waits 2 s.
    engine().Advance(1.5f);
    // ids() shows what the adapter configured, the next line what it really asked for; the pass
    // takes about 0.1 + 3 * 0.2 = 0.7 s of the 1.5 s.
    EXPECT_EQ(admobAdapter->waterfall(SupportedAdTypes::Rewarded).ids(), c.admobRewarded);
    EXPECT_EQ(First(AdMobRewardedAsked(), c.admobRewarded.size()), c.admobRewarded);
    EXPECT_EQ(maxAdapter->waterfall(SupportedAdTypes::Rewarded).ids(), c.maxRewarded);
    EXPECT_EQ(First(maxRewardedAsked, c.maxRewarded.size()), c.maxRewarded);

    // The rest of the authored ids are untouched.
    EXPECT_EQ(admobAdapter->bannerId, ADMOB_BANNER);
    EXPECT_EQ(admobAdapter->waterfall(SupportedAdTypes::Interstitial).ids(),
              (Ids{ADMOB_INTER, ADMOB_INTER2}));
    EXPECT_EQ(maxAdapter->waterfall(SupportedAdTypes::Interstitial).ids(), Ids{MAX_INTER});
    EXPECT_EQ(maxAdapter->bannerId, MAX_BANNER) << "an empty remote id is no override";
    EXPECT_EQ(Advertisements::Instance()->intervalBetweenInterstitial, 30.0f)
        << "the remote values were in use";
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteAdKeyTest, ::testing::ValuesIn(KEY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });
