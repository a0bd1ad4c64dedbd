// ScreenFixture: a booted headless engine with an in-memory profile, a
// canvas, the doll prefab and the real content, for the doll and reward
// screens built alone (no service hub: videos are granted by calling the
// reward step, coins go straight to the profile).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/UserData.h"
#include "dolls/DollPrefab.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture() {
        engine.scenes().Register(0, "screens", [] {});
        engine.Boot(0);
        engine::PlayerPrefs::Install(&store);
        UserData::ClearHooks();
        DollPrefab::Register();
        canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        SetDay("2026-03-05T09:00:00");
    }
    ~ScreenFixture() override {
        UserData::ClearHooks();
        engine::PlayerPrefs::Install(nullptr);
    }

    void SetDay(const std::string& iso) { EXPECT_TRUE(engine.clock().SetLocalIso(iso)); }

    engine::Engine engine;
    engine::MemoryStore store;
    engine::RectTransform* canvas = nullptr;
};
