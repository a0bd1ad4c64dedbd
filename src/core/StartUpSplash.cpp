/*
 * Shows a still loading picture and text until the real loading screen is up or the start-up scene
 * is left. Build makes the objects and stores a reference to the loading screen; LateUpdate then
 * checks both conditions each frame and switches the splash off.
 */
#include "core/StartUpSplash.h"

#include "core/GameScenes.h"
#include "core/popups/PopupLayout.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using engine::RectTransform;

StartUpSplash* StartUpSplash::Build(engine::GameObject* canvas, engine::GameObject* loadingPopup) {
    RectTransform* root = RectTransform::Create(OBJECT_NAME, canvas);
    root->Stretch();
    // First under the canvas: every popup of the start-up scene opens over it.
    root->gameObject()->SetAsFirstSibling();
    auto* background = root->gameObject()->AddComponent<engine::Image>();
    background->sprite = "UI/bg_loading";
    // Neither the picture nor the text takes taps, so the splash blocks nothing.
    background->raycastTarget = false;

    RectTransform* label = RectTransform::Create("StartUpSplashText", root->gameObject());
    label->SetSizeDelta({600.0f, 80.0f});
    // Matches the label of the loading screen, so the change-over is not seen.
    label->SetAnchoredPosition({0.0f, -520.0f});
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->text = "Loading...";
    text->fontSize = 48;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = PopupLayout::TEXT_COLOR;
    text->raycastTarget = false;

    auto* splash = root->gameObject()->AddComponent<StartUpSplash>();
    splash->loadingPopup_ = engine::Ref<engine::GameObject>(loadingPopup);
    return splash;
}

// The canvas is drawn above every scene: the splash must not outlive the
// start-up scene's own screen.
void StartUpSplash::LateUpdate() {
    // A loading screen that is gone counts as not up; the scene check can still end the splash.
    engine::GameObject* popup = loadingPopup_.get();
    const bool barUp = popup && popup->activeInHierarchy();
    const bool leftStartUp =
        engine::Engine::Get().scenes().GetActiveScene().buildIndex() != GameScenes::START_SCENE;
    if (barUp || leftStartUp) gameObject()->SetActive(false);
}
