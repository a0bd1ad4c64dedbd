/*
 * Builds the model picking screen and keeps the stored choice, the large doll and the button marks
 * in agreement. BuildScene creates the widgets and one button per default look; Start then selects
 * the stored model through OnItemTapped, the same path a tap takes. That filters out repeats and
 * bad indexes and hands over to LoadSkin, which stores the index and redraws. Saving therefore
 * only has to leave the scene.
 */
#include "dolls/models/ModelSelector.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/ui/kit/SortingLayers.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "dolls/DollCatalogue.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/ServiceCalls.h"
#include "dolls/premium/PremiumDollView.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "services/AdManager.h"
#include "storage/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"

namespace {

constexpr const char* DEFAULT_LOOKS = "Config/DefaultModelDecore";
// Slot of the skin id within a look. Looks come from authored data and may be shorter, so writes
// to this slot first check the size.
constexpr std::size_t SKIN = static_cast<std::size_t>(DollItemType::skin);

}  // namespace

void ModelSelector::BuildScene() {
    engine::RectTransform* canvas = engine::RectTransform::Create("ModelScene");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* screen =
        UiRect::Create("ModelScreen", canvas->gameObject(), UiPlace::Fill());
    UiImage::Add(screen, "UI/bg_sky", false);
    auto* selector = screen->gameObject()->AddComponent<ModelSelector>();
    selector->defaultModelDecore =
        engine::Resources::Load<DefaultModelDecoreScriptable>(DEFAULT_LOOKS);
    UiLabel::Add(screen, "TextTitle", "CHOOSE YOUR MODEL",
                 UiPlace::At({0.0f, -170.0f}, {960.0f, 120.0f}).Anchor({0.5f, 1.0f}),
                 {.fontSize = 72, .bold = true});
    UiImage::Add(UiRect::Create("Stage", screen, UiPlace::At({0.0f, 120.0f}, {700.0f, 900.0f})),
                 "Models/stage", false);
    selector->dollImage = PremiumDollView::Add(
        screen, "dollImage", UiPlace::At({0.0f, 140.0f}, {600.0f, 1000.0f}), {600.0f, 1000.0f});
    engine::RectTransform* row =
        UiRect::Create("listButtonItems", screen,
                       UiPlace::At({0.0f, 420.0f}, {1040.0f, 220.0f}).Anchor({0.5f, 0.0f}));
    // The button callbacks hold this checked reference, so a tap arriving after the selector is
    // gone does nothing.
    engine::Ref<ModelSelector> self(selector);
    // Zero when the default looks failed to load, so the loop, which dereferences them, does not
    // run.
    const int count = selector->modelCount();
    for (int m = 0; m < count; ++m) {
        // Centres the row on x 0 with a pitch of 205: five models land at -410, -205, 0, 205 and
        // 410, leaving 15 between buttons 190 wide.
        const float x = (static_cast<float>(m) - static_cast<float>(count - 1) / 2.0f) * 205.0f;
        engine::Button* button =
            UiButton::Add(row, std::to_string(m), "", UiPlace::At({x, 0.0f}, {190.0f, 190.0f}),
                          {.sprite = "Models/button"}, [self, m] {
                              if (self) self->OnItemTapped(m);
                          });
        engine::RectTransform* rt = &engine::RectTransform::Of(*button->gameObject());
        // Child 0 is the selected mark: a highlight behind the portrait and a
        // check over it. The check draws as a canvas of its own right after
        // the screen's (still clipped by the button), since the portrait
        // comes later among the button's children.
        engine::RectTransform* mark = UiRect::Create("SelectedMark", rt, UiPlace::Fill());
        UiImage::Add(mark, "Models/button_selected", false);
        engine::RectTransform* check = UiRect::Create(
            "Check", mark, UiPlace::At({-34.0f, -34.0f}, {56.0f, 56.0f}).Anchor({1.0f, 1.0f}));
        auto* checkLayer = check->gameObject()->AddComponent<engine::Canvas>();
        checkLayer->overrideSorting = true;
        checkLayer->sortingOrder = SortingLayers::SCREEN;
        UiImage::Add(check, "Models/selected_mark", false);
        // LoadSkin switches the mark through GetChild(0), so it has to stay the first child
        // whatever else the button holds.
        mark->gameObject()->SetSiblingIndex(0);
        // The button shows the model's head and shoulders only.
        rt->gameObject()->AddComponent<engine::RectMask>();
        // Hidden until Start selects a model and LoadSkin turns on the matching mark.
        mark->gameObject()->SetActive(false);
        // A copy, so putting this model's skin into the portrait leaves the loaded look as it was.
        // The skin id is the model index itself.
        std::vector<int> look =
            selector->defaultModelDecore->listDefaultModelDecore[static_cast<std::size_t>(m)]
                .listSelectedItems;
        if (look.size() > SKIN) look[SKIN] = m;
        DollImage* face = PremiumDollView::Add(
            rt, "Face", UiPlace::At({0.0f, -120.0f}, {180.0f, 180.0f}), {360.0f, 600.0f});
        PremiumDollView::Draw(*face, look);
        // Appended in model order: LoadSkin relies on position i here being model i.
        selector->listButtonItems.emplace_back(button);
    }
    UiButton::Add(screen, "ButtonSave", "Save",
                  UiPlace::At({0.0f, 200.0f}, {440.0f, 150.0f}).Anchor({0.5f, 0.0f}), {}, [self] {
                      if (self) self->OnSaveTapped();
                  });
}

