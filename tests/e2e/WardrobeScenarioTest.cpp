// The wardrobe, sign-in, saved dolls and shop played through the driver on
// the real binary, day by day with --clock, over several launches.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Plays each scenario as a series of separate launches of the real binary that share one data
// folder, so whatever a launch saves is what the next one starts from. Run turns a list of
// commands into a script file, starts the game on it and hands back one JSON answer per command,
// in the same order. The tests therefore find an answer by its command's position in the list, and
// adding a command in the middle shifts every later index.
class WardrobeScenarioTest : public ::testing::Test {
protected:
    // The process id and the test name keep test processes running side by side out of each
    // other's folder; the removal clears anything left under the same name, so the first launch
    // starts with no saved data.
    WardrobeScenarioTest() {
        dataDir = fs::temp_directory_path() /
                  ("ds-wardrobe-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    ~WardrobeScenarioTest() override { fs::remove_all(dataDir); }

    // One launch at `clock`, the commands one a line; the answers in order.
    std::vector<Json> Run(const std::string& clock, const std::vector<Json>& commands,
                          int seed = 7) {
        fs::path in = dataDir / "script.jsonl";
        {
            // The inner scope closes the stream, which flushes the script to disk before the game
            // is started on it.
            std::ofstream script(in);
            // This line and the advance below come before the caller's commands in every script;
            // their two answers are dropped again further down.
            script << Json{{"cmd", "until"}, {"name", "HomeScreen"}, {"timeout", 30}}.dump()
                   << "\n";
            // The start-up ad's overlay goes first.
            script << Json{{"cmd", "advance"}, {"seconds", 4}}.dump() << "\n";
            for (const Json& c : commands) script << c.dump() << "\n";
        }
        // The log on stderr is thrown away so that stdout holds nothing but answers, which are
        // parsed line by line as JSON.
        std::string cmd = std::string(DOLLSTUDIO_BINARY) + " --headless --seed " +
                          std::to_string(seed) + " --clock " + clock + " --data-dir " +
                          dataDir.string() + " --script " + in.string() + " 2>/dev/null";
        std::string out;
        FILE* p = ::popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
        // The pipe is read to its end first, so the game can't block on a full pipe while pclose
        // waits for it. pclose gives a wait status, from which the exit code has to be extracted.
        EXPECT_EQ(WEXITSTATUS(::pclose(p)), 0);
        std::vector<Json> answers;
        std::size_t start = 0;
        while (start < out.size()) {
            std::size_t end = out.find('\n', start);
            answers.push_back(Json::parse(out.substr(start, end - start)));
            // A last line without a newline gives npos: substr then takes the rest of the text,
            // and the loop ends here.
            start = end == std::string::npos ? out.size() : end + 1;
        }
        // The two extra answers belong to the lead commands. If the game died early there may be
        // fewer than two, so the erase below is capped at what arrived.
        EXPECT_EQ(answers.size(), commands.size() + 2) << out;
        answers.erase(answers.begin(), answers.begin() + std::min<std::size_t>(2, answers.size()));
        // Every command has to answer ok, and a missing "ok" counts as a failure, so the tests
        // check only the values they care about.
        for (std::size_t i = 0; i < answers.size() && i < commands.size(); ++i)
            EXPECT_EQ(answers[i].value("ok", false), true)
                << commands[i].dump() << " -> " << answers[i].dump();
        return answers;
    }

    static Json Cmd(const std::string& name) { return Json{{"cmd", name}}; }
    static Json Advance(double s) { return Json{{"cmd", "advance"}, {"seconds", s}}; }
    static Json Popup(const std::string& name) { return Json{{"cmd", "popup"}, {"name", name}}; }
    static Json Tap(const std::string& name) { return Json{{"cmd", "tap"}, {"name", name}}; }
    static Json TapPath(const std::string& path) { return Json{{"cmd", "tap"}, {"path", path}}; }
    static Json Get(const std::string& name) { return Json{{"cmd", "get"}, {"name", name}}; }
    static Json GetPath(const std::string& path) { return Json{{"cmd", "get"}, {"path", path}}; }
    static Json Pref(const std::string& key) { return Json{{"cmd", "pref"}, {"key", key}}; }
    // Moves the local time within a running launch, unlike --clock, which sets it at the start.
    static Json Clock(const std::string& local) { return Json{{"cmd", "clock"}, {"local", local}}; }

    fs::path dataDir;
};

// Claims the daily reward on seven dates within one launch, then relaunches to check that doll 100
// can be tried on and looks the same in both places.
TEST_F(WardrobeScenarioTest, SevenClaimsOnSevenDaysUnlockTheFirstCycleDollInTheWardrobe) {
    std::vector<Json> claims;
    for (int d = 1; d <= 7; ++d) {
        claims.push_back(Clock("2026-03-0" + std::to_string(d) + "T10:00:00"));
        claims.push_back(Popup("PopupDaily"));
        claims.push_back(Advance(1.0));
        claims.push_back(Tap("buttonSign"));
        claims.push_back(Advance(1.0));
        claims.push_back(Tap("ButtonReceiveItemOk"));  // the day's item, shown
        claims.push_back(Advance(1.0));
    }
    // Seven days of seven commands fill answers 0 to 48, so this one is answer 49, the unlock flag
    // 50 and the wardrobe cell 53.
    claims.push_back(Pref("keyDaySignIn"));
    claims.push_back(Pref("keyDataUnlockedPremiumCharacter100"));
    claims.push_back(Popup("PopupWardrobe"));
    claims.push_back(Advance(1.0));
    claims.push_back(Get("WardrobeDollCell100"));
    auto a = Run("2026-03-01T09:00:00", claims);
    ASSERT_GE(a.size(), 54u);
    EXPECT_EQ(a[49]["value"], 7);
    EXPECT_EQ(a[50]["value"], 1);
    // The path found here is reused in the next launch, so the cell has to sit at the same place
    // in the hierarchy there.
    const std::string cell = a[53]["object"]["path"].get<std::string>();

    // Next launch: the doll is unlocked in the wardrobe, Try opens the dress-up scene
    // with her on the doll: her items, drawn as her wardrobe picture draws them.
    const std::vector<std::string> layers = {"skin", "shoe",    "skirtbikini", "dress",
                                             "hair", "earring", "bag",         "hat"};
    std::vector<Json> tryOn = {Popup("PopupWardrobe"), Advance(1.0), GetPath(cell + "/tryButton"),
                               GetPath(cell + "/adButton")};
    for (const std::string& layer : layers)
        tryOn.push_back(GetPath(cell + "/characterImage/Doll/" + layer));
    tryOn.push_back(TapPath(cell + "/tryButton"));
    tryOn.push_back(Advance(2.5));
    tryOn.push_back(Cmd("scene"));
    tryOn.push_back(Cmd("dressup"));
    for (const std::string& layer : layers)
        tryOn.push_back(GetPath("CharacterScene/DressUpScreen/dollHolder/Doll/" + layer));
    auto b = Run("2026-03-08T10:00:00", tryOn);
    // The fixed positions below need every answer to be there, so a short list stops the test
    // here.
    ASSERT_EQ(b.size(), tryOn.size());
    // An unlocked doll shows the try button and hides the ad button.
    EXPECT_EQ(b[2]["object"]["active"], true);
    EXPECT_EQ(b[3]["object"]["active"], false);
    // Answers 0 to 3 are the popup, the wait and the two buttons, then come the n wardrobe layers,
    // the tap and the wait. With 8 layers the scene answer is 14, the dress-up answer 15 and the
    // worn layers 16 to 23.
    const std::size_t n = layers.size(), scene = 4 + n + 2;
    EXPECT_EQ(b[scene]["index"], 1);

    // The expected items come from the game's own content file, so the test follows a change to
    // the doll's configuration.
    std::ifstream file(std::string(DS_CONTENT_DIR) + "/Config/PremiumDolls.json");
    const Json dolls = Json::parse(file);
    std::vector<int> items;
    for (const Json& d : dolls["premiumDolls"]) {
        if (d["characterId"] == 100) items = d["itemIds"].get<std::vector<int>>();
    }
    ASSERT_FALSE(items.empty());
    std::vector<int> look = b[scene + 1]["look"].get<std::vector<int>>();
    // The look may have more slots than the doll has items, and the spare ones must hold -1: 8
    // items against 10 slots are padded with two. A look that is too short still fails, because
    // the list is never cut.
    items.resize(std::max(items.size(), look.size()), -1);
    EXPECT_EQ(look, items);
    for (std::size_t i = 0; i < n; ++i) {
        const Json& shown = b[4 + i]["object"];
        const Json& worn = b[scene + 2 + i]["object"];
        // A layer with no sprite entry compares as empty text, so it has to lack one in both
        // places.
        EXPECT_EQ(worn.value("sprite", ""), shown.value("sprite", "")) << layers[i];
        EXPECT_EQ(worn["visible"], shown["visible"]) << layers[i];
    }
}

TEST_F(WardrobeScenarioTest, ThreeLaunchesOnOneDayRefillTheSpinTicketOnce) {
    // The ticket is set to zero as the last step, so a second refill on the same day would show up
    // as a 1 in the later launches.
    auto first = Run("2026-04-01T09:00:00",
                     {Advance(2.0), Pref("keySpinTicket"),
                      Json{{"cmd", "setpref"}, {"key", "keySpinTicket"}, {"int", 0}}});
    EXPECT_EQ(first[1]["value"], 1);
    auto second =
        Run("2026-04-01T12:00:00", {Advance(2.0), Pref("keySpinTicket"), Pref("keyUserActiveDay")});
    EXPECT_EQ(second[1]["value"], 0);
    auto third =
        Run("2026-04-01T18:00:00", {Advance(2.0), Pref("keySpinTicket"), Pref("keyUserActiveDay")});
    EXPECT_EQ(third[1]["value"], 0);
    // The active-day value counts dates and not launches: three launches on April 1 leave it at 1,
    // and the first on April 2 makes it 2.
    EXPECT_EQ(third[2]["value"], 1);
    auto nextDay =
        Run("2026-04-02T08:00:00", {Advance(2.0), Pref("keySpinTicket"), Pref("keyUserActiveDay")});
    EXPECT_EQ(nextDay[1]["value"], 1);
    EXPECT_EQ(nextDay[2]["value"], 2);
}

TEST_F(WardrobeScenarioTest, TwoNamedDollsOneRenamedOneDeletedAndTheRightOneIsThereAfterARelaunch) {
    auto saveNamed = [](const std::string& name) {
        // Goes from the home screen through the add cell to the dress-up screen, names and saves
        // the doll there, and waits for home again, so that the sequence can be run twice in a
        // row.
        return std::vector<Json>{Popup("PopupSavedDolls"),
                                 Advance(1.0),
                                 Tap("DollCellAdd"),
                                 Json{{"cmd", "until"}, {"name", "DressUpScreen"}, {"timeout", 10}},
                                 Popup("PopupDollName"),
                                 Advance(1.0),
                                 Json{{"cmd", "type"}, {"name", "inputName"}, {"text", name}},
                                 Tap("btnSave"),
                                 Json{{"cmd", "until"}, {"name", "HomeScreen"}, {"timeout", 10}},
                                 Advance(1.0)};
    };
    std::vector<Json> script = saveNamed("Ann");
    for (const Json& c : saveNamed("Bea")) script.push_back(c);
    script.push_back(Popup("PopupSavedDolls"));
    script.push_back(Advance(1.0));
    script.push_back(Get("TabScrollDoll"));
    script.push_back(Pref("keyUserData"));
    auto a = Run("2026-05-01T09:00:00", script);
    ASSERT_EQ(a.size(), script.size());
    const std::string list = a[a.size() - 2]["object"]["path"].get<std::string>();
    // The stored value is itself JSON text inside the JSON answer, so it is parsed a second time.
    Json dolls = Json::parse(a.back()["value"].get<std::string>())["listCharacters"];
    // The ids are known only after saving; -1 marks a name that was not found and stops the test
    // below.
    int ann = -1, bea = -1;
    for (const Json& d : dolls) {
        if (d["characterName"] == "Ann") ann = d["characterId"];
        if (d["characterName"] == "Bea") bea = d["characterId"];
    }
    ASSERT_GE(ann, 0);
    ASSERT_GE(bea, 0);
    // Cells are named after the doll's id, which lets the next launch address Ann and Bea whatever
    // their order in the list.
    const std::string cells = list + "/Viewport/Content/";

    // Rename Bea to Beatrice (typing adds to her name), delete Ann.
    Run("2026-05-01T12:00:00",
        {Popup("PopupSavedDolls"), Advance(1.0),
         TapPath(cells + "DollCell" + std::to_string(bea) + "/View/objButtonRename"), Advance(1.0),
         Json{{"cmd", "type"}, {"name", "inputName"}, {"text", "trice"}}, Tap("btnSave"),
         Advance(1.0), TapPath(cells + "DollCell" + std::to_string(ann) + "/View/ButtonDelete"),
         Advance(0.5), Tap("ButtonYes"), Advance(1.0)});

    // A third launch reads the list, so the rename and the deletion must have reached the store.
    auto c = Run("2026-05-01T13:00:00", {Pref("keyUserData")});
    Json after = Json::parse(c[0]["value"].get<std::string>())["listCharacters"];
    std::vector<std::string> names;
    for (const Json& d : after) names.push_back(d["characterName"]);
    // The names are compared whole, so "Beatrice" does not count as "Bea"; a zero for "Bea" shows
    // she was renamed and not copied.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Beatrice"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Ann"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Bea"), 0);
}

TEST_F(WardrobeScenarioTest, TheDealsRefreshAtSevenWithoutBuyingAnything) {
    auto first = Run("2026-06-01T09:00:00",
                     {Popup("PopupStore"), Advance(1.0), Pref("keynameLastDayDailyDeal"),
                      Pref("keynameLastDailyItem"), Get("dailyDealCards")});
    // The day is stored as year, month and day without padding: 2026, 6 and 1 give "202661".
    EXPECT_EQ(first[2]["value"], "202661");
    const std::string before = first[3]["value"];
    const std::string cards = first[4]["object"]["path"];
    // One minute before seven the new date does not count yet. The different seed helps to expose
    // a redraw, which could otherwise happen to give the same deal.
    auto early = Run("2026-06-02T06:59:00",
                     {Popup("PopupStore"), Advance(1.0), Pref("keynameLastDayDailyDeal"),
                      Pref("keynameLastDailyItem"), GetPath(cards + "/1/tagItemImgs/tagItemTxts")},
                     8);
    EXPECT_EQ(early[2]["value"], "202661");
    EXPECT_EQ(early[3]["value"], before);
    auto seven = Run("2026-06-02T07:00:00",
                     {Popup("PopupStore"), Advance(1.0), Pref("keynameLastDayDailyDeal"),
                      Pref("keynameLastDailyItem"), GetPath(cards + "/1/tagItemImgs/tagItemTxts"),
                      Get("txtRefreshTime")},
                     9);
    // At seven exactly the stored day moves on to June 2.
    EXPECT_EQ(seven[2]["value"], "202662");
    Json deal = Json::parse(seven[3]["value"].get<std::string>());
    ASSERT_EQ(deal["itemTypes"].size(), 6u);
    const std::vector<std::string> names{"Common", "Rare", "Epic", "Legendary"};
    // Card 1 shows the name for entry 1 of the stored types, where 0 is Common and 3 is Legendary;
    // a stored 2 must read "Epic".
    EXPECT_EQ(seven[4]["object"]["text"], names[deal["itemTypes"][1].get<std::size_t>()]);
    EXPECT_EQ(seven[5]["object"]["text"], "Refresh in: 00h00m");
}

}  // namespace
