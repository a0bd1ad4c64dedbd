// Frame statistics: the 99th percentile and the rate over the last seconds
// only, the work of real frames, and the driver command that reports them
// and shows the overlay.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "framestats/FrameStats.h"
#include "framestats/FrameStatsCommand.h"
#include "framestats/FrameStatsOverlay.h"
#include "runtime/Engine.h"

using namespace engine;

namespace {

class FrameStatsTest : public ::testing::Test {
protected:
    FrameStatsTest() {
        engine.scenes().Register(0, "empty", [] {});
        engine.Boot(0);
    }
    Engine engine;
};

}  // namespace

TEST_F(FrameStatsTest, ThePercentileAndTheRateCoverTheLastSecondsOnly) {
    FrameStats stats(engine);
    // Ten seconds at 100 frames a second: 2 ms frames, every 100th one
    // 40 ms, and a 500 ms stall long ago that must have dropped out.
    stats.Record(1000.0, 0.5);
    for (int i = 1; i <= 1000; ++i) stats.Record(1000.0 + i * 0.01, i % 100 == 0 ? 0.040 : 0.002);
    const FrameStats::Figures f = stats.Read();
    EXPECT_NEAR(f.frameMs, 40.0, 1e-9);  // the last frame was a slow one
    EXPECT_EQ(f.frames, 501);            // 5 s of them, both ends in
    EXPECT_NEAR(f.fps, 100.0, 0.5);
    // 6 slow frames of 501, over 1 %: the 99th percentile is a slow one.
    EXPECT_NEAR(f.p99Ms, 40.0, 1e-9);

    FrameStats quiet(engine);
    for (int i = 0; i < 300; ++i) quiet.Record(i / 60.0, i == 10 ? 0.030 : 0.004);
    EXPECT_NEAR(quiet.Read().p99Ms, 4.0, 1e-9) << "one slow frame in 300 is under 1 %";
    EXPECT_EQ(FrameStats(engine).Read().frames, 0);
}

TEST_F(FrameStatsTest, TheDriverReportsTheFiguresAndShowsTheOverlay) {
    Driver driver(engine);
    RegisterFrameStatsCommand(driver);
    FrameStats::Get();  // from here on every frame is counted
    engine.StepFrames(10);
    Driver::Json answer = driver.Execute({{"cmd", "framestats"}});
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(answer["frames"].get<int>(), 10);
    EXPECT_GT(answer["fps"].get<double>(), 0.0);
    EXPECT_GT(answer["memoryMb"].get<double>(), 0.0);
    EXPECT_FALSE(answer["overlay"].get<bool>());

    answer = driver.Execute({{"cmd", "framestats"}, {"overlay", true}});
    EXPECT_TRUE(answer["overlay"].get<bool>());
    engine.StepFrames(40);  // past a refresh
    EXPECT_TRUE(FrameStatsOverlay::IsShown());
    EXPECT_NE(FrameStatsOverlay::Describe().find("p99"), std::string::npos);
    EXPECT_FALSE(driver.Execute({{"cmd", "framestats"}, {"overlay", "yes"}})["ok"].get<bool>());
    driver.Execute({{"cmd", "framestats"}, {"overlay", false}});
    EXPECT_FALSE(FrameStatsOverlay::IsShown());
}
