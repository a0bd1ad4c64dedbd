// The whole game installed through the binary's set-up, with the sandbox ad
// networks as the binary has them: every registered scene loads, every
// registered popup opens and every registered prefab builds, with no warning
// or error logged on the way.
#include "StartUpFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameRegistry.h"
#include "core/popups/AnimationPopup.h"
#include "home/GameSetup.h"
#include "runtime/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace {

class GameWalkTest : public StartUpFixture {
protected:
    void SetUp() override {
        ads = GameSetupOptions::Ads::Sandbox;
        ASSERT_TRUE(LaunchToHome());
        Advance(1.0f);
        log.Clear();
    }

    // Warnings and errors since the last call, one per line.
    std::string Complaints() {
        std::string text;
        for (const auto& line : log.lines()) {
            if (line.level != engine::LogLevel::Info) text += line.text + "\n";
        }
        log.Clear();
        return text;
    }

    engine::GameObject* Canvas() {
        engine::RectTransform* canvas = engine::RectTransform::Create("WalkCanvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        return canvas->gameObject();
    }

    const GameRegistry& registry() { return GameSetup::Registry(); }
};

}  // namespace

TEST_F(GameWalkTest, EverySceneHasABuilderAndLoads) {
    ASSERT_EQ(registry().ScenePaths().size(), GameScenes::ALL.size());
    for (const GameScenes::Scene& scene : GameScenes::ALL) {
        SCOPED_TRACE(scene.path);
        EXPECT_TRUE(registry().HasScene(scene.path));
        if (scene.buildIndex == GameScenes::START_SCENE)
            continue;  // it holds the run's kept objects
        engine().scenes().LoadScene(scene.buildIndex);
        Advance(0.5f);
        EXPECT_EQ(activeScene(), scene.buildIndex);
        EXPECT_EQ(engine().scenes().GetActiveScene().name(), scene.name);
        EXPECT_GT(engine().scenes().GetActiveScene().rootCount(), 0) << "the scene built nothing";
        EXPECT_EQ(Complaints(), "");
    }
}

TEST_F(GameWalkTest, EveryPopupOpensAndCloses) {
    ASSERT_FALSE(registry().PopupPaths().empty());
    for (const std::string& path : registry().PopupPaths()) {
        SCOPED_TRACE(path);
        engine::GameObject* root = engine::Resources::Instantiate(path, Canvas());
        ASSERT_NE(root, nullptr);
        if (auto* popup = root->GetComponentInChildren<AnimationPopup>(true)) {
            root->SetActive(true);
            popup->OnShow();
            Advance(1.0f);
            EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
            popup->OnHide();
            Advance(1.0f);
        }
        engine::Destroy(root->parent() ? root->parent() : root);
        Advance(0.1f);
        EXPECT_EQ(Complaints(), "");
    }
}

TEST_F(GameWalkTest, EveryPrefabBuildsUnderItsPath) {
    // The engine's prefab registry holds what the features registered: the
    // doll, the framework's popups and their placeholders among them.
    const std::vector<std::string> paths = engine::Resources::PrefabPaths();
    for (const char* expected : {"Prefabs/Doll", "Popups/PopupSavePhoto", "Popups/PopupStore",
                                 "Popups/tablet_PopupStore"}) {
        EXPECT_NE(std::find(paths.begin(), paths.end(), expected), paths.end()) << expected;
    }
    for (const std::string& path : registry().PrefabPaths())
        EXPECT_TRUE(engine::Resources::HasPrefab(path)) << path;
    for (const std::string& path : engine::Resources::PrefabPaths()) {
        SCOPED_TRACE(path);
        engine::GameObject* parent = Canvas();
        EXPECT_NE(engine::Resources::Instantiate(path, parent), nullptr);
        engine::Destroy(parent);
        Advance(0.1f);
        EXPECT_EQ(Complaints(), "");
    }
}
