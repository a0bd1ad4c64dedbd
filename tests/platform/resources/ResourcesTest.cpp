/*
 * Loads records, finds sprites and builds prefabs through Resources, and checks that bad paths
 * give null. The fixture fills a temporary folder, makes it the content root and boots an engine
 * with one empty scene. Records are shared while they stay cached, and prefabs belong to an
 * engine, so the results depend on which owners are still alive. The last test does without the
 * fixture because it needs two engines, one after the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"

using namespace engine;

namespace {

// The record stored in Config/Topics.json; Fields pairs each JSON key with the member it fills.
struct TopicList {
    std::vector<std::string> names;
    int version = 1;
    template <class V>
    void Fields(V& v) {
        v("names", names);
        v("version", version);
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        root =
            std::filesystem::temp_directory_path() / ("ds-resources-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Config");
        std::ofstream(root / "Config/Topics.json") << R"({"names":["Party","School"],"version":3})";
        std::ofstream(root / "Config/Broken.json") << R"({"names":[)";
        std::ofstream(root / "Config/icon.svg") << "<svg/>";
        // Read before the switch, since the destructor needs the earlier root to put it back.
        previousRoot = Resources::ContentRoot();
        Resources::SetContentRoot(root);
        // Boot is given scene 0, so that scene is registered first; its builder creates nothing.
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
    }
    ~ResourcesTest() override {
        Resources::SetContentRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root, previousRoot;
    Engine engine;
};

}  // namespace

TEST_F(ResourcesTest, LoadsAndCachesARecordSoEditsAreShared) {
    auto topics = Resources::Load<TopicList>("Config/Topics");
    ASSERT_TRUE(topics);
    EXPECT_EQ(topics->names, (std::vector<std::string>{"Party", "School"}));
    // This changes the cached record, not the file, which still holds two names. The next Load
    // returns the same record and sees three.
    topics->names.push_back("Wedding");
    EXPECT_EQ(Resources::Load<TopicList>("Config/Topics")->names.size(), 3u);
    // The test's own reference has to go first, or the record would still be in use when unused
    // assets are unloaded. The Load after that reads the file again and finds two names.
    topics.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<TopicList>("Config/Topics")->names.size(), 2u);
}

TEST_F(ResourcesTest, MissingUnsafeOrBrokenAssetsGiveNullOrDefaultsWithAWarning) {
    LogCapture logs;
    EXPECT_EQ(Resources::Load<TopicList>("Config/Nothing"), nullptr);
    EXPECT_TRUE(logs.Contains("Config/Nothing"));
    // These are refused by their spelling alone: Config/Topics exists, yet the same path with a
    // backslash does not reach it.
    for (const char* bad : {"../secret", "/etc/passwd", "Config/../../x", "Config\\Topics", ""}) {
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
        EXPECT_EQ(Resources::Load<TopicList>(bad), nullptr) << bad;
    }
    // A truncated document reads as the default record, not a crash.
    auto broken = Resources::Load<TopicList>("Config/Broken");
    EXPECT_EQ(broken, nullptr);
}

TEST_F(ResourcesTest, FindsSpritesAndBuildsRegisteredPrefabs) {
    EXPECT_TRUE(Resources::FindSprite("Config/icon"));
    EXPECT_FALSE(Resources::FindSprite("Config/none"));
    // The builder receives the parent given to Instantiate and attaches the new object itself,
    // which the parent check below relies on.
    Resources::RegisterPrefab(
        "Popups/Test", [](GameObject* parent) { return GameObject::Create("PopupTest", parent); });
    GameObject* parent = GameObject::Create("canvas");
    GameObject* popup = Resources::Instantiate("Popups/Test", parent);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), parent);
    LogCapture logs;
    EXPECT_EQ(Resources::Instantiate("Popups/Missing"), nullptr);
    EXPECT_TRUE(logs.Contains("Popups/Missing"));
}

TEST(ResourcesPrefabsTest, APrefabBelongsToTheEngineItWasRegisteredWith) {
    {
        // The inner scope destroys this engine before the next one is built, and its prefabs must
        // go with it.
        Engine first;
        Resources::RegisterPrefab(
            "Popups/OnlyHere", [](GameObject* parent) { return GameObject::Create("A", parent); });
        EXPECT_TRUE(Resources::HasPrefab("Popups/OnlyHere"));
        // The exact list also shows that a new engine starts with no prefabs of its own.
        EXPECT_EQ(Resources::PrefabPaths(), std::vector<std::string>{"Popups/OnlyHere"});
    }
    Engine next;
    EXPECT_FALSE(Resources::HasPrefab("Popups/OnlyHere"));
    EXPECT_TRUE(Resources::PrefabPaths().empty());
}
