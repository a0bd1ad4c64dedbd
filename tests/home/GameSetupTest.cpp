/*
 * Installs the game on a bare engine and checks what is left behind: an error text and no scenes
 * for a bad option, or the scenes, the ad manager and the driver commands when all is well.
 * Install reports through its returned string, where empty means success. With boot turned off,
 * the start scene becomes active only after the separate Boot call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "automation/Driver.h"
#include "core/GameScenes.h"
#include "home/GameSetup.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "services/FakeAdManager.h"

namespace {

TEST(GameSetupTest, ABadAdSandboxFileIsReportedAndNothingIsBooted) {
    engine::Engine engine;
    engine::LogCapture log;
    GameSetupOptions options;
    options.services.adsSandboxFile = "/nonexistent/ads-sandbox.json";
    std::string error = GameSetup::Install(engine, options);
    EXPECT_NE(error.find("/nonexistent/ads-sandbox.json"), std::string::npos) << error;
    EXPECT_EQ(engine.scenes().sceneCount(), 0);
}

TEST(GameSetupTest, InstallsTheFiveScenesTheFakesAndTheDriverCommands) {
    engine::Engine engine;
    engine::LogCapture log;
    engine::Driver driver(engine);
    FakeAdManager* fake = nullptr;
    int made = 0;
    GameSetupOptions options;
    options.ads = GameSetupOptions::Ads::NoNetwork;
    // The factory gives its object away, so a raw pointer is kept to recognise it behind
    // AdManager::Get(), and the counter shows that it ran exactly once.
    options.adManager = [&] {
        ++made;
        auto ads = std::make_unique<FakeAdManager>();
        fake = ads.get();
        return ads;
    };
    options.driver = &driver;
    // Booting is held back so that the installed state can be checked before Boot runs.
    options.boot = false;
    ASSERT_EQ(GameSetup::Install(engine, options), "");

    EXPECT_EQ(made, 1);
    EXPECT_EQ(&AdManager::Get(), fake);
    EXPECT_EQ(engine.scenes().sceneCount(), static_cast<int>(GameScenes::ALL.size()));
    for (const GameScenes::Scene& scene : GameScenes::ALL)
        EXPECT_TRUE(engine.scenes().HasScene(scene.buildIndex));
    // The engine's own, the UI's, and the services' sandboxes'.
    for (const char* command : {"advance", "tap", "tree", "screenshot", "remoteconfig", "events",
                                "ads.admob", "ads.applovin"}) {
        EXPECT_TRUE(driver.HasCommand(command)) << command;
    }
    EXPECT_FALSE(GameSetup::Registry().ContentCheckNames().empty());

    GameSetup::Boot(engine);
    EXPECT_EQ(engine.scenes().GetActiveScene().buildIndex(), GameScenes::START_SCENE);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
