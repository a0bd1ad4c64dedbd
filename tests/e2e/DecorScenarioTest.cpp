// The decor screens through the real binary: a photo composed by script is
// there after a relaunch, its gallery PNG is a real picture of the screen,
// the home gallery leads into the view (whose store button opens the store),
// the model screen saves a photo, and a furnished room comes back as it was
// left.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "render/PngFile.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Each test is a list of JSON commands sent to one or more launches of the game. The data and
// picture folders under root last for the whole test, so a second Run sees what the first one
// saved. Answers are found by position: answer i belongs to command i.
class DecorScenarioTest : public ::testing::Test {
protected:
    DecorScenarioTest() {
        root = fs::temp_directory_path() /
               ("ds-decor-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // Only the Pictures folder is made here. The album inside it has to come from the game,
        // which is why its presence can be tested.
        fs::create_directories(root / "Pictures");
    }
    ~DecorScenarioTest() override { fs::remove_all(root); }

    // One launch with the script's lines; the answers, one per line.
    std::vector<Json> Run(const std::vector<Json>& script) {
        fs::path in = root / "script.jsonl";
        {
            // The block closes the file before the game reads it. dump() without an indent writes
            // no line breaks, so each command stays on one line.
            std::ofstream out(in);
            for (const Json& line : script) out << line.dump() << "\n";
        }
        // The pictures folder is redirected so that the test does not write into the user's own,
        // and SDL's dummy driver needs no display. Paths are quoted because the command passes
        // through a shell.
        std::string cmd = "XDG_PICTURES_DIR='" + (root / "Pictures").string() +
                          "' SDL_VIDEODRIVER=dummy " + std::string(DOLLSTUDIO_BINARY) +
                          " --headless --seed 7 --data-dir '" + (root / "data").string() +
                          "' --script '" + in.string() + "' 2>/dev/null";
        std::string text;
        FILE* p = ::popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) text.append(buf.data(), n);
        ::pclose(p);
        std::vector<Json> answers;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            std::string line = text.substr(start, end - start);
            // Lines that do not begin with a brace are skipped, so other output does not shift the
            // answers. The tests compare the number of answers with the number of commands before
            // they index into them.
            if (!line.empty() && line[0] == '{') answers.push_back(Json::parse(line));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return answers;
    }
    static Json Decor(const char* action, Json more = Json::object()) {
        // The command and action are written last, over anything of the same name in the extra
        // fields.
        more["cmd"] = "decor";
        more["action"] = action;
        return more;
    }
    static Json Room(const char* action, Json more = Json::object()) {
        more["cmd"] = "room";
        more["action"] = action;
        return more;
    }
    static void ExpectAllOk(const std::vector<Json>& answers) {
        // An answer without an "ok" field counts as a failure, and the whole answer is printed.
        for (const Json& a : answers) EXPECT_TRUE(a.value("ok", false)) << a.dump();
    }

    fs::path root;
};

TEST_F(DecorScenarioTest, AComposedPhotoIsThereAfterARelaunchAndItsGalleryPictureIsReal) {
    // Objects are numbered in the order they are placed: the doll is 0, the bubble 1 and the items
    // 2 to 5. Deleting 5, the last one, leaves the other indices as they were, so five objects
    // remain.
    auto first = Run({Decor("open"),
                      Decor("placeDoll"),
                      Decor("place", {{"decoreId", 2}, {"itemId", 1}}),
                      Decor("text", {{"index", 1}, {"text", "Best day!"}}),
                      Decor("move", {{"index", 1}, {"x", 620}, {"y", 330}}),
                      Decor("place", {{"decoreId", 1}, {"itemId", 0}}),
                      Decor("move", {{"index", 2}, {"x", 200.7}, {"y", 520}}),
                      Decor("rotate", {{"index", 2}, {"degrees", 25}}),
                      Decor("place", {{"decoreId", 3}, {"itemId", 0}}),
                      Decor("scale", {{"index", 3}, {"value", 0.8}}),
                      Decor("move", {{"index", 3}, {"x", 700}, {"y", 1250}}),
                      Decor("place", {{"decoreId", 4}, {"itemId", 0}}),
                      Decor("flip", {{"index", 4}}),
                      Decor("move", {{"index", 4}, {"x", 880}, {"y", 760}}),
                      Decor("place", {{"decoreId", 5}, {"itemId", 1}}),
                      Decor("delete", {{"index", 5}}),
                      Decor("objects"),
                      Decor("save"),
                      Decor("gallery"),
                      Decor("share")});
    ASSERT_EQ(first.size(), 20u);
    ExpectAllOk(first);
    // The "objects" command is the seventeenth, so its answer is at 16; save, gallery and share
    // follow at 17, 18 and 19. Adding a step before them means changing these numbers.
    Json composed = first[16]["objects"];
    ASSERT_EQ(composed.size(), 5u) << "a doll, a bubble and three items";
    EXPECT_EQ(composed[1]["messageText"], "Best day!");
    EXPECT_FLOAT_EQ(composed[3]["scaleX"].get<float>(), 0.8f);
    // A flip is stored as a negative horizontal scale, so an unscaled item reads -1.
    EXPECT_FLOAT_EQ(composed[4]["scaleX"].get<float>(), -1.0f);
    EXPECT_NEAR(composed[2]["rotation"].get<float>(), 25.0f, 0.01f);

    std::string file = first[18]["file"];
    EXPECT_EQ(fs::path(file).parent_path(), root / "Pictures" / "Doll Studio");
    EXPECT_EQ(fs::path(file).filename().string().rfind("decore_", 0), 0u);
    auto png = engine::PngFile::Read(file);
    ASSERT_TRUE(png) << file;
    EXPECT_EQ(png->width, 1080);
    EXPECT_EQ(png->height, 1920);
    bool varied = false;
    // Samples every 41st row and 31st column, at most 47 by 35 points, and stops at the first
    // pixel that differs from the top left corner.
    for (int y = 0; y < png->height && !varied; y += 41) {
        for (int x = 0; x < png->width && !varied; x += 31)
            varied = !(png->At(x, y) == png->At(0, 0));
    }
    EXPECT_TRUE(varied) << "not one flat colour";
    EXPECT_EQ(fs::path(first[19]["file"].get<std::string>()).filename(), "sharedimg.png");

    auto second = Run({Decor("open"), Decor("objects")});
    ASSERT_EQ(second.size(), 2u);
    ExpectAllOk(second);
    // The JSON is compared exactly, without a tolerance, so fractions such as x 200.7 must come
    // back from the store as they were reported before saving.
    EXPECT_EQ(second[1]["objects"], composed)
        << "the same objects, positions, scales, rotations and flips";
}

