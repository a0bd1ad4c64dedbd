// MainButtonBridge: the home screen's buttons that open the game-wide popups
// (wardrobe, halloween wardrobe, tasks, gallery, sign-in, store, spin, free
// gift) or go to the paint pages. The home screen sets the buttons; each tap
// goes to MainPopupBridge.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
}

class MainPopupBridge;

class MainButtonBridge : public engine::Component {
public:
    // How long the loading bar runs before the paint pages.
    static constexpr float PAINT_LOADING_SECONDS = 1.0f;

    engine::Ref<engine::Button> buttonWardrobe;
    engine::Ref<engine::Button> buttonHalloween;
    engine::Ref<engine::Button> buttonQuest;
    engine::Ref<engine::Button> buttonGallery;
    engine::Ref<engine::Button> buttonDaily;
    engine::Ref<engine::Button> buttonStore;
    engine::Ref<engine::Button> buttonSpin;
    engine::Ref<engine::Button> buttonFreeGift;
    engine::Ref<engine::Button> buttonPaint;

    // Unset: GameManagerData's mainPopupController, else the bridge instance.
    engine::Ref<MainPopupBridge> bridge;
    // Scene change behind the loading bar. Unset: GameManagerData's
    // LoadToScene, or a plain scene load when there is no manager.
    std::function<void(int sceneId, float duration)> loadToScene;

    // Connects the buttons set above.
    void Start() override;

    void OnWardrobeTapped();
    void OnHalloweenTapped();
    void OnQuestTapped();
    void OnGalleryTapped();
    void OnDailyTapped();
    void OnStoreTapped();
    void OnSpinTapped();
    void OnFreeGiftTapped();
    void OnPaintTapped();

private:
    MainPopupBridge* Bridge() const;
};
