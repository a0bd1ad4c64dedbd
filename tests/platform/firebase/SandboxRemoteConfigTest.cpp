/*
 * Checks the life of remote config values in SandboxRemoteConfig when its server is a local file:
 * defaults, fetch, activation, caching, failure, throttling and storage across launches. A fetch
 * only brings values in; they are served after a separate activation, and both sets are kept in
 * PlayerPrefs. Tests write the server file, advance the engine so that the callback can run, and
 * then look at the served values and the fetch info. The engine clock decides about cache age and
 * throttle windows, so tests move it instead of waiting.
 */
#include <gtest/gtest.h>

#include "device/Device.h"
#include "firebase/SandboxRemoteConfig.h"
#include "log/Debug.h"
#include "platform/storage/ScopedTempDir.h"
#include "runtime/Engine.h"
#include "storage/PlayerPrefs.h"

using namespace engine;
using namespace engine::firebase;

namespace {

class SandboxRemoteConfigTest : public ::testing::Test {
protected:
    SandboxRemoteConfigTest() {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
        // A fixed start time lets a test step past a cache interval by setting a later time on the
        // same day.
        engine.clock().SetLocalIso("2026-03-05T09:00:00");
        WriteServer(R"({"greeting":"hello","count":"3"})");
    }
    void WriteServer(const std::string& json) { WriteBytes(dir / "remote.json", json); }
    // Each call builds a new instance over the same server file and the same PlayerPrefs key, so a
    // second call in one test acts as the next launch. The latency is 0.1 seconds and a throttle
    // window lasts 60 seconds.
    std::unique_ptr<SandboxRemoteConfig> Make(FetchOutcome outcome = FetchOutcome::Success) {
        return std::make_unique<SandboxRemoteConfig>((dir / "remote.json").string(), outcome, 0.1f,
                                                     60);
    }
    // Fetches and runs frames until well after the sandbox latency.
    std::optional<FetchTaskState> Fetch(SandboxRemoteConfig& remote,
                                        std::uint64_t cacheExpirationMillis) {
        auto result = std::make_shared<std::optional<FetchTaskState>>();
        remote.FetchAsync(cacheExpirationMillis, [result](FetchTaskState s) { *result = s; });
        // One second is ten times the latency. If no answer comes in that time, the result stays
        // empty, which differs from a failed fetch.
        engine.Advance(1.0f);
        return *result;
    }
    // Gives true when the activation changed to newer values and false when there was nothing new.
    // A callback that does not arrive within two frames fails the test and also reads as false.
    bool Activate(SandboxRemoteConfig& remote) {
        auto result = std::make_shared<std::optional<bool>>();
        remote.ActivateAsync([result](bool activated) { *result = activated; });
        engine.StepFrames(2);
        EXPECT_TRUE(result->has_value());
        return result->value_or(false);
    }

    ScopedTempDir dir;
    Engine engine;
};

}  // namespace

TEST_F(SandboxRemoteConfigTest, FetchedValuesAreServedOnlyAfterActivation) {
    auto remote = Make();
    remote->SetDefaultsAsync({{"greeting", "default"}}, nullptr);
    EXPECT_EQ(remote->GetValue("greeting").StringValue(), "default");
    EXPECT_EQ(remote->GetValue("greeting").source(), ValueSource::DefaultValue);

    // Taken before the fetch: the reported time must lie at least one latency, 100 ms, after it
    // and inside the second that Fetch advances.
    const std::int64_t asked = engine.clock().UtcMillis();
    EXPECT_EQ(Fetch(*remote, 0), FetchTaskState::Completed);
    EXPECT_EQ(remote->info().lastFetchStatus, LastFetchStatus::Success);
    // The fetch time is when the answer came, one latency after the request.
    EXPECT_GE(remote->info().fetchTimeMillis, asked + 100);
    EXPECT_LT(remote->info().fetchTimeMillis, asked + 1000);
    EXPECT_EQ(remote->GetValue("greeting").StringValue(), "default") << "fetched but not activated";

    EXPECT_TRUE(Activate(*remote));
    EXPECT_EQ(remote->GetValue("greeting").StringValue(), "hello");
    EXPECT_EQ(remote->GetValue("greeting").source(), ValueSource::RemoteValue);
    EXPECT_EQ(remote->GetValue("count").LongValue(), 3);
    // A key known neither to the server nor to the defaults reads as empty text. Its source tells
    // it apart from a key whose value really is empty.
    EXPECT_EQ(remote->GetValue("missing").StringValue(), "");
    EXPECT_EQ(remote->GetValue("missing").source(), ValueSource::StaticValue);
    // The keys are greeting and count. The default for greeting shares its key with the remote
    // value and is not counted twice.
    EXPECT_EQ(remote->AllValues().size(), 2u);
    EXPECT_FALSE(Activate(*remote)) << "nothing newer to activate";
}

