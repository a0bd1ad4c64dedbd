// The content check over the shipped content: every single damage a hand or a
// disk can do is reported with the file and the fault, the undamaged content
// passes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "dolls/ContentCheck.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"

namespace {

namespace fs = std::filesystem;

enum class Damage { Delete, Garbage, Truncate, OpenBrace };

// One row of the table at the end: what to break, how, and which report must follow. file and
// reported can differ, because a deleted picture is reported against the JSON that refers to it:
// removing UI/star.svg must give a fault in UI/UiKit.json.
struct DamageCase {
    const char* name;
    const char* file;  // content-relative; a folder for Delete removes it whole
    Damage damage;
    const char* reported;  // the file the report must name
    const char* fault;
};

// GoogleTest prints parameters through this operator, so a failing case shows its name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const DamageCase& c) {
    return out << c.name;
}

// A copy of the shipped content made of links to its files, so a damage is
// a link replaced by a file of its own and the copy costs next to nothing.
class ContentCopy {
public:
    ContentCopy() {
        // Process id and serial together keep the folder apart from those of other running
        // processes and of earlier copies in this one.
        static int serial = 0;
        // Must be absolute: the link targets below are built from it, and a relative target would
        // be resolved from the folder holding the link, not from the working directory.
        source_ = fs::absolute(engine::Resources::ContentRoot());
        root_ = fs::temp_directory_path() /
                ("ds-content-copy-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        for (const auto& entry : fs::recursive_directory_iterator(source_)) {
            fs::path copy = root_ / entry.path().lexically_relative(source_);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                // The iterator does not yield source_ itself, so a file directly under it may come
                // before anything has created root_.
                fs::create_directories(copy.parent_path());
                fs::create_symlink(entry.path(), copy);
            }
        }
        // Switched last, so the root does not point at a half-built tree.
        engine::Resources::SetContentRoot(root_);
    }
    ~ContentCopy() {
        engine::Resources::SetContentRoot(source_);
        // With the error_code overload a filesystem error during clean-up does not throw out of
        // the destructor, which would end the program.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Two owners of one folder would each delete it and reset the root, hence no copies.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    void Apply(const DamageCase& c) {
        fs::path path = root_ / c.file;
        std::string original;
        // is_regular_file follows links, so the shipped bytes are read here, before the link goes;
        // for a folder or a missing path original stays empty.
        if (fs::is_regular_file(path)) {
            std::ifstream in(path, std::ios::binary);
            original.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Removal has to come before any write: opening the path for writing while it is still a
        // link would empty the shipped file behind it.
        fs::remove_all(path);  // a link, or a folder of links: the shipped files stay
        switch (c.damage) {
            case Damage::Delete:
                return;
            case Damage::Garbage:
                // The length 20 is given because the text holds a zero byte, where a plain C
                // string would end: 2 + 9 + 3 + 6 bytes.
                Write(path, std::string("\x13\x37 garbage \x00\xff\x10 bytes", 20));
                return;
            case Damage::Truncate:
                // Integer division, so 101 bytes become the first 50.
                Write(path, original.substr(0, original.size() / 2));
                return;
            case Damage::OpenBrace:
                // An object that is opened and not closed cannot be parsed as JSON.
                Write(path, "{");
                return;
        }
    }

private:
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    fs::path source_, root_;
};

std::string Lines(const std::vector<ContentProblem>& problems) {
    std::ostringstream out;
    for (const auto& p : problems) out << "  " << p.Line() << "\n";
    return out.str();
}

class ContentDamageTest : public ::testing::TestWithParam<DamageCase> {};

}  // namespace

// Whether every content file is covered is asked of the whole game's checks
// (tests/home/ContentCoverageTest.cpp): higher folders own content too.
TEST(ContentCheckShippedTest, TheShippedContentPasses) {
    engine::Engine engine;
    // Declared after engine, so it is destroyed first and the root is restored while the engine
    // still lives.
    ContentCopy copy;
    engine::ContentCheckRun run;
    ContentCheck::Run(run);
    EXPECT_TRUE(run.problems().empty()) << Lines(run.problems());
}

TEST_P(ContentDamageTest, IsReportedWithTheFileAndTheFault) {
    const DamageCase& c = GetParam();
    engine::Engine engine;
    ContentCopy copy;
    copy.Apply(c);
    auto problems = ContentCheck::Run();
    bool found = false;
    for (const auto& p : problems) {
        // The file must match exactly, while the fault may be any part of the line. Other reports
        // are allowed: deleting the Settings folder can bring up several files, and its row asks
        // for Settings/AdsSandbox.json alone.
        found = found || (p.file == std::string("content/") + c.reported &&
                          p.Line().find(c.fault) != std::string::npos);
    }
    EXPECT_TRUE(found) << "no \"" << c.fault << "\" for content/" << c.reported << " among:\n"
                       << Lines(problems);
}

