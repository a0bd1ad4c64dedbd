// AdHubFixture: a booted engine on an in-memory store, with the service hub
// and its ad wrapper over a FakeAdManager, so that a screen's rewarded videos
// and interstitials can be answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "services/FakeAdManager.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "services/FirebaseEventController.h"
#include "services/GameServiceController.h"
#include "services/NorvMobileAdImplement.h"
#include "storage/PlayerPrefs.h"

class AdHubFixture : public ::testing::Test {
protected:
    // The test runs in scene `sceneIndex` (some screens behave by scene).
    explicit AdHubFixture(int sceneIndex = 0) : engine(Options()) {
        engine.scenes().Register(sceneIndex, "test", [] {});
        engine.Boot(sceneIndex);
        EXPECT_TRUE(engine.clock().SetLocalIso("2026-03-05T09:00:00"));
        hub = engine::GameObject::Create("GameServiceController")
                  ->AddComponent<GameServiceController>();
        hub->firebaseEvent = std::make_unique<FirebaseEventController>();
        hub->adsController = std::make_unique<NorvMobileAdImplement>(ads, *hub->firebaseEvent);
    }
    ~AdHubFixture() override { hub->adsController.reset(); }

    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 77;
        return o;
    }
    // Ends the pending rewarded video, watched to the end or not.
    void EndVideo(bool earned) {
        auto reward = std::move(ads.pendingReward);
        ads.pendingReward = nullptr;
        ASSERT_TRUE(reward) << "no rewarded video was asked for";
        reward(earned);
    }

    FakeAdManager ads;
    engine::Engine engine;
    GameServiceController* hub = nullptr;
};