TEST_F(SandboxRemoteConfigTest, AFetchInsideTheCacheExpirationIsAnsweredFromTheLastFetch) {
    auto remote = Make();
    EXPECT_EQ(Fetch(*remote, 0), FetchTaskState::Completed);
    ASSERT_EQ(remote->networkFetchCount(), 1);
    ASSERT_TRUE(Activate(*remote));
    // Changed after the activation, so the new text can only show up if a request really reaches
    // the file again.
    WriteServer(R"({"greeting":"changed"})");

    // The one-argument fetch takes the default minimum interval, 12 hours.
    auto result = std::make_shared<std::optional<FetchTaskState>>();
    remote->FetchAsync([result](FetchTaskState s) { *result = s; });
    engine.Advance(1.0f);
    EXPECT_EQ(*result, FetchTaskState::Completed);
    EXPECT_EQ(remote->networkFetchCount(), 1) << "answered without a request";
    // The cached answer still completes the fetch, but it brings nothing new to activate.
    EXPECT_FALSE(Activate(*remote));
    EXPECT_EQ(remote->GetValue("greeting").StringValue(), "hello");

    // The first fetch came just after 09:00:00, so this is a little less than 12 hours and 5
    // seconds later, past the minimum interval.
    engine.clock().SetLocalIso("2026-03-05T21:00:05");
    EXPECT_EQ(Fetch(*remote, remote->configSettings().minimumFetchIntervalInMilliseconds),
              FetchTaskState::Completed);
    EXPECT_EQ(remote->networkFetchCount(), 2) << "the interval is over";
    EXPECT_TRUE(Activate(*remote));
    EXPECT_EQ(remote->GetValue("greeting").StringValue(), "changed");
}

