/*
 * Checks how a registry of scenes, popups and prefabs settles repeated registrations of one path
 * and hands the survivors to the engine. Scene builders are looked up and run straight from the
 * registry, while popups and prefabs are instantiated through the engine's resources after
 * InstallPrefabsAndSteps. Content checks are run by the registry itself and gather their problems
 * in one list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameRegistry.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"

namespace {

using Priority = GameRegistry::Priority;

// Which of two registrations of one path a feature's screen ends up with.
TEST(GameRegistryTest, AFallbackGivesWayToARegularRegistrationInEitherOrder) {
    struct Case {
        Priority first, second;
        std::string winner;
    };
    const std::vector<Case> cases = {
        {Priority::Fallback, Priority::Regular, "second"},
        {Priority::Regular, Priority::Fallback, "first"},
        {Priority::Regular, Priority::Regular, "second"},
        {Priority::Fallback, Priority::Fallback, "second"},
    };
    for (const Case& c : cases) {
        // A fresh registry for each case keeps an earlier registration of the same path from
        // deciding the winner.
        GameRegistry registry;
        std::string built;
        registry.AddScene(
            "Scenes/x", [&] { built = "first"; }, c.first);
        registry.AddScene(
            "Scenes/x", [&] { built = "second"; }, c.second);
        // FindScene returns a callable, and running it makes the surviving builder write its own
        // label. Fallback then Regular leaves "second", while Regular then Fallback leaves
        // "first".
        registry.FindScene("Scenes/x")();
        EXPECT_EQ(built, c.winner)
            << static_cast<int>(c.first) << "," << static_cast<int>(c.second);
        // One regular registration, before or after, is enough to stop the path counting as a
        // fallback.
        EXPECT_EQ(registry.IsFallback("Scenes/x"),
                  c.first == Priority::Fallback && c.second == Priority::Fallback);
    }
    GameRegistry empty;
    // An unknown path gives an empty callable, so a caller has to test the result before running
    // it.
    EXPECT_FALSE(empty.FindScene("Scenes/none"));
}

TEST(GameRegistryTest, PopupsAndPrefabsGoIntoTheEngineAndTheTabletNameUsesThePhoneLayout) {
    engine::Engine engine;
    GameRegistry registry;
    // The created object carries the builder's label as its name, which shows at the end whose
    // builder won each path.
    auto named = [](const char* name) {
        return
            [name](engine::GameObject* parent) { return engine::GameObject::Create(name, parent); };
    };
    registry.AddPopup("PopupA", named("placeholder"), Priority::Fallback);
    registry.AddPopup("PopupA", named("real"));
    registry.AddPopup("PopupB", named("phoneB"));
    // Given by its full path, this layout takes the tablet path that AddPopup otherwise fills with
    // the phone builder, as it does for PopupA.
    registry.AddPrefab("Popups/tablet_PopupB", named("tabletB"));
    registry.AddPopup("PopupB", named("phoneB2"));  // the tablet layout stays
    registry.AddPrefab("Prefabs/Thing", named("thing"));
    int steps = 0;
    registry.AddInstallStep([&](engine::Engine& e) {
        EXPECT_EQ(&e, &engine);
        EXPECT_TRUE(engine::Resources::HasPrefab("Prefabs/Thing"))
            << "prefabs come before the steps";
        ++steps;
    });
    registry.InstallPrefabsAndSteps(engine);

    EXPECT_EQ(steps, 1);
    // Each popup name yields a phone path and a tablet path, in order of first registration.
    // Registering a name again adds no second entry, and a plain prefab is not listed.
    EXPECT_EQ(registry.PopupPaths(),
              (std::vector<std::string>{"Popups/PopupA", "Popups/tablet_PopupA", "Popups/PopupB",
                                        "Popups/tablet_PopupB"}));
    for (auto [path, name] :
         {std::pair{"Popups/PopupA", "real"}, std::pair{"Popups/tablet_PopupA", "real"},
          std::pair{"Popups/PopupB", "phoneB2"}, std::pair{"Popups/tablet_PopupB", "tabletB"},
          std::pair{"Prefabs/Thing", "thing"}}) {
        engine::GameObject* built = engine::Resources::Instantiate(path);
        ASSERT_NE(built, nullptr) << path;
        EXPECT_EQ(built->name(), name) << path;
    }
}

TEST(GameRegistryTest, ContentChecksReportInRegistrationOrder) {
    GameRegistry registry;
    registry.AddContentCheck("a", [](std::vector<ContentProblem>& out) {
        out.push_back({"content/a.json", "", "bad"});
    });
    // A check that finds nothing adds no problem but keeps its place among the names, so three
    // checks give two problems here.
    registry.AddContentCheck("b", [](std::vector<ContentProblem>&) {});
    registry.AddContentCheck("c", [](std::vector<ContentProblem>& out) {
        out.push_back({"content/c.json", "f", "x"});
    });
    auto problems = registry.RunContentChecks();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].file, "content/a.json");
    EXPECT_EQ(problems[1].field, "f");
    EXPECT_EQ(registry.ContentCheckNames(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
