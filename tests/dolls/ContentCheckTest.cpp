/*
 * Writes a small broken content tree to a temporary folder, points the content root at it and runs
 * the content check, expecting a report for each planted fault. The fixture's constructor saves
 * the earlier root and its destructor puts it back, so the tree is in force for one test. Reports
 * are matched by fragments of the file name and the fault text, which leaves their order and exact
 * wording open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dolls/ContentCheck.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"

namespace {

namespace fs = std::filesystem;

// A tiny content tree with one topic whose catalogue has faults of each kind.
class ContentCheckTest : public ::testing::Test {
protected:
    ContentCheckTest() {
        root = fs::temp_directory_path() / ("ds-content-" + std::to_string(::getpid()));
        fs::create_directories(root / "Config");
        fs::create_directories(root / "ListSpriteTopics");
        fs::create_directories(root / "Art");
        std::ofstream(root / "Art/a.svg") << "<svg/>";
        std::ofstream(root / "Config/FashionEventConfig.json")
            << R"({"listFashionEvents":[{"eventName":"Party","eventBannerSprite":"Art/a","eventBackgroundPaths":["Config/Bg"]}]})";
        std::ofstream(root / "Config/Bg.json") << R"({"sprite":"Art/missing"})";
        // Seventeen sprite lists and seventeen lock lists fill those two parts, while
        // listDecoreIcons stays empty; that gap is what should bring up the "one list per slot"
        // report.
        std::string lists = "[";
        for (int s = 0; s < 17; ++s)
            lists += std::string(s ? "," : "") + R"({"sprites":["Art/a"]})";
        lists += "]";
        std::string locks = "[";
        for (int s = 0; s < 17; ++s)
            locks += std::string(s ? "," : "") + R"({"listLockAd":[false]})";
        locks += "]";
        std::ofstream(root / "ListSpriteTopics/DecoreConfigParty.json")
            << R"({"listDecoreSprites":)" << lists << R"(,"listDecoreIcons":[],"listAdLocks":)"
            << locks << "}";
        std::ofstream(root / "Config/SpriteIds.json")
            << R"({"sprites":[{"path":"Art/a","id":4},{"path":"Art/b","id":4}]})";
        previous = engine::Resources::ContentRoot();
        engine::Resources::SetContentRoot(root);
    }
    ~ContentCheckTest() override {
        // The root goes back before the folder is deleted and while engine still exists, since
        // members are destroyed after this body.
        engine::Resources::SetContentRoot(previous);
        fs::remove_all(root);
    }
    bool Reports(const std::vector<ContentProblem>& problems, const std::string& file,
                 const std::string& text) {
        for (const auto& p : problems) {
            // Field and message are joined with a space, so a text may match in either one or
            // across both.
            if (p.file.find(file) != std::string::npos &&
                (p.field + " " + p.message).find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    fs::path root, previous;
    engine::Engine engine;
};

}  // namespace

TEST_F(ContentCheckTest, NamesTheFileAndFieldOfEachFault) {
    auto problems = ContentCheck::Run();
    EXPECT_TRUE(Reports(problems, "FashionEventConfig", "needs the nine topics"));
    EXPECT_TRUE(Reports(problems, "Config/Bg", "Art/missing"));
    EXPECT_TRUE(Reports(problems, "DecoreConfigParty", "one list per slot"));
    EXPECT_TRUE(Reports(problems, "DecoreConfigTutorial.json", "missing"));
    EXPECT_TRUE(Reports(problems, "SpriteIds", "id 4 is used twice"));
    EXPECT_TRUE(Reports(problems, "FaceDecore", "missing"));
}