TEST_F(SandboxRemoteConfigTest, FailedOutcomesReportTheirReasonAndLeaveTheServedValues) {
    const std::pair<FetchOutcome, FetchFailureReason> cases[] = {
        {FetchOutcome::Error, FetchFailureReason::Error},
        {FetchOutcome::Invalid, FetchFailureReason::Invalid},
        {FetchOutcome::Throttled, FetchFailureReason::Throttled},
    };
    for (const auto& [outcome, reason] : cases) {
        SCOPED_TRACE(FetchOutcomeName(outcome));
        // A new instance takes up what is stored, so the state of the previous round is removed to
        // let each outcome start from the same point.
        PlayerPrefs::DeleteKey(SandboxRemoteConfig::STORE_KEY);
        auto remote = Make();
        // A good fetch and activation come first, so that there are served values which the
        // failing fetch could damage.
        ASSERT_EQ(Fetch(*remote, 0), FetchTaskState::Completed);
        ASSERT_TRUE(Activate(*remote));
        remote->SetFetchOutcome(outcome);
        EXPECT_EQ(Fetch(*remote, 0), FetchTaskState::Faulted);
        EXPECT_EQ(remote->info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(remote->info().lastFetchFailureReason, reason);
        // Still the one request of the good fetch; the simulated failures are not counted.
        EXPECT_EQ(remote->networkFetchCount(), 1);
        EXPECT_EQ(remote->GetValue("greeting").StringValue(), "hello")
            << "the activated values stay served";
    }
}

TEST_F(SandboxRemoteConfigTest, AThrottledFetchHoldsLaterFetchesOffUntilItsEndTime) {
    auto remote = Make(FetchOutcome::Throttled);
    const std::int64_t asked = engine.clock().UtcMillis();
    EXPECT_EQ(Fetch(*remote, 0), FetchTaskState::Faulted);
    // The window runs from the time of the request, not from the time of the answer, so the 100 ms
    // of latency do not appear in the end time.
    EXPECT_EQ(remote->info().throttledEndTimeMillis, asked + 60 * 1000);

    // Still inside the window: throttled again without a request, whatever
    // the server would say.
    engine.clock().SetUtcMillis(asked + 30 * 1000);
    EXPECT_EQ(Fetch(*remote, 0), FetchTaskState::Faulted);
    EXPECT_EQ(remote->info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(remote->networkFetchCount(), 0);

    // The clock is still inside the window here, so the success can only come from the changed
    // outcome.
    remote->SetFetchOutcome(FetchOutcome::Success);
    EXPECT_EQ(Fetch(*remote, 0), FetchTaskState::Completed)
        << "changing the outcome ends the window";
}

TEST_F(SandboxRemoteConfigTest, APendingFetchNeverAnswers) {
    auto remote = Make(FetchOutcome::Pending);
    auto result = std::make_shared<std::optional<FetchTaskState>>();
    remote->FetchAsync(0, [result](FetchTaskState s) { *result = s; });
    // Ten seconds are a hundred times the latency, so a late answer would have shown up by now.
    // The status stays Pending and does not turn into a failure.
    engine.Advance(10.0f);
    EXPECT_FALSE(result->has_value());
    EXPECT_EQ(remote->info().lastFetchStatus, LastFetchStatus::Pending);
}

TEST_F(SandboxRemoteConfigTest, ActivatedAndFetchedValuesOutliveTheLaunch) {
    {
        auto first = Make();
        ASSERT_EQ(Fetch(*first, 0), FetchTaskState::Completed);
        ASSERT_TRUE(Activate(*first));
        // Leaves the stored state with two different sets: "hello" as activated and "fetched
        // later" as fetched but not yet activated. The next launch has to keep them apart.
        WriteServer(R"({"greeting":"fetched later"})");
        ASSERT_EQ(Fetch(*first, 0), FetchTaskState::Completed);
    }
    // The next launch, with the server gone: the last activated values are
    // served at once, and the values fetched but not activated can still be.
    std::filesystem::remove(dir / "remote.json");
    auto second = Make();
    EXPECT_EQ(second->GetValue("greeting").StringValue(), "hello");
    // With the file removed, the fetch fails, yet it must not discard the stored set that is still
    // waiting to be activated below.
    EXPECT_EQ(Fetch(*second, 0), FetchTaskState::Faulted);
    EXPECT_EQ(second->info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(second->GetValue("greeting").StringValue(), "hello");
    EXPECT_TRUE(Activate(*second));
    EXPECT_EQ(second->GetValue("greeting").StringValue(), "fetched later");

    PlayerPrefs::SetString(SandboxRemoteConfig::STORE_KEY, "{not json");
    // Opened before the instance is built, so that a warning written while the stored text is
    // loaded is captured too.
    LogCapture log;
    auto third = Make();
    EXPECT_EQ(third->GetValue("greeting").source(), ValueSource::StaticValue);
    EXPECT_TRUE(log.Contains("unreadable"));
}

TEST_F(SandboxRemoteConfigTest, AServerAnswerThatIsNotAnObjectOfTextsFailsTheFetchWithOneLine) {
    // Covers text that is not JSON, a document cut off in the middle, an empty file, and valid
    // JSON whose top level is an array, a text or null instead of an object.
    const char* answers[] = {"not json", "[1,2]", "\"text\"", "{\"a\":", "", "null"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        WriteServer(answer);
        auto remote = Make();
        LogCapture log;
        EXPECT_EQ(Fetch(*remote, 0), FetchTaskState::Faulted);
        EXPECT_EQ(remote->info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

TEST_F(SandboxRemoteConfigTest, ScalarsInTheAnswerAreTakenAsTextAndOtherValuesDropped) {
    // The numbers and the boolean arrive as the texts "5", "true" and "1.5", which the typed reads
    // then parse. The object, the array and the null are left out with one warning each, three in
    // all, and the fetch still completes.
    WriteServer(R"({"n":5,"b":true,"f":1.5,"s":"x","o":{"k":1},"a":[1],"z":null})");
    auto remote = Make();
    LogCapture log;
    ASSERT_EQ(Fetch(*remote, 0), FetchTaskState::Completed);
    ASSERT_TRUE(Activate(*remote));
    EXPECT_EQ(remote->GetValue("n").LongValue(), 5);
    EXPECT_TRUE(remote->GetValue("b").BooleanValue());
    EXPECT_EQ(remote->GetValue("f").StringValue(), "1.5");
    EXPECT_EQ(remote->GetValue("s").StringValue(), "x");
    for (const char* dropped : {"o", "a", "z"}) {
        EXPECT_EQ(remote->GetValue(dropped).source(), ValueSource::StaticValue) << dropped;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(SandboxRemoteConfigTest, AFetchFailsWhileTheDeviceIsOffline) {
    auto remote = Make();
    Device::SetInternetReachable(false);
    LogCapture log;
    EXPECT_EQ(Fetch(*remote, 0), FetchTaskState::Faulted);
    EXPECT_EQ(remote->info().lastFetchFailureReason, FetchFailureReason::Error);
    // The fetch is given up before a request is made, although the server file could be read.
    EXPECT_EQ(remote->networkFetchCount(), 0);
    EXPECT_TRUE(log.Contains("offline"));
    // Reachability is set through a static call and not on this instance, so it is put back; the
    // same instance then fetches normally.
    Device::SetInternetReachable(true);
    EXPECT_EQ(Fetch(*remote, 0), FetchTaskState::Completed);
}

TEST_F(SandboxRemoteConfigTest, HostileServerFilesAndStoredStateFailSoft) {
    // This text is 200000 bytes long, well below 1 MiB, so it is refused for its nesting and not
    // for its size. A parser that calls itself for each level could run out of stack on it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // A deep value, a deep document, and a device that never ends.
    for (const std::string& answer : {"{\"level_event_config\":" + deep + "}", deep}) {
        WriteServer(answer);
        auto remote = Make();
        LogCapture log;
        EXPECT_EQ(Fetch(*remote, 0), FetchTaskState::Faulted);
        // Has to stop the test on a mismatch, because the next lines read the first captured line.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("nested deeper")) << log.lines()[0].text;
        // The warning must stay short, so it cannot quote the whole answer.
        EXPECT_LT(log.lines()[0].text.size(), 600u);
    }
    {
        // Reading this device gives zero bytes without end, so the size has to be checked while
        // reading; waiting for the end of the file would never return.
        SandboxRemoteConfig remote("/dev/zero", FetchOutcome::Success, 0.1f, 60);
        LogCapture log;
        EXPECT_EQ(Fetch(remote, 0), FetchTaskState::Faulted);
        EXPECT_TRUE(log.Contains("larger than 1 MiB"));
    }
    // The stored state gets the same deep value as the server file. Loading must drop it with a
    // warning, so greeting falls back to the static value.
    PlayerPrefs::SetString(SandboxRemoteConfig::STORE_KEY, "{\"active\":" + deep + "}");
    LogCapture log;
    auto restored = Make();
    EXPECT_EQ(restored->GetValue("greeting").source(), ValueSource::StaticValue);
    EXPECT_TRUE(log.Contains("unreadable"));
}
