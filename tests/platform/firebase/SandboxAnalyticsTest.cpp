/*
 * Checks that SandboxAnalytics applies the naming and size limits of events, parameters and user
 * properties, and that it writes accepted events to a file. A refused event or property leaves a
 * warning and no entry, whereas a bad parameter is dropped and the event is still logged with two
 * extra error parameters. The tests compare the events held in memory, the captured warnings and
 * the JSON lines read back from the temporary directory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "firebase/AnalyticsLimits.h"
#include "firebase/SandboxAnalytics.h"
#include "log/Debug.h"
#include "platform/storage/ScopedTempDir.h"
#include "runtime/Engine.h"

using namespace engine;
using namespace engine::firebase;

namespace {

class SandboxAnalyticsTest : public ::testing::Test {
protected:
    SandboxAnalyticsTest() {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
        // The extra 250 ms make the fraction of the written time visible; with a whole second, a
        // lost millisecond part would go unnoticed.
        engine.clock().SetUtcMillis(DateTime::ParseIso("2026-03-05T09:00:00")->ToEpochMillis() +
                                    250);
    }
    // Parses the file line by line. A line that is not a complete JSON value makes the parser
    // throw, so a broken file fails the test that reads it.
    std::vector<nlohmann::json> FileLines(const SandboxAnalytics& analytics) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(analytics.file());
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    static std::vector<std::string> Names(const AnalyticsParameters& params) {
        std::vector<std::string> names;
        for (const auto& p : params) names.push_back(p.name);
        return names;
    }

    ScopedTempDir dir;
    Engine engine;
};

// Builds parameters p0 to p(count - 1), each with its own index as the value, so a test can tell
// by name which one was dropped first.
AnalyticsParameters Numbered(int count) {
    AnalyticsParameters params;
    for (int i = 0; i < count; ++i) params.emplace_back("p" + std::to_string(i), i);
    return params;
}

}  // namespace

TEST_F(SandboxAnalyticsTest, EventNamesOutsideTheLimitsAreNotLogged) {
    SandboxAnalytics analytics(dir.path());
    const std::string forty(40, 'a');
    struct Case {
        std::string name;
        bool logged;
    };
    // Forty characters pass and 41 do not. A name starts with a letter and goes on with letters,
    // digits or underscores. The reserved prefixes include their underscore, so "ga_session" is
    // refused while "Gauge" passes.
    const Case cases[] = {
        {"level_start", true},    {forty, true},       {forty + "a", false},  {"", false},
        {"1st_open", false},      {"_open", false},    {"has space", false},  {"dash-name", false},
        {"firebase_open", false}, {"google_x", false}, {"ga_session", false}, {"Gauge", true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The instance is shared by all cases, so the growth of the list is compared and not its
        // size.
        std::size_t before = analytics.events().size();
        analytics.LogEvent(c.name);
        EXPECT_EQ(analytics.events().size() - before, c.logged ? 1u : 0u) << '"' << c.name << '"';
        EXPECT_EQ(log.Count(LogLevel::Warning), c.logged ? 0 : 1) << '"' << c.name << '"';
    }
}

TEST_F(SandboxAnalyticsTest, BadParametersAreDroppedAndReportedWithAnErrorParameter) {
    const std::string longName(41, 'p');
    const std::string hundred(100, 'x');
    // Shows that the limit counts characters and not bytes: this text is 200 bytes long and is
    // still kept.
    const std::string hundredWide = [] {
        std::string s;
        for (int i = 0; i < 100; ++i) s += "\xC3\xA9";  // 100 characters, 200 bytes
        return s;
    }();
    struct Case {
        const char* label;
        AnalyticsParameters params;
        std::size_t kept;  // of the event's own parameters
        std::optional<int> error;
        std::string errorValue;
    };
    // When several parameters are bad, the error describes the first one. Of thirty, p0 to p24 are
    // kept and p25 is reported; of the two reserved names, "ga_session_id" is reported. A name
    // that is too long is itself reported cut to 40 characters.
    const Case cases[] = {
        {"thirty parameters", Numbered(30), 25, AnalyticsLimits::TOO_MANY_PARAMETERS, "p25"},
        {"twenty-five", Numbered(25), 25, std::nullopt, ""},
        {"long name",
         {{longName, 1}, {"ok", 2}},
         1,
         AnalyticsLimits::PARAMETER_NAME_TOO_LONG,
         longName.substr(0, 40)},
        {"reserved prefix",
         {{"ga_session_id", 1}, {"firebase_x", 2}, {"ok", 3}},
         1,
         AnalyticsLimits::INVALID_PARAMETER_NAME,
         "ga_session_id"},
        {"bad character", {{"a-b", 1}}, 0, AnalyticsLimits::INVALID_PARAMETER_NAME, "a-b"},
        {"100 characters", {{"t", hundred}, {"w", hundredWide}}, 2, std::nullopt, ""},
        {"101 characters",
         {{"t", hundred + "x"}, {"n", 5}},
         1,
         AnalyticsLimits::PARAMETER_VALUE_TOO_LONG,
         "t"},
        {"long text is not counted against 25",
         [] {
             // The long text stands in front of 25 good parameters. If it took up one of the 25
             // places, p24 would be dropped and only 24 would be kept.
             auto p = Numbered(25);
             p.insert(p.begin(), {"t", std::string(101, 'x')});
             return p;
         }(),
         25, AnalyticsLimits::PARAMETER_VALUE_TOO_LONG, "t"},
    };
    SandboxAnalytics analytics(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        analytics.LogEvent("limits", c.params);
        ASSERT_FALSE(analytics.events().empty());
        const auto& params = analytics.events().back().parameters;
        // The error code and the error value are appended after the kept parameters, so they sit
        // at index kept and kept + 1.
        const std::size_t extra = c.error ? 2 : 0;
        ASSERT_EQ(params.size(), c.kept + extra);
        // One warning for each dropped parameter: thirty given and 25 kept make five, although the
        // event carries a single error.
        EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(c.params.size() - c.kept));
        if (!c.error) continue;
        EXPECT_EQ(params[c.kept].name, AnalyticsLimits::ERROR_PARAMETER);
        // The variant must hold exactly this type, or std::get throws; an int passed in is stored
        // as a 64-bit integer.
        EXPECT_EQ(std::get<std::int64_t>(params[c.kept].value), *c.error);
        EXPECT_EQ(params[c.kept + 1].name, AnalyticsLimits::ERROR_VALUE_PARAMETER);
        EXPECT_EQ(std::get<std::string>(params[c.kept + 1].value), c.errorValue);
    }
}

TEST_F(SandboxAnalyticsTest, EachEventIsOneTypedJsonLineOfTheDataDirectory) {
    SandboxAnalytics analytics(dir.path());
    analytics.SetUserProperty("favourite_topic", "party");
    // 1LL << 40 is 1099511627776, which does not fit into 32 bits, so the value would come back
    // changed if it were narrowed on the way to the file.
    analytics.LogEvent(
        "level_end",
        {{"level_number", 3}, {"playtime", 12.5}, {"result", "WIN"}, {"value", 1LL << 40}});
    analytics.LogEvent("loading_start");

    EXPECT_EQ(analytics.file(), dir.path() / "analytics" / "events.ndjson");
    auto lines = FileLines(analytics);
    ASSERT_EQ(lines.size(), 2u);
    const auto& first = lines[0];
    EXPECT_EQ(first["name"], "level_end");
    EXPECT_EQ(first["time"], "2026-03-05T09:00:00.250Z");
    EXPECT_EQ(first["session_id"], analytics.sessionId());
    EXPECT_EQ(first["device_id"], analytics.deviceId());
    EXPECT_EQ(first["params"]["level_number"], 3);
    // The type needs its own check because the JSON library compares 3 and 3.0 as equal.
    EXPECT_TRUE(first["params"]["level_number"].is_number_integer());
    EXPECT_EQ(first["params"]["playtime"], 12.5);
    EXPECT_TRUE(first["params"]["playtime"].is_number_float());
    EXPECT_EQ(first["params"]["result"], "WIN");
    EXPECT_EQ(first["params"]["value"], 1LL << 40);
    EXPECT_EQ(first["user_properties"]["favourite_topic"], "party");
    EXPECT_NE(first["id"], lines[1]["id"]);
    // An event without parameters still writes an empty object, so a reader of the file finds the
    // field in both lines.
    EXPECT_EQ(lines[1]["params"], nlohmann::json::object());

    // The device id belongs to the install; the next launch keeps it.
    SandboxAnalytics nextLaunch(dir.path());
    EXPECT_EQ(nextLaunch.deviceId(), analytics.deviceId());
    nextLaunch.LogEvent("loading_start");
    EXPECT_EQ(FileLines(nextLaunch).size(), 3u) << "the file is appended to";
}

TEST_F(SandboxAnalyticsTest, UserPropertiesOutsideTheLimitsAreRefused) {
    SandboxAnalytics analytics({});
    LogCapture log;
    // A value of 36 characters is the longest taken. The next three calls break one rule each: a
    // value of 37, a name of 25 characters and a reserved prefix, which makes three warnings and
    // one stored property.
    analytics.SetUserProperty("topic", std::string(36, 'v'));
    analytics.SetUserProperty("topic_long", std::string(37, 'v'));
    analytics.SetUserProperty(std::string(25, 'n'), "v");
    analytics.SetUserProperty("google_x", "v");
    EXPECT_EQ(analytics.userProperties().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    analytics.SetUserProperty("topic", "");
    EXPECT_TRUE(analytics.userProperties().empty()) << "an empty value clears the property";
}
