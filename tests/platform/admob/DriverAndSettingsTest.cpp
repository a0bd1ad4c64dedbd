/*
 * Checks the ways in which the sandbox is configured and inspected from outside: the "ads" driver
 * command, the shipped settings resource and a settings file. A driver test sends one JSON line,
 * parses the answer and compares it with the live settings of the installed sandbox. A command
 * with "set" changes one named unit or, without a name, all units, and a command without it only
 * reports the state. A refused command or an unreadable file must leave the settings as they were.
 */
#include "AdMobFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "admob/AdMobDriverCommand.h"
#include "admob/SandboxConsent.h"
#include "automation/Driver.h"
#include "log/Debug.h"

namespace admobtest {
namespace {

using Json = nlohmann::json;

class DriverTest : public AdMobFixture {
protected:
    // The engine belongs to a base class and is therefore built before the driver that uses it.
    // The commands are registered here, ahead of the first line a test sends.
    DriverTest() : driver(engine) { RegisterAdMobDriverCommands(driver); }
    // Parsing throws when the answer is not valid JSON, which fails the test at once.
    Json Send(const std::string& line) { return Json::parse(driver.ExecuteLine(line)); }
    Driver driver;
};

TEST_F(DriverTest, SetChangesOneUnitOrAll) {
    Json one = Send(
        R"({"cmd":"ads","unit":"test/rewarded","set":{"fillRate":0,"rewardAfterDismiss":true}})");
    ASSERT_TRUE(one["ok"]) << one.dump();
    EXPECT_EQ(Unit(REWARDED).fillRate, 0);
    EXPECT_TRUE(Unit(REWARDED).rewardAfterDismiss);
    EXPECT_EQ(Unit(INTERSTITIAL).fillRate, 100);

    // Unit settings, sandbox-wide settings and consent go together in one command. "consentStatus"
    // sets the status now, while "statusAfterUpdate" only says what a later update will lead to;
    // that is why the status reads obtained and not not_required.
    Json all = Send(
        R"({"cmd":"ads","set":{"latencySeconds":0.25,"workerThread":true,"consentStatus":"obtained",
                        "consent":{"statusAfterUpdate":"not_required"}}})");
    ASSERT_TRUE(all["ok"]) << all.dump();
    for (const auto& unit : sdk->settings().units)
        EXPECT_FLOAT_EQ(unit.latencySeconds, 0.25f) << unit.id;
    EXPECT_TRUE(sdk->settings().workerThread);
    EXPECT_EQ(sdk->settings().consent.statusAfterUpdate, "not_required");
    EXPECT_EQ(sdk->consent().consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(all["admob"]["consent"]["status"], "obtained");
}

TEST_F(DriverTest, BadRequestsAreRefusedAndChangeNothing) {
    // Most of these pair a valid fill rate of 0 with one bad part. Were the values applied one by
    // one, the 0 would already be in place when the bad part is found, so the command has to check
    // everything first. The reward amount of 5000000000 is a whole number but exceeds 2147483647,
    // the largest signed 32-bit value.
    const char* requests[] = {
        R"({"cmd":"ads","set":{"fillRate":0,"noSuchSetting":1}})",
        R"({"cmd":"ads","unit":"test/nothing","set":{"fillRate":0}})",
        R"({"cmd":"ads","set":{"fillRate":0,"latencySeconds":"slow"}})",
        R"({"cmd":"ads","set":{"fillRate":0.5}})",
        R"({"cmd":"ads","set":{"fillRate":0,"rewardAmount":5000000000}})",
        R"({"cmd":"ads","set":{"fillRate":0,"rewardedOutcome":"skipped"}})",
        R"({"cmd":"ads","set":{"fillRate":0,"consent":{"statusAfterForm":"maybe"}}})",
        R"({"cmd":"ads","set":{"fillRate":0,"consent":{"colour":"red"}}})",
        R"({"cmd":"ads","set":{"fillRate":0,"units":[]}})",
        R"({"cmd":"ads","set":[1,2]})",
        R"({"cmd":"ads","network":"elsewhere"})",
    };
    for (const char* request : requests) {
        Json answer = Send(request);
        EXPECT_FALSE(answer["ok"]) << request;
        EXPECT_TRUE(answer["error"].is_string()) << request;
    }
    // The requests ran one after another without a reset, so this single check at the end covers
    // them all.
    for (const auto& unit : sdk->settings().units) EXPECT_EQ(unit.fillRate, 100) << unit.id;
    EXPECT_EQ(sdk->settings().units.size(), TestSettings().units.size());
}

TEST_F(DriverTest, StateShowsWhatIsLoadedAndShowing) {
    auto ad = Load(AdFormat::Interstitial, INTERSTITIAL);
    ASSERT_TRUE(ad);
    auto view = sdk->CreateBannerView(BANNER, AdSize::Banner(), AdPosition::Top);
    // No time passes before the state is read: the banner's extras and its request are reported
    // while the load is still in flight. The banner is listed apart from "ads", which holds just
    // the interstitial.
    view->LoadAd(AdRequest{{{"collapsible", "top"}}});
    Json state = Send(R"({"cmd":"ads"})")["admob"];
    ASSERT_EQ(state["ads"].size(), 1u);
    EXPECT_EQ(state["ads"][0]["unit"], INTERSTITIAL);
    EXPECT_TRUE(state["ads"][0]["ready"]);
    EXPECT_TRUE(state["showing"].is_null());
    EXPECT_EQ(state["banners"][0]["extras"]["collapsible"], "top");
    EXPECT_EQ(state["requests"].back()["extras"]["collapsible"], "top");

    ad->Show();
    // One second is well inside the 4 s view. The ad stays in the list while it shows but is no
    // longer ready.
    engine.Advance(1.0f);
    state = Send(R"({"cmd":"ads"})")["admob"];
    EXPECT_EQ(state["showing"]["kind"], "interstitial");
    EXPECT_FALSE(state["ads"][0]["ready"]);
}

// Uses no AdMob fixture, because the settings have to come from the resource and not from
// TestSettings().
TEST(AdMobSettings, ShippedFileHasTheSampleTestUnits) {
    Engine engine;
    auto settings = AdMobSandboxSettings::FromResource();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->appId, "ca-app-pub-3940256099942544~3347511713");
    // These are the public sample ids of the ad network. Each is tied to one format, so both the
    // id and the format of its unit are checked.
    const std::pair<const char*, AdFormat> expected[] = {
        {"ca-app-pub-3940256099942544/6300978111", AdFormat::Banner},
        {"ca-app-pub-3940256099942544/1033173712", AdFormat::Interstitial},
        {"ca-app-pub-3940256099942544/5224354917", AdFormat::Rewarded},
        {"ca-app-pub-3940256099942544/9257395921", AdFormat::AppOpen},
    };
    for (const auto& [id, format] : expected) {
        const AdMobUnitSettings* unit = settings->FindUnit(id);
        ASSERT_TRUE(unit) << id;
        EXPECT_EQ(ParseAdFormat(unit->format), format) << id;
        EXPECT_EQ(unit->fillRate, 100) << id;
        EXPECT_GE(unit->latencySeconds, 0.5f) << id;
        EXPECT_LE(unit->latencySeconds, 1.5f) << id;
    }
    EXPECT_FLOAT_EQ(settings->appOpenExpirySeconds, 4 * 3600.0f);
}

