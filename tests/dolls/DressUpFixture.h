// DressUpFixture: scene 1's dress-up screen built on a headless engine with
// the game manager, the service hub over a fake ad manager, and the real
// content (the party catalogue unless a test picks a topic). Tests set the
// store first, then Open() the screen, and drive it through its objects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "dolls/DollCatalogue.h"
#include "dolls/DollImage.h"
#include "dolls/SpriteIds.h"
#include "dolls/dressup/DollDecorePage.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpScreen.h"
#include "dolls/dressup/DressUpTabController.h"
#include "dolls/dressup/ItemButton.h"
#include "dolls/dressup/PopupUnlockItem.h"
#include "runtime/GameObject.h"
#include "support/AdHubFixture.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiAutomation.h"
#include "ui/UiRenderer.h"

class DressUpFixture : public AdHubFixture {
protected:
    DressUpFixture() : AdHubFixture(1) {
        manager = engine::GameObject::Create("GameManagerData")->AddComponent<GameManagerData>();
        // No interstitial on tab changes unless a test asks for one.
        engine::PlayerPrefs::SetInt("keyTotalGames", 0);
    }

    // Builds the screen and runs its first frames (start, the grid's snap).
    void Open() {
        canvas = engine::RectTransform::Create("CharacterScene");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        skin = DressUpScreen::Build(canvas->gameObject());
        tabs = dynamic_cast<DressUpTabController*>(skin->decoreController.get());
        engine.StepFrames(3);
    }

    DollConfigScriptable& Catalogue() { return *skin->characterImage->decoreConfig; }
    DollDecorePage& Page() { return *tabs->decorePage; }
    void Tab(int slot) {
        tabs->decoreBarButtons[static_cast<std::size_t>(slot)]
            ->gameObject()
            ->GetComponent<engine::Button>()
            ->Press();
        engine.StepFrames(3);
    }
    // The visible item cells in grid order (the none cell first when shown).
    std::vector<ItemButton*> Visible() {
        std::vector<ItemButton*> out;
        for (ItemButton* cell : Page().CellsInOrder()) {
            if (cell->gameObject()->activeSelf()) out.push_back(cell);
        }
        return out;
    }
    ItemButton* Cell(int slot, int item) {
        for (ItemButton* cell : Visible()) {
            if (cell->decoreId == slot && cell->decoreItemIndex == item) return cell;
        }
        return nullptr;
    }
    // Taps a cell as a finger would, and lets the wear effect finish.
    void TapCell(ItemButton* cell) {
        ASSERT_NE(cell, nullptr);
        cell->gameObject()->GetComponent<engine::Button>()->Press();
        engine.Advance(1.0f);
    }
    bool IsLocked(int slot, int item) {
        const auto& locks = Catalogue().listAdLocks[static_cast<std::size_t>(slot)].listLockAd;
        return item < static_cast<int>(locks.size()) && locks[static_cast<std::size_t>(item)];
    }
    // The first item of a slot whose lock flag is as asked.
    int FindItem(int slot, bool locked, int after = 0) {
        const auto& icons = Catalogue().listDecoreIcons[static_cast<std::size_t>(slot)].sprites;
        for (int i = after; i < static_cast<int>(icons.size()); ++i) {
            if (IsLocked(slot, i) == locked) return i;
        }
        return -1;
    }
    int IconId(int slot, int item) {
        return SpriteIds::IdOf(Catalogue()
                                   .listDecoreIcons[static_cast<std::size_t>(slot)]
                                   .sprites[static_cast<std::size_t>(item)]);
    }
    std::string UnlockKey(int slot, int item) {
        return "keyCharacterItemUnlock" + std::to_string(IconId(slot, item));
    }
    int Worn(int slot) { return skin->Selected(slot); }
    bool Interactable(int slot) {
        return tabs->decoreBarButtons[static_cast<std::size_t>(slot)]
            ->gameObject()
            ->GetComponent<engine::Button>()
            ->interactable();
    }
    bool LockMark(int slot) {
        return tabs->decoreBarButtons[static_cast<std::size_t>(slot)]
            ->gameObject()
            ->GetChild(1)
            ->activeSelf();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    GameManagerData* manager = nullptr;
    engine::RectTransform* canvas = nullptr;
    DollSkinController* skin = nullptr;
    DressUpTabController* tabs = nullptr;
};