int ModelSelector::modelCount() const {
    return defaultModelDecore ? static_cast<int>(defaultModelDecore->listDefaultModelDecore.size())
                              : 0;
}

void ModelSelector::Start() {
    if (engine::PlayerPrefs::GetInt(COLLAPSIBLE_KEY, 0) == 1) AdManager::Get().ShowBannerCollap();
    int stored = UserData::selectedModel();
    // A stored model this build does not have shows the first.
    if (stored < 0 || stored >= modelCount()) stored = 0;
    OnItemTapped(stored);
    ServiceCalls::Log("popup_select_model");
}

void ModelSelector::OnItemTapped(int index) {
    // lastIndex starts at -1, so the first selection from Start gets through, while tapping the
    // current model again neither redraws nor logs.
    if (index == lastIndex || index < 0 || index >= modelCount()) return;
    lastIndex = index;
    LoadSkin(index);
    ServiceCalls::Log("popup_select_model_change", "model_index", index);
}

void ModelSelector::LoadSkin(int index) {
    if (index < 0 || index >= modelCount()) return;
    // Stored on every selection, before drawing, so the choice holds even if the player leaves
    // without Save.
    UserData::selectedModel(index);
    DollImage* doll = dollImage.get();
    if (doll && doll->faceDecore) doll->faceDecore->ClearAllCache();
    // A reference, unlike the copy in BuildScene: the skin written below stays in the loaded look.
    auto& look = defaultModelDecore->listDefaultModelDecore[static_cast<std::size_t>(index)]
                     .listSelectedItems;
    if (look.size() > SKIN) look[SKIN] = index;
    if (doll) {
        // The doll's own item list gets the same skin, so it agrees with the look about to be
        // drawn.
        if (doll->listItemId && doll->listItemId->size() > SKIN) (*doll->listItemId)[SKIN] = index;
        PremiumDollView::Draw(*doll, look);
    }
    // Runs even without a doll. Each button that has a child is set on or off, which clears the
    // previous mark in the same pass.
    for (std::size_t i = 0; i < listButtonItems.size(); ++i) {
        engine::Button* button = listButtonItems[i].get();
        if (!button || button->gameObject()->childCount() == 0) continue;
        button->gameObject()->GetChild(0)->SetActive(static_cast<int>(i) == index);
    }
}

void ModelSelector::OnSaveTapped() {
    // The scene change waits for ShowInter to run this callback. It captures nothing, so it does
    // not depend on the selector still existing.
    ServiceCalls::ShowInter("Model_Close", [] {
        if (GameManagerData* manager = GameManagerData::Instance())
            manager->LoadToScene(GameScenes::HOME_SCENE, 1.0f);
        ServiceCalls::Log("popup_select_model_save");
    });
}
