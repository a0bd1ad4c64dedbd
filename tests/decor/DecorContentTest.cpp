// The decor content as shipped: the catalogue holds what the screens need,
// every file of content/Decor and content/Room is read by the decor check,
// and a damaged catalogue is reported by file and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "decor/DecorContentCheck.h"
#include "decor/DecoreItemConfigScriptable.h"
#include "decor/room/RoomDecorData.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"

namespace fs = std::filesystem;

TEST(DecorContentTest, TheShippedDecorContentPassesAndEveryFileIsCovered) {
    engine::Engine engine;
    engine::ContentCheckRun run;
    DecorContentCheck::Run(run);
    for (const auto& p : run.problems()) ADD_FAILURE() << p.Line();
    std::vector<std::string> uncovered;
    const fs::path& root = engine::Resources::ContentRoot();
    for (const char* folder : {"Decor", "Room"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.is_directory()) continue;
            std::string file = entry.path().lexically_relative(root).generic_string();
            if (!run.files().count(file)) uncovered.push_back(file);
        }
    }
    EXPECT_TRUE(uncovered.empty()) << ::testing::PrintToString(uncovered);

    auto catalogue = engine::Resources::Load<DecoreItemConfigScriptable>(
        DecoreItemConfigScriptable::RESOURCE_PATH);
    ASSERT_TRUE(catalogue);
    const int least[] = {10, 20, 6, 12, 12, 9};
    for (int c = 0; c < DecoreItemConfigScriptable::CATEGORY_COUNT; ++c) {
        EXPECT_GE(catalogue->Count(c), least[c]) << DecoreItemConfigScriptable::CategoryName(c);
    }
    auto room = engine::Resources::Load<RoomDecorConfig>(RoomDecorConfig::RESOURCE_PATH);
    ASSERT_TRUE(room);
    ASSERT_EQ(room->listParts.size(), 9u);
    for (const auto& part : room->listParts) EXPECT_GE(part.variants.size(), 3u) << part.partName;
}
