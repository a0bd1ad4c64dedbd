/*
 * Writes sound and damaged JSON, picture and sound files into a temporary content root and checks
 * what is reported about them. The fixture switches the shared content root to that folder, so the
 * tests name files relative to it, while the reports put content/ in front. Two tests call the
 * single-file checks directly, where an empty result means that nothing is wrong. The last test
 * goes through a ContentCheckRun, which gathers problems in the order they are found and remembers
 * the files it looked at.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "resources/ContentCheckRun.h"
#include "resources/ContentFileCheck.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A 1 x 1 PNG.
const unsigned char PNG[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                             0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                             0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
                             0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0,
                             0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00,
                             0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The whole picture from which the cut rows are made: P/cut.svg keeps the first half,
// P/cut-in-tag.svg stops just before fill=, in the middle of the rect tag.
const char* SVG = R"(<?xml version="1.0"?><!-- art -->
<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><g><rect x="1" y="1" width="8" height="8" fill="#f00"/></g></svg>
)";

// A mono 16-bit WAV holding `samples` samples of silence.
std::string Wav(std::uint32_t samples) {
    // WAV numbers are little-endian, so the low byte goes first: 22050 is 0x5622 and is written as
    // 22 56 00 00.
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::uint32_t bytes = samples * 2;
    // The 36 is what follows the RIFF size field ahead of the samples: 4 bytes of WAVE, 24 of the
    // fmt chunk and 8 of the data header. The byte rate 44100 is 22050 samples of 2 bytes. For 100
    // samples the RIFF size is 236 and the whole file 244 bytes.
    return "RIFF" + u32(36 + bytes) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(22050) +
           u32(44100) + u16(2) + u16(16) + "data" + u32(bytes) + std::string(bytes, '\0');
}

// The folder is named after the process id only, so tests run in one process reuse the same path,
// and each must remove its files before the next one starts.
class ContentFileCheckTest : public ::testing::Test {
protected:
    ContentFileCheckTest() {
        root = fs::temp_directory_path() / ("ds-content-file-" + std::to_string(::getpid()));
        fs::create_directories(root);
        previous = Resources::ContentRoot();
        Resources::SetContentRoot(root);
    }
    ~ContentFileCheckTest() override {
        // The content root outlives the fixture, so it is put back before the folder it points to
        // is deleted.
        Resources::SetContentRoot(previous);
        fs::remove_all(root);
    }
    void Write(const std::string& file, const std::string& bytes) {
        // Names such as P/cut.svg carry a folder, which ofstream does not create by itself.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file, std::ios::binary) << bytes;
    }
    fs::path root, previous;
    // As a member it is built before the constructor body switches the root, and destroyed after
    // the destructor body has restored it.
    Engine engine;
};

// A record for the run to load; Fields pairs the JSON key with the member it fills.
struct Names {
    std::vector<std::string> names;
    template <class V>
    void Fields(V& v) {
        v("names", names);
    }
};

struct Case {
    const char* file;
    std::string bytes;
    const char* fault;  // empty: the file is sound
};

}  // namespace

TEST_F(ContentFileCheckTest, EachKindOfFileIsReadAsTheGameWillReadIt) {
    std::string svg = SVG;
    // Holds 200 bytes of samples. The S/cut.wav row drops the last 20, so its header promises 200
    // and only 180 are there.
    std::string wav = Wav(100);
    // A/deep.json and A/huge.json are well-formed, so only a limit can refuse them; the two
    // brackets take A/huge.json 2 bytes past MAX_JSON_BYTES. In P/quoted.svg the /> sits inside a
    // quoted value and must not close the g element.
    const Case cases[] = {
        {"A/good.json", R"({"a":[1,2,{"b":null}]})", ""},
        {"A/open.json", "{", "not valid JSON"},
        {"A/trailing.json", "{} x", "not valid JSON"},
        {"A/deep.json", std::string(300, '[') + std::string(300, ']'), "nested deeper than"},
        {"A/huge.json", "[" + std::string(ContentFileCheck::MAX_JSON_BYTES, ' ') + "]",
         "more than the"},
        {"P/good.svg", svg, ""},
        {"P/quoted.svg",
         R"(<svg width="4" height="4"><g data-note="a/>"><rect width="2" height="2"/></g></svg>)",
         ""},
        {"P/good.png", std::string(reinterpret_cast<const char*>(PNG), sizeof PNG), ""},
        {"P/cut.svg", svg.substr(0, svg.size() / 2), "not a whole SVG"},
        {"P/cut-in-tag.svg", svg.substr(0, svg.find("fill=")), "not a whole SVG"},
        {"P/garbage.svg", "\x13\x37 not a picture \x01\x02", "not a whole SVG"},
        {"P/other-root.svg", "<html><svg/></html>", "not <svg>"},
        {"P/misnested.svg", "<svg><g></svg></g>", "closes"},
        {"P/sizeless.svg", "<svg><rect width='2' height='2'/></svg>", "no usable size"},
        {"P/cut.png", std::string(reinterpret_cast<const char*>(PNG), sizeof PNG / 2),
         "cannot be decoded"},
        {"P/garbage.png", "\x89PNG garbage", "cannot be decoded"},
        {"P/picture.gif", "GIF89a", "not a picture"},
        {"S/good.wav", wav, ""},
        {"S/cut.wav", wav.substr(0, wav.size() - 20), "cannot be decoded"},
        {"S/garbage.wav", "RIFF????WAVEjunk", "cannot be decoded"},
        {"S/empty.wav", "", "cannot be decoded"},
        {"S/song.mp3", "ID3", "not a sound"},
    };
    for (const auto& c : cases) Write(c.file, c.bytes);
    for (const auto& c : cases) {
        std::string file = c.file;
        auto ext = fs::path(file).extension();
        // The .json extension decides first, then the S/ folder, and the rest go to Picture.
        // P/picture.gif and S/song.mp3 therefore reach a check that refuses their type.
        auto problem = ext == ".json"           ? ContentFileCheck::Json(file)
                       : file.starts_with("S/") ? ContentFileCheck::Sound(file)
                                                : ContentFileCheck::Picture(file);
        if (std::string(c.fault).empty()) {
            EXPECT_FALSE(problem) << file << ": " << problem->Line();
            continue;
        }
        ASSERT_TRUE(problem) << file << " passed";
        EXPECT_EQ(problem->file, "content/" + file);
        // Only a part of the message is compared, so the text around it can change without
        // breaking the table.
        EXPECT_NE(problem->message.find(c.fault), std::string::npos) << problem->Line();
    }
}

// Nothing is written here, so ../secret.json has to be refused for its path and not reported as
// missing.
TEST_F(ContentFileCheckTest, MissingAndUnsafeFilesAreNamed) {
    auto missing = ContentFileCheck::Picture("UI/gone.svg");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Line(), "content/UI/gone.svg: missing");
    auto outside = ContentFileCheck::Json("../secret.json");
    ASSERT_TRUE(outside);
    EXPECT_NE(outside->message.find("not a path inside the content folder"), std::string::npos);
}

TEST_F(ContentFileCheckTest, ARunChecksEachFileOnceAndRemembersWhatItLookedAt) {
    Write("Config/Names.json", R"({"names":"not a list"})");
    Write("Config/Broken.json", "{");
    Write("UI/cut.svg", "<svg width='4' height='4'><g>");
    ContentCheckRun run;
    // A value of the wrong type still gives a record and leaves a problem behind; text that does
    // not parse gives no record.
    EXPECT_TRUE(run.Load<Names>("Config/Names"));
    EXPECT_FALSE(run.Load<Names>("Config/Broken"));
    // The same cut picture is asked for from two fields. Both calls fail, but the problem is
    // listed once and names the picture, not the field.
    EXPECT_FALSE(run.Sprite("UI/cut", "content/Config/Names.json", "names[0]"));
    EXPECT_FALSE(run.Sprite("UI/cut", "content/Config/Names.json", "names[1]"));
    // With no picture file to blame, an unknown or empty sprite name is reported against the JSON
    // file and field that asked for it.
    EXPECT_FALSE(run.Sprite("UI/none", "content/Config/Names.json", "names[2]"));
    EXPECT_FALSE(run.Sprite("", "content/Config/Names.json", "names[3]"));

    std::vector<std::string> lines;
    for (const auto& p : run.problems()) lines.push_back(p.Line());
    // Six calls give five problems, as the second look at UI/cut adds none. ASSERT guards the
    // indexing below.
    ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("content/Config/Names.json: "),
              std::string::npos);  // the reader's type warning
    EXPECT_NE(lines[0].find("names"), std::string::npos);
    EXPECT_EQ(lines[1].rfind("content/Config/Broken.json: not valid JSON", 0), 0u);
    EXPECT_EQ(lines[2], "content/UI/cut.svg: not a whole SVG: cut off: <g> is never closed");
    EXPECT_EQ(lines[3], "content/Config/Names.json: names[2]: sprite \"UI/none\" not found");
    EXPECT_EQ(lines[4], "content/Config/Names.json: names[3]: no sprite given");
    // The set is in name order, not in the order of the checks. UI/none is absent because no file
    // was found for it.
    EXPECT_EQ(run.files(),
              (std::set<std::string>{"Config/Broken.json", "Config/Names.json", "UI/cut.svg"}));
}
