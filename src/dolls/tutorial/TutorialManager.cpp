#include "dolls/tutorial/TutorialManager.h"

#include <climits>

#include "core/UserData.h"
#include "core/ui/kit/SortingLayers.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpScreen.h"
#include "dolls/dressup/ScrollListItemBase.h"
#include "dolls/makeup/MakeupTool.h"
#include "dolls/tutorial/TutorialHolder.h"
#include "dolls/tutorial/TutorialPanel.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace {

engine::Ref<TutorialManager>& Current() {
    static engine::Ref<TutorialManager> current;
    return current;
}

// The stored counter moved on by one; a tampered value at the top stays put.
void AddToProfile() {
    int value = UserData::currentTutorial();
    if (value < INT_MAX) UserData::currentTutorial(value + 1);
}

}  // namespace

TutorialManager* TutorialManager::Instance() {
    return Current().get();
}

bool TutorialManager::IsDue() {
    int value = UserData::currentTutorial();
    return value >= FIRST_PANEL && value <= LAST_PANEL;
}

TutorialManager* TutorialManager::Begin(DollSkinController& screen) {
    const int counter = UserData::currentTutorial();
    if (counter > LAST_PANEL) {
        AddToProfile();
        return nullptr;
    }
    // Entries other than the match's start button can arrive before the
    // first match (counter 0): there is no panel to show then.
    if (counter < FIRST_PANEL) return nullptr;
    ScrollListItemBase* tabs = screen.decoreController.get();
    if (!tabs || !tabs->HostsTutorial()) return nullptr;

    engine::GameObject* canvas = screen.gameObject()->parent();
    if (!canvas) canvas = screen.gameObject();
    // A canvas of its own, drawn over the whole scene whichever way the
    // screen's canvas renders (the match controls and the gift included)
    // and under the popups.
    engine::RectTransform* layer = engine::RectTransform::Create("TutorialManager");
    auto* own = layer->gameObject()->AddComponent<engine::Canvas>();
    own->sortingOrder = SortingLayers::TUTORIAL;
    auto* manager = layer->gameObject()->AddComponent<TutorialManager>();
    manager->currentTutorial = counter;
    Current() = engine::Ref<TutorialManager>(manager);

    engine::GameObject* holder =
        engine::Resources::Instantiate(TutorialHolder::PREFAB_PATH, layer->gameObject());
    if (TutorialHolder* set = holder ? holder->GetComponent<TutorialHolder>() : nullptr) {
        manager->tutorialHolder = engine::Ref<TutorialHolder>(set);
        // The panels' targets are the screen's, not the layer's.
        for (auto& panel : set->listTutorials)
            if (panel) panel->searchRoot = engine::Ref<engine::GameObject>(canvas);
        set->HideAll();
    } else {
        engine::Debug::LogWarning("Tutorial: no panels at " +
                                  std::string(TutorialHolder::PREFAB_PATH));
    }
    DressUpScreen::BuildTutorialHint(screen);
    return manager;
}

void TutorialManager::Open() {
    DollSkinController* screen = DollSkinController::Instance();
    if (currentTutorial >= MAKEUP_START && screen) {
        // The makeup panels need the makeup set: the switch button's own
        // action, which must not count as a step of its own here.
        engine::GameObject* canvas = screen->gameObject()->parent();
        engine::GameObject* button = canvas ? canvas->FindInChildren("buttonSwitch") : nullptr;
        auto* sw = button ? button->GetComponent<engine::Button>() : nullptr;
        opening_ = true;
        if (sw) sw->onClick.Invoke();
        opening_ = false;
    }
    if (currentTutorial == REWIND_FROM) {
        currentTutorial = MAKEUP_START;
        UserData::currentTutorial(MAKEUP_START);
    }
    ShowPanel();
}

void TutorialManager::NextTutorialStep() {
    if (opening_) return;
    AddToProfile();
    const int before = currentTutorial;
    ++currentTutorial;
    if (before >= LAST_PANEL) {
        DestroyTutorial();
        return;
    }
    ShowPanel();
}

void TutorialManager::DestroyTutorial() {
    // Whenever it ends (the last panel done, or the look submitted early)
    // the tutorial is over for good: the counter goes past the last panel,
    // so neither the panels nor the first match's sure win come back.
    AddToProfile();
    if (UserData::currentTutorial() <= LAST_PANEL) UserData::currentTutorial(LAST_PANEL + 1);
    if (Current().get() == this) Current() = nullptr;
    MakeupTool::tutorialRunning() = false;
    if (tutorialHolder) tutorialHolder->HideAll();
    engine::Destroy(gameObject());
}

void TutorialManager::OnDestroy() {
    if (Current().get() == this) Current() = nullptr;
    MakeupTool::tutorialRunning() = false;
}

int TutorialManager::ShowingPanel() const {
    return tutorialHolder ? tutorialHolder->ShowingIndex() : -1;
}

void TutorialManager::ShowPanel() {
    TutorialHolder* set = tutorialHolder.get();
    if (!set) return;
    const int index = currentTutorial - 1;
    if (!set->Show(index)) return;
    // A panel reached by reopening the screen may need a tab the screen
    // did not open by itself.
    TutorialPanel* panel = set->Panel(index);
    DollSkinController* screen = DollSkinController::Instance();
    ScrollListItemBase* tabs = screen ? screen->decoreController.get() : nullptr;
    if (panel && tabs && panel->tab >= 0 && tabs->lastDecoreIndex != panel->tab)
        tabs->UpdateDecoreTabClicked(panel->tab);
}
