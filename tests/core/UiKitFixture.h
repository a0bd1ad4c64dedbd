// A booted headless engine with a canvas, an in-memory profile and no
// screen hooks, for the UI kit's pieces.
#pragma once

#include <gtest/gtest.h>

#include "core/UserData.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"
#include "ui/Canvas.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/UiAutomation.h"

class UiKitTest : public ::testing::Test {
protected:
    UiKitTest() {
        engine.scenes().Register(0, "kit", [] {});
        engine.Boot(0);
        engine::PlayerPrefs::Install(&store);
        UserData::ClearHooks();
        canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
    }
    ~UiKitTest() override {
        UserData::ClearHooks();
        engine::PlayerPrefs::Install(nullptr);
    }

    void Layout() { engine::LayoutRebuilder::RebuildAll(engine); }

    engine::Engine engine;
    engine::MemoryStore store;
    engine::RectTransform* canvas = nullptr;
};
