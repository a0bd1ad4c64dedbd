/*
 * Turns taps on the home screen's buttons into calls on the popup bridge, or into a scene change
 * for the paint button. Start wires the buttons that are set, and each tap looks the bridge up
 * afresh, so a bridge that appears or goes after Start is handled. A tap that finds no bridge does
 * nothing.
 */
#include "core/popups/MainButtonBridge.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/MainPopupBridge.h"
#include "runtime/Engine.h"
#include "ui/Button.h"

void MainButtonBridge::Start() {
    // The listeners hold this handle rather than a raw pointer, so a tap after this component is
    // gone finds it empty and is ignored.
    engine::Ref<MainButtonBridge> self(this);
    auto connect = [&](const engine::Ref<engine::Button>& button,
                       void (MainButtonBridge::*tapped)()) {
        // Buttons left unset are skipped; buttons assigned after Start get no listener.
        if (!button) return;
        button->onClick.AddListener([self, tapped] {
            if (self) (self.get()->*tapped)();
        });
    };
    connect(buttonWardrobe, &MainButtonBridge::OnWardrobeTapped);
    connect(buttonHalloween, &MainButtonBridge::OnHalloweenTapped);
    connect(buttonQuest, &MainButtonBridge::OnQuestTapped);
    connect(buttonGallery, &MainButtonBridge::OnGalleryTapped);
    connect(buttonDaily, &MainButtonBridge::OnDailyTapped);
    connect(buttonStore, &MainButtonBridge::OnStoreTapped);
    connect(buttonSpin, &MainButtonBridge::OnSpinTapped);
    connect(buttonFreeGift, &MainButtonBridge::OnFreeGiftTapped);
    connect(buttonPaint, &MainButtonBridge::OnPaintTapped);
}

MainPopupBridge* MainButtonBridge::Bridge() const {
    // The first one found wins: the assigned bridge, then the manager's, then the single instance,
    // which can still be null.
    if (MainPopupBridge* b = bridge.get()) return b;
    GameManagerData* manager = GameManagerData::Instance();
    if (manager && manager->mainPopupController) return manager->mainPopupController.get();
    return MainPopupBridge::Instance();
}

void MainButtonBridge::OnWardrobeTapped() {
    if (MainPopupBridge* b = Bridge()) b->DisplayWardrobe(false);
}

void MainButtonBridge::OnHalloweenTapped() {
    if (MainPopupBridge* b = Bridge()) b->DisplayWardrobe(true);
}

void MainButtonBridge::OnQuestTapped() {
    if (MainPopupBridge* b = Bridge()) b->ShowQuest();
}

void MainButtonBridge::OnGalleryTapped() {
    // Read at the tap, so the gallery reloads its records only when there is new image data at
    // that moment.
    if (MainPopupBridge* b = Bridge()) b->ShowGallery(UserData::hasNewImageData());
}

void MainButtonBridge::OnDailyTapped() {
    if (MainPopupBridge* b = Bridge()) b->ShowDaily();
}

void MainButtonBridge::OnStoreTapped() {
    if (MainPopupBridge* b = Bridge()) b->ShowStore();
}

void MainButtonBridge::OnSpinTapped() {
    if (MainPopupBridge* b = Bridge()) b->ShowSpin();
}

void MainButtonBridge::OnFreeGiftTapped() {
    if (MainPopupBridge* b = Bridge()) b->ShowFreeGift();
}

void MainButtonBridge::OnPaintTapped() {
    if (loadToScene) {
        loadToScene(GameScenes::MODEL_SCENE, PAINT_LOADING_SECONDS);
    } else if (GameManagerData* manager = GameManagerData::Instance()) {
        manager->LoadToScene(GameScenes::MODEL_SCENE, PAINT_LOADING_SECONDS);
    } else {
        // This last resort loads the scene directly, without the loading duration.
        engine::Scenes().LoadScene(GameScenes::MODEL_SCENE);
    }
}