TEST_F(AdMobFixture, SettingsFileFromTheCommandLineReplacesTheSettings) {
    // The process id in the name keeps test processes that run at the same time from sharing a
    // file.
    auto file = std::filesystem::temp_directory_path() /
                ("ads-sandbox-" + std::to_string(::getpid()) + ".json");
    {
        // The inner scope closes the stream, so the text is completely written before the file is
        // read below.
        std::ofstream out(file);
        // Shared and AdMob-only fields side by side, as the shipped file has them.
        out << R"({"admob":{"appOpenExpirySeconds":60,"selfClosing":false,
                  "units":[{"id":"file/rewarded","format":"rewarded","viewSeconds":2.5,
                            "revenueMicros":7}]}})";
    }
    EXPECT_TRUE(AdMob::UseSettingsFile(file));
    // The settings are already in memory, so the file can go. The same path then serves as the
    // unreadable file in the second half of the test.
    std::filesystem::remove(file);
    EXPECT_FLOAT_EQ(sdk->settings().appOpenExpirySeconds, 60.0f);
    EXPECT_FALSE(sdk->settings().selfClosing);
    const AdMobUnitSettings* unit = sdk->settings().FindUnit("file/rewarded");
    ASSERT_TRUE(unit);
    EXPECT_FLOAT_EQ(unit->viewSeconds, 2.5f);
    EXPECT_EQ(unit->revenueMicros, 7);
    // The file replaces the list of units instead of merging with it, so the fixture's own units
    // are gone.
    EXPECT_FALSE(sdk->settings().FindUnit(REWARDED));

    // Has to exist before the call whose message it is to catch.
    LogCapture log;
    EXPECT_FALSE(AdMob::UseSettingsFile(file));
    EXPECT_TRUE(log.Contains("cannot read"));
    EXPECT_TRUE(sdk->settings().FindUnit("file/rewarded"))
        << "an unreadable file keeps the settings";
}

}  // namespace
}  // namespace admobtest
