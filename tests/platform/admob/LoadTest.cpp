/*
 * Runs ad loads and SDK initialisation against the sandbox on the engine's simulated clock: a
 * request returns at once and its answer arrives while engine.Advance or StepWithWorker moves time
 * on. Most tests change the live settings first, ask for an ad, then step past the unit's latency
 * and look at what the callbacks stored. The failure table goes through the fixture's Load, which
 * leaves the error in loadError for the checks. The fill test builds an engine of its own per
 * seed, so that two runs start from the same generator state.
 */
#include "AdMobFixture.h"

#include <mutex>
#include <thread>

namespace admobtest {
namespace {

using adsandboxtest::StepWithWorker;

TEST_F(AdMobFixture, LoadAnswersAfterTheUnitsLatency) {
    // The steps straddle this latency: at 1.4 s nothing may have arrived, at 1.6 s the ad must be
    // there. The 0.1 s on either side keeps the result from hanging on which frame reaches 1.5 s.
    Unit(INTERSTITIAL).latencySeconds = 1.5f;
    std::shared_ptr<FullScreenAd> loaded;
    sdk->LoadInterstitial(
        INTERSTITIAL, {},
        [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) { loaded = std::move(ad); });
    engine.Advance(1.4f);
    EXPECT_FALSE(loaded);
    engine.Advance(0.2f);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->adUnitId(), INTERSTITIAL);
    EXPECT_EQ(loaded->format(), AdFormat::Interstitial);
    EXPECT_TRUE(loaded->CanShowAd());
    EXPECT_FALSE(loaded->responseInfo().responseId.empty());
}

// Each setting that makes a load fail, and the code it fails with.
struct FailureCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture. They work on the
    // settings they are handed or on global state such as Device.
    void (*arrange)(AdMobSandboxSettings&);
    AdFormat format;
    // The id that Load asks for. It may belong to a unit of another format or to none.
    const char* unit;
    int code;
};

// googletest picks this up to print the parameter by name when a case fails, not as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// An errorCode of 0 is a real forced failure here: forced_internal_error sets it and expects
// INTERNAL_ERROR. Zero therefore cannot be used to mean "no error" in these settings.
const FailureCase FAILURE_CASES[] = {
    {"no_fill", [](AdMobSandboxSettings& s) { s.FindUnit(INTERSTITIAL)->fillRate = 0; },
     AdFormat::Interstitial, "test/interstitial", LoadErrorCode::NO_FILL},
    {"forced_mediation_no_fill",
     [](AdMobSandboxSettings& s) { s.FindUnit(REWARDED)->errorCode = 9; }, AdFormat::Rewarded,
     "test/rewarded", LoadErrorCode::MEDIATION_NO_FILL},
    {"forced_internal_error", [](AdMobSandboxSettings& s) { s.FindUnit(APP_OPEN)->errorCode = 0; },
     AdFormat::AppOpen, "test/app_open", LoadErrorCode::INTERNAL_ERROR},
    {"no_network", [](AdMobSandboxSettings&) { Device::SetInternetReachable(false); },
     AdFormat::Interstitial, "test/interstitial", LoadErrorCode::NETWORK_ERROR},
    {"unknown_unit", [](AdMobSandboxSettings&) {}, AdFormat::Interstitial, "test/nothing",
     LoadErrorCode::INVALID_REQUEST},
    {"empty_unit", [](AdMobSandboxSettings&) {}, AdFormat::Rewarded, "",
     LoadErrorCode::INVALID_REQUEST},
    {"unit_of_another_format", [](AdMobSandboxSettings&) {}, AdFormat::Rewarded,
     "test/interstitial", LoadErrorCode::INVALID_REQUEST},
    {"app_id_missing", [](AdMobSandboxSettings& s) { s.appId.clear(); }, AdFormat::Interstitial,
     "test/interstitial", LoadErrorCode::APP_ID_MISSING},
    {"every_unit_fails", [](AdMobSandboxSettings& s) { s.allUnitsFail = true; }, AdFormat::Rewarded,
     "test/rewarded", LoadErrorCode::NO_FILL},
};

