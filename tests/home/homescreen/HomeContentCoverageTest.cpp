// The home folder's content check passes on the shipped content and covers
// every file of its folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "dolls/ContentCheck.h"
#include "home/homescreen/HomeContentCheck.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"

// Fails on a problem found by either content check, and also on a content file that neither has
// looked at, so a new file needs a check that covers it.
TEST(HomeContentCoverageTest, ShippedContentPassesAndEveryFileIsCovered) {
    engine::Engine engine;
    // Both checks write into the same run, so its problems and its list of files are the union of
    // the two.
    engine::ContentCheckRun run;
    ContentCheck::Run(run);
    HomeContentCheck::Run(run);
    EXPECT_TRUE(run.problems().empty()) << run.problems().size() << " problems, first: "
                                        << (run.problems().empty() ? "" : run.problems()[0].message);
    std::vector<std::string> uncovered;
    const std::filesystem::path& root = engine::Resources::ContentRoot();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_directory() || entry.path().extension() == ".md") continue;
        // Paths are made relative to the content root with forward slashes, so that they compare
        // equal to the run's file names on any platform.
        std::string file = entry.path().lexically_relative(root).generic_string();
        if (!run.files().count(file)) uncovered.push_back(file);
    }
    EXPECT_TRUE(uncovered.empty()) << ::testing::PrintToString(uncovered);
}
