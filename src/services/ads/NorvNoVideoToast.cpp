/*
 * Plays the notice as a chain of tweens that starts over on each enable. OnEnable first resets
 * colours and position, then starts the fade-in and a delayed drift; the drift's start launches
 * the fade-out and its end disables the object. Build makes the object switched off, so nothing
 * plays until a screen enables it.
 */
#include "services/ads/NorvNoVideoToast.h"

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPalette.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/GameObject.h"
#include "tween/TweenManager.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiTween.h"

void NorvNoVideoToast::OnEnable() {
    engine::RectTransform& rect = engine::RectTransform::Of(*gameObject());
    engine::TweenManager& tweens = engine::TweenManager::Get();
    // A toast enabled again in mid-run would otherwise still be moved by the old drift, whose
    // completion would switch it off too early.
    tweens.KillTweensOf(&rect);
    if (background) tweens.KillTweensOf(background.get());
    if (text) tweens.KillTweensOf(text.get());

    if (background) background->color = {0.0f, 0.0f, 0.0f, 0.0f};
    if (text) text->color = {1.0f, 1.0f, 1.0f, 0.0f};
    rect.SetAnchoredPosition({0.0f, 200.0f});
    if (background) engine::DOFade(*background, 0.8f, 0.5f).SetEase(engine::Ease::Linear);
    if (text) engine::DOFade(*text, 1.0f, 0.5f).SetEase(engine::Ease::Linear);

    // The callbacks run up to three seconds later, so they hold references they can test rather
    // than `this`.
    engine::Ref<engine::Image> bg = background;
    engine::Ref<engine::Text> label = text;
    engine::Ref<engine::GameObject> self(gameObject());
    // The drift waits 1 s and lasts 2 s, so the toast disables itself 3 s after it was enabled.
    // The fade-in ends at 0.5 s, which leaves half a second at full strength. Starting the
    // fade-out in OnStart keeps it from competing with the fade-in.
    engine::DOAnchorPosY(rect, 600.0f, 2.0f)
        .SetEase(engine::Ease::Linear)
        .SetDelay(1.0f)
        .OnStart([bg, label] {
            if (bg) engine::DOFade(*bg, 0.0f, 2.0f).SetEase(engine::Ease::Linear);
            if (label) engine::DOFade(*label, 0.0f, 2.0f).SetEase(engine::Ease::Linear);
        })
        .OnComplete([self] {
            if (self) self->SetActive(false);
        });
}

NorvNoVideoToast* NorvNoVideoToast::Build(engine::GameObject* parent) {
    engine::RectTransform* root =
        UiRect::Create("NorvNoVideoToast", parent, UiPlace::At({}, {700.0f, 110.0f}));
    engine::Image* image = UiImage::Add(root, "", false);
    engine::Text* text =
        UiLabel::Fill(root, "TextNoVideo", "No video available, please try again later",
                      {.fontSize = 40, .color = UiPalette::WHITE});
    // Off before the component is added, so that OnEnable does not run before both references are
    // set.
    root->gameObject()->SetActive(false);
    auto* toast = root->gameObject()->AddComponent<NorvNoVideoToast>();
    toast->background = engine::Ref<engine::Image>(image);
    toast->text = engine::Ref<engine::Text>(text);
    return toast;
}
