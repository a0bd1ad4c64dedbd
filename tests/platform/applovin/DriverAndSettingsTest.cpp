/*
 * Sends JSON command lines to the automation driver and checks the answers against the sandbox's
 * own settings and ads. DriverTest registers the MAX commands on a driver bound to the fixture's
 * engine, so a command sent as text acts on the same sdk object that the test reads directly. The
 * last test leaves the driver out and checks the settings resource that the sandbox loads.
 */
#include "MaxFixture.h"

#include <nlohmann/json.hpp>

#include "applovin/MaxDriverCommand.h"
#include "automation/Driver.h"

namespace maxtest {
namespace {

using Json = nlohmann::json;

class DriverTest : public MaxFixture {
protected:
    // The engine belongs to the base fixture and is therefore built before the driver that refers
    // to it.
    DriverTest() : driver(engine) { RegisterMaxDriverCommands(driver); }
    // An answer that is not valid JSON makes parse throw, which fails the test.
    Json Send(const std::string& line) { return Json::parse(driver.ExecuteLine(line)); }
    Driver driver;
};

TEST_F(DriverTest, SetChangesOneUnitOrAll) {
    Json one = Send(
        R"({"cmd":"ads","network":"applovin","unit":"test-rewarded","set":{"errorCode":-1009}})");
    ASSERT_TRUE(one["ok"]) << one.dump();
    EXPECT_EQ(Unit(REWARDED).errorCode, -1009);
    // A second unit is read to show that naming one unit leaves the others alone.
    EXPECT_EQ(Unit(INTERSTITIAL).errorCode, 0);

    // One "set" mixes both levels: viewSeconds is a unit field and goes to each unit, while
    // allUnitsFail and tablet belong to the SDK as a whole.
    Json all = Send(R"({"cmd":"ads","set":{"viewSeconds":2,"allUnitsFail":true,"tablet":true}})");
    ASSERT_TRUE(all["ok"]) << all.dump();
    for (const auto& unit : sdk->settings().units)
        EXPECT_FLOAT_EQ(unit.viewSeconds, 2.0f) << unit.id;
    EXPECT_TRUE(sdk->settings().allUnitsFail);
    EXPECT_TRUE(sdk->IsTablet());
}

TEST_F(DriverTest, BadRequestsAreRefusedAndChangeNothing) {
    // The first five pair a valid fillRate of 0 with something wrong, so a command that applied
    // fields before checking them all would leave a trace.
    const char* requests[] = {
        R"({"cmd":"ads","set":{"fillRate":0,"noSuchSetting":1}})",
        R"({"cmd":"ads","unit":"nothing","set":{"fillRate":0}})",
        R"({"cmd":"ads","set":{"fillRate":0,"revenue":"a lot"}})",
        R"({"cmd":"ads","set":{"fillRate":0,"format":"poster"}})",
        R"({"cmd":"ads","set":{"fillRate":0,"id":"renamed"}})",
        R"({"cmd":"ads","network":7})",
    };
    for (const char* request : requests) {
        Json answer = Send(request);
        EXPECT_FALSE(answer["ok"]) << request;
    }
    // A rate still at 100 proves that a refused command was turned down whole, not half applied.
    for (const auto& unit : sdk->settings().units) EXPECT_EQ(unit.fillRate, 100) << unit.id;
}

TEST_F(DriverTest, StateShowsWhatIsLoadedAndShowing) {
    ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
    // Created but not shown: a view is listed in the state from its creation.
    sdk->CreateMRec(MREC, AdViewPosition::BottomCenter);
    sdk->SetHasUserConsent(true);
    Json state = Send(R"({"cmd":"ads"})")["applovin"];
    ASSERT_EQ(state["ads"].size(), 1u);
    EXPECT_EQ(state["ads"][0]["unit"], INTERSTITIAL);
    EXPECT_TRUE(state["ads"][0]["ready"]);
    EXPECT_EQ(state["adViews"][0]["format"], "mrec");
    EXPECT_TRUE(state["privacy"]["hasUserConsent"]);
    // A choice that was never made is reported as null, which keeps it apart from an explicit
    // false.
    EXPECT_TRUE(state["privacy"]["doNotSell"].is_null());

    sdk->ShowInterstitial(INTERSTITIAL, "result");
    engine.Advance(1.0f);
    // This command puts the state under "state", whereas "ads" keys it by network name.
    state = Send(R"({"cmd":"ads.applovin"})")["state"];
    EXPECT_EQ(state["showing"]["placement"], "result");
    // The ad on screen keeps its entry but is no longer ready, since it cannot be shown twice.
    EXPECT_FALSE(state["ads"][0]["ready"]);
}

TEST(MaxSettings, ShippedFileHasAUnitOfEveryFormat) {
    Engine engine;
    auto settings = MaxSandboxSettings::FromResource();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->sdkKey.empty());
    for (MaxAdFormat format : {MaxAdFormat::Banner, MaxAdFormat::MRec, MaxAdFormat::Interstitial,
                               MaxAdFormat::Rewarded, MaxAdFormat::AppOpen}) {
        auto unit = std::find_if(
            settings->units.begin(), settings->units.end(),
            [&](const MaxUnitSettings& u) { return ParseMaxAdFormat(u.format) == format; });
        // Stops here when a format has no unit, as the lines below dereference the iterator.
        ASSERT_NE(unit, settings->units.end()) << MaxAdFormatName(format);
        EXPECT_EQ(unit->id.size(), 16u) << unit->id;
        EXPECT_EQ(unit->fillRate, 100);
        EXPECT_GE(unit->latencySeconds, 0.5f);
        EXPECT_LE(unit->latencySeconds, 1.5f);
    }
    // The shared unit fields sit beside MAX's own in each unit's object.
    const MaxUnitSettings* rewarded = settings->FindUnit("3d4e5f60718293a4");
    ASSERT_TRUE(rewarded);
    EXPECT_FLOAT_EQ(rewarded->viewSeconds, 8.0f);
    EXPECT_EQ(rewarded->rewardAmount, 10);
    EXPECT_DOUBLE_EQ(rewarded->revenue, 0.02);
}

}  // namespace
}  // namespace maxtest