// googletest builds a fresh fixture for each row, so settings changed by one row do not reach the
// next.
class LoadFailure : public AdMobFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailure, AnswersWithTheNetworksError) {
    const FailureCase& c = GetParam();
    // Must come before Load, because the failure has to be in place when the request is made.
    c.arrange(sdk->settings());
    auto ad = Load(c.format, c.unit);
    EXPECT_FALSE(ad);
    // Asserted, not just expected, since the lines below dereference the optional.
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->code, c.code);
    EXPECT_EQ(loadError->domain, ERROR_DOMAIN);
    EXPECT_FALSE(loadError->message.empty());
    // The text must contain the code in decimal: the row that forces 9 needs a "9" somewhere in
    // ToString().
    EXPECT_NE(loadError->ToString().find(std::to_string(c.code)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(AdMob, LoadFailure, ::testing::ValuesIn(FAILURE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMobFixture, EveryUnitOfAWaterfallFailsAndRecoversWhenTheSwitchGoesOff) {
    sdk->settings().allUnitsFail = true;
    for (auto [format, id] :
         {std::pair{AdFormat::Interstitial, INTERSTITIAL}, std::pair{AdFormat::Rewarded, REWARDED},
          std::pair{AdFormat::AppOpen, APP_OPEN}}) {
        EXPECT_FALSE(Load(format, id)) << id;
    }
    // The same SDK object recovers. The switch takes effect on later loads without a restart or a
    // new unit.
    sdk->settings().allUnitsFail = false;
    EXPECT_TRUE(Load(AdFormat::Interstitial, INTERSTITIAL));
}

// Fill draws go through the engine's seeded generator: a seed repeats.
std::vector<bool> FillPattern(std::uint32_t seed) {
    // A local engine restarts the generator at the seed, which makes the pattern depend on the
    // seed and not on earlier calls.
    Engine engine(Seeded(seed));
    adsandboxtest::BootEmptyScene(engine);
    auto settings = TestSettings();
    settings.FindUnit(INTERSTITIAL)->fillRate = 50;
    auto sdk = SandboxAdMob::Create(settings);
    // Sized before the first request, because each callback writes to its own slot. The order in
    // which answers arrive does not matter.
    std::vector<bool> filled(24, false);
    for (std::size_t i = 0; i < filled.size(); ++i) {
        // The index is captured by value, as the loop has moved on by the time the answer comes.
        // The vector can be captured by reference because the answers are awaited before the
        // function returns.
        sdk->LoadInterstitial(INTERSTITIAL, {},
                              [&filled, i](std::shared_ptr<FullScreenAd> ad,
                                           std::optional<AdError>) { filled[i] = ad != nullptr; });
    }
    // Must outlast the unit's latency. A slot whose answer had not come would stay false and pass
    // for a missing fill.
    engine.Advance(1.2f);
    return filled;
}

TEST(AdMobFill, SeededFillRateRepeats) {
    auto first = FillPattern(42);
    EXPECT_EQ(FillPattern(42), first);
    // With 24 draws at 50% there are about 16.8 million patterns, so two seeds hardly ever agree
    // by chance.
    EXPECT_NE(FillPattern(43), first);
    // Rules out a pattern of all fills or no fills, which would also repeat but would show that
    // the 50% rate had no effect.
    auto fills = std::count(first.begin(), first.end(), true);
    EXPECT_GT(fills, 0);
    EXPECT_LT(fills, static_cast<long>(first.size()));
}

// Worker-thread delivery honours SetRaiseAdEventsOnMainThread: asked for,
// every ad event runs on the main thread; not asked for, on the SDK's own
// thread, as the real SDK raises them.
TEST_F(AdMobFixture, WorkerThreadCallbacksRunWhereTheGameAskedForThem) {
    for (bool onMainThread : {true, false}) {
        SCOPED_TRACE(onMainThread ? "main thread asked for" : "not asked for");
        // Both passes share one fixture, so the first pass's events must go before the second is
        // compared.
        events.clear();
        sdk->settings().workerThread = true;
        sdk->SetRaiseAdEventsOnMainThread(onMainThread);
        const auto mainThread = std::this_thread::get_id();
        std::mutex mutex;  // not on the main thread, the handlers race the test
        std::vector<std::thread::id> threads;
        std::shared_ptr<FullScreenAd> ad;
        sdk->LoadRewarded(REWARDED, {},
                          [&](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError>) {
                              std::lock_guard lock(mutex);
                              threads.push_back(std::this_thread::get_id());
                              ad = std::move(loaded);
                          });
        StepWithWorker(engine, *sdk, 1.2f);
        // A copy taken under the lock, so the test can use the ad without holding the mutex during
        // the steps that run the handlers.
        std::shared_ptr<FullScreenAd> loaded;
        {
            std::lock_guard lock(mutex);
            loaded = ad;
        }
        ASSERT_TRUE(loaded);
        FullScreenContentCallbacks c;
        auto record = [&](const char* name) {
            // The name is copied into the inner lambda because record's parameter is gone when the
            // callback runs. The other captures are locals that outlive both stepping calls.
            return [&, name] {
                std::lock_guard lock(mutex);
                threads.push_back(std::this_thread::get_id());
                events.push_back(name);
            };
        };
        c.onAdShowedFullScreenContent = record("showed");
        c.onAdImpression = record("impression");
        c.onAdDismissedFullScreenContent = record("dismissed");
        // This callback takes a value, so it builds the recorder and calls it at once, as the
        // reward handler below does.
        c.onPaidEvent = [&](const AdValue&) { record("paid")(); };
        loaded->SetCallbacks(c);
        loaded->Show([&](const Reward&) { record("reward")(); });
        StepWithWorker(engine, *sdk, 4.5f);
        // Held to the end of the pass, so a handler on another thread cannot change the lists
        // while they are compared.
        std::lock_guard lock(mutex);
        EXPECT_EQ(events, (Events{"showed", "impression", "reward", "dismissed", "paid"}));
        // One entry from the load and five from the show.
        ASSERT_EQ(threads.size(), 6u);
        // Compares two truths: with onMainThread set each id must be the main thread's, without it
        // none may be.
        for (auto id : threads) EXPECT_EQ(id == mainThread, onMainThread);
    }
}

TEST_F(AdMobFixture, InitialisationCompletesOnceWithTheAdapterStates) {
    int completions = 0;
    sdk->Initialize([&](const InitializationStatus& status) {
        // Counted before the assertion, which on failure leaves just this lambda and not the test.
        ++completions;
        ASSERT_FALSE(status.adapters.empty());
        EXPECT_TRUE(status.adapters.front().ready);
    });
    EXPECT_FALSE(sdk->initialized());
    engine.Advance(0.6f);
    EXPECT_TRUE(sdk->initialized());
    // The extra 5 s give a second completion time to turn up, if there were one.
    engine.Advance(5.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace admobtest