TEST_F(DecorScenarioTest, AFurnishedRoomComesBackAfterARelaunch) {
    std::vector<Json> script{{{"cmd", "setpref"}, {"key", "keyCoin"}, {"int", 2200}}, Room("open")};
    // Parts 2 to 8 get variants 2, 0, 1, 2, 0, 1 and 2. The variant command names no part: it acts
    // on the one just unlocked, so the two commands must stay in pairs.
    for (int part = 2; part < 9; ++part) {
        script.push_back(Room("unlock", {{"part", part}}));
        script.push_back(Room("variant", {{"variant", part % 3}}));
    }
    // A tap selects a part that needs no unlocking, and the next variant applies to it. Part 1 is
    // never touched and keeps 0, which gives the expected list its start of 2, 0.
    script.push_back(Room("tap", {{"part", 0}}));
    script.push_back(Room("variant", {{"variant", 2}}));
    script.push_back(Room("close"));
    script.push_back({{"cmd", "screenshot"}, {"path", (root / "room.png").string()}});
    auto first = Run(script);
    ASSERT_EQ(first.size(), script.size());
    ExpectAllOk(first);
    Json expected = Json::array({2, 0, 2, 0, 1, 2, 0, 1, 2});
    // The last answer belongs to the screenshot, so the one before it is the reply to "close",
    // which reports the room as it was left.
    EXPECT_EQ(first[first.size() - 2]["listDecorIndex"], expected);
    // Of the 2200 coins 100 remain, so furnishing the room cost 2100 in all.
    EXPECT_EQ(first[first.size() - 2]["coins"], 100);

    auto second = Run({Room("open"), Room("unlock", {{"part", 2}})});
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]["listDecorIndex"], expected);
    // The default is true, so a missing "ok" field would fail here instead of passing as a
    // refusal.
    EXPECT_FALSE(second[1].value("ok", true)) << "every part is open already";
}

TEST_F(DecorScenarioTest, TheHomeGalleryLeadsIntoTheViewAndTheModelScreenSavesAPhoto) {
    auto tap = [](const char* name) { return Json{{"cmd", "tap"}, {"name", name}}; };
    auto until = [](const char* name) {
        return Json{{"cmd", "until"}, {"name", name}, {"timeout", 30}};
    };
    auto advance = [](double s) { return Json{{"cmd", "advance"}, {"seconds", s}}; };
    auto get = [](const char* name) { return Json{{"cmd", "get"}, {"name", name}}; };
    // Past the first-play guide, which covers the home buttons but Play.
    Json pastGuide{{"cmd", "setpref"}, {"key", "keynameCurrentTutorialIndex"}, {"int", 16}};
    // Taps are separated by waits: "until" holds the script until a named object is found, for at
    // most the given timeout, and "advance" then gives screens and popups time to settle before
    // the next tap.
    auto answers =
        Run({pastGuide, until("HomeScreen"), advance(8), tap("ButtonGallery"), advance(1.5),
             tap("card_0"), until("itemPanel"), advance(1.5), tap("buttonStore"), advance(1.0),
             get("dailyDealCards"), tap("ButtonClose"), advance(1.0),
             // Closed again while it is still opening: the view is
             // left with the store shut.
             tap("buttonStore"), Json{{"cmd", "frames"}, {"count", 3}}, tap("ButtonClose"),
             advance(1.0), Json{{"cmd", "get"}, {"path", "MainPopupBridge/CachePopupStore"}},
             tap("buttonBack"), until("HomeScreen"), advance(1.5), tap("OpenModelSceneButton"),
             until("goBottomButtons"), advance(1.5), tap("buttonDownload"), advance(0.5),
             tap("ButtonYes"), advance(1.5)});
    ASSERT_EQ(answers.size(), 28u);
    ExpectAllOk(answers);
    // Answer 17 is the lookup of the store popup by its path, made after it was closed while still
    // opening. A missing "active" field counts as active and fails.
    EXPECT_FALSE(answers[17]["object"].value("active", true)) << answers[17].dump();
    fs::path album = root / "Pictures" / "Doll Studio";
    // Must hold before the loop, because directory_iterator throws on a missing folder.
    ASSERT_TRUE(fs::is_directory(album));
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(album)) {
        EXPECT_EQ(entry.path().filename().string().rfind("decore_", 0), 0u);
        auto png = engine::PngFile::Read(entry.path());
        ASSERT_TRUE(png);
        EXPECT_EQ(png->width, 1080);
        ++pictures;
    }
    // Exactly one file: visiting the gallery view without saving leaves no picture, and the
    // download on the model screen writes a single one.
    EXPECT_EQ(pictures, 1);
}

}  // namespace