// The lambda at the end turns the row's name into the test's name, so names must be unique and
// made of letters, digits or underscores. A new row needs a path that exists in the shipped
// content, or Delete changes nothing and Truncate writes an empty file.
INSTANTIATE_TEST_SUITE_P(
    SingleDamages, ContentDamageTest,
    ::testing::Values(
        DamageCase{"DeletedSound", "Audio/click.wav", Damage::Delete, "Audio/click.wav", "missing"},
        DamageCase{"GarbageSound", "Audio/coin.wav", Damage::Garbage, "Audio/coin.wav",
                   "cannot be decoded"},
        DamageCase{"TruncatedSound", "Audio/music_home.wav", Damage::Truncate,
                   "Audio/music_home.wav", "cannot be decoded"},
        DamageCase{"TruncatedDollSvg", "Dolls/dress/dress_bikini_01.svg", Damage::Truncate,
                   "Dolls/dress/dress_bikini_01.svg", "not a whole SVG"},
        DamageCase{"GarbageIconSvg", "Dolls/dress/icons/dress_bikini_01.svg", Damage::Garbage,
                   "Dolls/dress/icons/dress_bikini_01.svg", "not a whole SVG"},
        DamageCase{"TruncatedUiSvg", "UI/bg_loading.svg", Damage::Truncate, "UI/bg_loading.svg",
                   "not a whole SVG"},
        DamageCase{"DeletedUiPicture", "UI/star.svg", Damage::Delete, "UI/UiKit.json",
                   "\"UI/star\" not found"},
        DamageCase{"DeletedAvatar", "Avatars/Icon/avatar_00.svg", Damage::Delete,
                   "Config/AvatarSpriteConfig.json", "\"Avatars/Icon/avatar_00\" not found"},
        DamageCase{"DeletedLoadingFigure", "Avatars/Loading/loading_00.svg", Damage::Delete,
                   "Settings/StartUpSettings.json", "\"Avatars/Loading/loading_00\" not found"},
        DamageCase{"BrokenDressTops", "Config/DressTops.json", Damage::OpenBrace,
                   "Config/DressTops.json", "not valid JSON"},
        DamageCase{"BrokenAdsSandbox", "Settings/AdsSandbox.json", Damage::OpenBrace,
                   "Settings/AdsSandbox.json", "not valid JSON"},
        DamageCase{"BrokenFirebaseSandbox", "Settings/FirebaseSandbox.json", Damage::OpenBrace,
                   "Settings/FirebaseSandbox.json", "not valid JSON"},
        DamageCase{"BrokenRemoteConfig", "Settings/RemoteConfig.json", Damage::OpenBrace,
                   "Settings/RemoteConfig.json", "not valid JSON"},
        DamageCase{"BrokenStartUpSettings", "Settings/StartUpSettings.json", Damage::OpenBrace,
                   "Settings/StartUpSettings.json", "not valid JSON"},
        DamageCase{"BrokenAdSettings", "AdSettingsData.json", Damage::OpenBrace,
                   "AdSettingsData.json", "not valid JSON"},
        DamageCase{"BrokenCommonSettings", "CommonSettingsData.json", Damage::OpenBrace,
                   "CommonSettingsData.json", "not valid JSON"},
        DamageCase{"BrokenModSettings", "ModSettingsData.json", Damage::OpenBrace,
                   "ModSettingsData.json", "not valid JSON"},
        DamageCase{"BrokenGameConfig", "GameConfig.json", Damage::OpenBrace, "GameConfig.json",
                   "not valid JSON"},
        DamageCase{"DeletedSettingsFolder", "Settings", Damage::Delete, "Settings/AdsSandbox.json",
                   "missing"},
        DamageCase{"BrokenSoundTable", "Audio/SoundTable.json", Damage::Truncate,
                   "Audio/SoundTable.json", "not valid JSON"},
        DamageCase{"BrokenCatalogue", "ListSpriteTopics/DecoreConfigParty.json", Damage::Garbage,
                   "ListSpriteTopics/DecoreConfigParty.json", "not valid JSON"},
        DamageCase{"DeletedTopicBackground", "Topics/Background/party_0.json", Damage::Delete,
                   "Topics/Background/party_0.json", "missing"}),
    [](const auto& info) { return std::string(info.param.name); });
