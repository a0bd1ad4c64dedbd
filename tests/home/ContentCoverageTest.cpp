// The whole game's content checks over the shipped content: they pass, and
// every file under content/ is looked at by some check.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/GameRegistry.h"
#include "dolls/ContentCheck.h"
#include "home/GameSetup.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"

namespace {

namespace fs = std::filesystem;

TEST(ContentCoverageTest, EveryContentFileIsCoveredAndPasses) {
    engine::Engine engine;
    engine::ContentCheckRun run;
    ContentCheck::Run(run);
    GameRegistry registry;
    GameSetup::RegisterFeatures(registry);
    registry.RunContentChecks(run);
    std::ostringstream problems;
    for (const auto& p : run.problems()) problems << "  " << p.Line() << "\n";
    EXPECT_TRUE(run.problems().empty()) << problems.str();

    // Notes for people (README.md) are not loaded.
    std::vector<std::string> uncovered;
    const fs::path& root = engine::Resources::ContentRoot();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_directory() || entry.path().extension() == ".md") continue;
        std::string file = entry.path().lexically_relative(root).generic_string();
        // The decor folders are covered by the decor tests' own walk
        // (tests/decor/DecorContentTest.cpp).
        if (file.rfind("Decor/", 0) == 0 || file.rfind("Room/", 0) == 0) continue;
        if (!run.files().count(file)) uncovered.push_back(file);
    }
    EXPECT_TRUE(uncovered.empty()) << uncovered.size() << " content files no check covers:\n  "
                                   << ::testing::PrintToString(uncovered);
}

}  // namespace
