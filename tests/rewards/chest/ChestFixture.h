// A booted headless engine with a canvas, an in-memory profile and the
// game-wide manager, with the chest's and the room's prefabs registered.
#pragma once

#include <gtest/gtest.h>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "resources/Resources.h"
#include "rewards/chest/ChestHooks.h"
#include "rewards/chest/PopupChest.h"
#include "rewards/chest/PopupChestPrefab.h"
#include "rewards/chestroom/PopupChestRoom.h"
#include "rewards/chestroom/PopupChestRoomPrefab.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

class ChestFixture : public ::testing::Test {
protected:
    ChestFixture() {
        engine.scenes().Register(0, "chest", [] {});
        engine.Boot(0);
        // PlayerPrefs is given the address of a member. The destructor has to take it back before
        // the members go, since store is destroyed ahead of engine.
        engine::PlayerPrefs::Install(&store);
        // The hooks are static and outlive a fixture, so they are cleared here and again in the
        // destructor to keep tests apart.
        UserData::ClearHooks();
        // A fixed seed gives the same random draws on each run.
        engine::Random::InitState(77u);
        engine::Resources::RegisterPrefab("Popups/PopupChest", &PopupChestPrefab::Build);
        engine::Resources::RegisterPrefab(PopupChest::chest_preview_path,
                                          &PopupChestPrefab::BuildPreview);
        engine::Resources::RegisterPrefab("Popups/PopupChestRoom", &PopupChestRoomPrefab::Build);
        manager = engine::GameObject::Create("GameManagerData")->AddComponent<GameManagerData>();
        canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        // The lambda captures this, so the connection is held in a member that goes away with the
        // fixture.
        returned = ChestHooks::Get().returnToMatch.Connect([this] { ++returns; });
    }
    ~ChestFixture() override {
        UserData::ClearHooks();
        engine::PlayerPrefs::Install(nullptr);
    }

    // The popup is activated before Begin, which receives the match result. As in OpenRoom, the
    // prefab's root must carry the component, and the popup is placed under the fixture's canvas.
    PopupChest* OpenChest(bool win) {
        engine::GameObject* root =
            engine::Resources::Instantiate("Popups/PopupChest", canvas->gameObject());
        root->SetActive(true);
        auto* chest = root->GetComponent<PopupChest>();
        chest->Begin(win);
        return chest;
    }
    PopupChestRoom* OpenRoom() {
        engine::GameObject* root =
            engine::Resources::Instantiate("Popups/PopupChestRoom", canvas->gameObject());
        root->SetActive(true);
        return root->GetComponent<PopupChestRoom>();
    }
    static bool Shown(const engine::Ref<engine::Button>& b);

    engine::Engine engine;
    engine::MemoryStore store;
    GameManagerData* manager = nullptr;
    engine::RectTransform* canvas = nullptr;
    int returns = 0;
    engine::ScopedConnection returned;
};

// Inline because the definition sits in a header that several sources may include. An empty ref
// counts as not shown, and so does a button with an inactive parent.
inline bool ChestFixture::Shown(const engine::Ref<engine::Button>& b) {
    return b && b->gameObject()->activeInHierarchy();
}
