/*
 * Sends events and ad revenue through the attribution service and checks that every accepted call
 * leaves both a record in memory and one JSON object on its own line in a file. The fixture boots
 * an engine on a temporary directory and pins its UTC clock, so the written time can be compared
 * as an exact string. The second test builds the sandbox directly and checks that a refused call
 * throws and leaves no record.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

#include "adjust/Attribution.h"
#include "adjust/SandboxAttribution.h"
#include "platform/storage/ScopedTempDir.h"
#include "runtime/Engine.h"

using namespace engine;
using namespace engine::adjust;

namespace {

class SandboxAttributionTest : public ::testing::Test {
protected:
    SandboxAttributionTest() {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
        engine.clock().SetUtcMillis(DateTime::ParseIso("2026-03-05T09:00:00")->ToEpochMillis());
    }
    // Declared before the engine, so the directory is destroyed after it: members go in reverse
    // order.
    ScopedTempDir dir;
    Engine engine;
};

}  // namespace

TEST_F(SandboxAttributionTest, EventsAndAdRevenueAreJsonLinesAndKeptInMemory) {
    Attribution::Configure({dir.path()});
    AttributionService& service = Attribution::Service();
    service.TrackEvent({"abc123", {{"level", "3"}}});
    service.TrackAdRevenue(
        {"applovin_max_sdk", 0.0125, "USD", "AppLovin", "unit-1", "Interstitial"});

    // The pointer form of the cast gives null on a type mismatch, which the assertion below stops
    // before records() is used.
    auto* sandbox = dynamic_cast<SandboxAttribution*>(&service);
    ASSERT_NE(sandbox, nullptr);
    ASSERT_EQ(sandbox->records().size(), 2u);
    EXPECT_EQ(std::get<AttributionEvent>(sandbox->records()[0].record).token, "abc123");

    // The service is still alive here, so a line has to be in the file once its tracking call has
    // returned.
    std::ifstream in(dir.path() / "analytics" / "attribution.ndjson");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["token"], "abc123");
    EXPECT_EQ(lines[0]["partner_parameters"]["level"], "3");
    EXPECT_EQ(lines[0]["time"], "2026-03-05T09:00:00.000Z");
    EXPECT_EQ(lines[1]["kind"], "ad_revenue");
    EXPECT_EQ(lines[1]["source"], "applovin_max_sdk");
    EXPECT_EQ(lines[1]["revenue"], 0.0125);
    EXPECT_EQ(lines[1]["currency"], "USD");
    EXPECT_EQ(lines[1]["network"], "AppLovin");
    EXPECT_EQ(lines[1]["unit"], "unit-1");
    EXPECT_EQ(lines[1]["placement"], "Interstitial");
    EXPECT_NE(lines[0]["id"], lines[1]["id"]);
}

TEST_F(SandboxAttributionTest, BadInputIsRefusedAsTheLibraryRefusesIt) {
    SandboxAttribution sandbox({});
    EXPECT_THROW(sandbox.TrackEvent({"", {}}), std::invalid_argument);
    // NaN compares false with everything, so a plain "less than zero" test would let it through.
    EXPECT_THROW(sandbox.TrackAdRevenue({"admob_sdk", std::nan(""), "USD", "", "", "Banner"}),
                 std::invalid_argument);
    EXPECT_TRUE(sandbox.records().empty());
}
