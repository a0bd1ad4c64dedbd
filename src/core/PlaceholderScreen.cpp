/*
 * Puts together a plain screen from kit widgets. Build makes the canvas root, stretches one child
 * over it, gives that child the sky picture and two texts, and returns it. The caller then passes
 * the returned child to AddButton or AddHomeButton, so Build has to run first. AddHomeButton is
 * AddButton with a fixed place and a scene change as its click.
 */
#include "core/PlaceholderScreen.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

engine::RectTransform* PlaceholderScreen::Build(const std::string& canvasName,
                                                const std::string& screenName,
                                                const std::string& title,
                                                const std::string& description) {
    engine::RectTransform* canvas = engine::RectTransform::Create(canvasName);
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* screen = engine::RectTransform::Create(screenName, canvas->gameObject());
    screen->Stretch();
    UiImage::Add(screen, "UI/bg_sky");

    UiLabel::Add(screen, "TextTitle", title, UiPlace::At({0.0f, 560.0f}, {960.0f, 160.0f}),
                 {.fontSize = 84, .bold = true});
    UiLabel::Add(screen, "TextDescription", description,
                 UiPlace::At({0.0f, 300.0f}, {900.0f, 300.0f}), {.fontSize = 46});
    return screen;
}

engine::Button* PlaceholderScreen::AddButton(engine::RectTransform* screen, const std::string& name,
                                             const std::string& label, engine::Vec2 pos,
                                             std::function<void()> onClick) {
    // The callback is taken by value and moved on, so the button ends up with the caller's
    // captures without another copy.
    return UiButton::Add(screen, name, label, UiPlace::At(pos, BUTTON_SIZE), {.fontSize = 52},
                         std::move(onClick));
}

engine::Button* PlaceholderScreen::AddHomeButton(engine::RectTransform* screen) {
    return AddButton(screen, "HomeButton", "Home", {0.0f, -600.0f}, [] {
        // The manager is looked up at the tap, not when the button is built, so a tap while there
        // is no instance does nothing.
        if (GameManagerData* manager = GameManagerData::Instance())
            manager->LoadToScene(GameScenes::HOME_SCENE, 1.0f);
    });
}
