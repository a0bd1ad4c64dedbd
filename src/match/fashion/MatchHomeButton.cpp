/*
 * Gives the placeholder home screen two buttons, each tied to an inactive popup holder placed on
 * the canvas. AddTo backs out without changes when the canvas or the screen is missing or a play
 * button already exists.
 */
#include "match/fashion/MatchHomeButton.h"

#include "core/PlaceholderScreen.h"
#include "core/popups/CachePopup.h"
#include "core/popups/MainPopupBridge.h"
#include "match/fashion/PopupStart.h"
#include "match/fashion/PopupTopicSelector.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace {

CachePopup* Holder(engine::GameObject* canvas, const char* popupName) {
    engine::RectTransform* rt =
        engine::RectTransform::Create(std::string("Cache") + popupName, canvas);
    rt->Stretch();
    // Switched off before the component is added, so popupFileName is filled in while the holder
    // is inactive.
    rt->gameObject()->SetActive(false);
    auto* holder = rt->gameObject()->AddComponent<CachePopup>();
    holder->popupFileName = popupName;
    return holder;
}

}  // namespace

void MatchHomeButton::AddTo(engine::Scene& scene) {
    engine::GameObject* canvas = scene.FindRoot("HomeScene");
    engine::GameObject* screen = canvas ? canvas->Find("HomeScreen") : nullptr;
    // The real home screen has a play button of its own.
    if (!screen || screen->Find("ButtonPlay") || screen->FindInChildren("ButtonPlay")) return;
    auto* rt = screen->GetComponent<engine::RectTransform>();
    // Tested before the holders are made, so an early return leaves no stray objects on the
    // canvas.
    if (!rt) return;
    // The handlers keep a Ref and test it on each tap, so a tap with an empty one does nothing.
    engine::Ref<CachePopup> start(Holder(canvas, PopupStart::PREFAB_NAME));
    engine::Ref<CachePopup> topics(Holder(canvas, PopupTopicSelector::PREFAB_NAME));
    PlaceholderScreen::AddButton(rt, "ButtonPlay", "Play", {0.0f, 420.0f}, [start] {
        if (start) MainPopupBridge::Open(start.get());
    });
    PlaceholderScreen::AddButton(rt, "ButtonTopics", "Topics", {0.0f, 260.0f}, [topics] {
        if (topics) MainPopupBridge::Open(topics.get());
    });
}
