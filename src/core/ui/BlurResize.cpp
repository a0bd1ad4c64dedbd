/*
 * Runs a backdrop's entrance in three stages. OnEnable clears the image's alpha and schedules
 * Resize 0.3 s later in unscaled time; Resize sizes and centres the object, scales the parent up
 * and waits for the end of the frame; Grow then tweens the parent to scale 1 and the alpha to 0.8.
 * OnDisable stops whatever stage is under way, and each callback also checks a Ref before touching
 * the component.
 */
#include "core/ui/BlurResize.h"

#include "core/ui/MainCanvas.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"
#include "ui/UiTween.h"

void BlurResize::OnEnable() {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->color.a = 0.0f;
    engine::Ref<BlurResize> self(this);
    engine::Engine::Get().scheduler().After(
        RESIZE_DELAY,
        [self] {
            if (self) self->Resize();
        },
        this, engine::TimeBase::Unscaled);
}

void BlurResize::OnDisable() {
    // Both scheduled calls name this component as owner, so one cancel covers the delayed Resize
    // and the end-of-frame Grow. The tweens are separate and have to be killed through their
    // handles.
    engine::Engine::Get().scheduler().CancelOwnedBy(this);
    scaleTween_.Kill();
    fadeTween_.Kill();
}

void BlurResize::Resize() {
    engine::UiScreen& screen = engine::UiScreen::Get();
    engine::Vec2 size = screen.canvasSize();
    engine::RectTransform& rt = engine::RectTransform::Of(*gameObject());
    // A canvas of 1080 by 1920 gives 2160 by 4140.
    rt.SetSizeDelta({2.0f * size.x, 2.0f * size.y + EXTRA_HEIGHT});
    // The canvas middle is the fallback when there is no main UI layer or it has no rect.
    engine::Vec2 centre = size * 0.5f;
    if (MainCanvas* main = MainCanvas::Current()) {
        if (auto* mainRect = main->gameObject()->GetComponent<engine::RectTransform>())
            centre = mainRect->CanvasCenter();
    }
    engine::Vec3 world = screen.CanvasToWorld(centre);
    transform().SetPosition({world.x, world.y, 0.0f});
    rt.SyncTransform();
    engine::GameObject* parent = gameObject()->parent();
    // With no parent the sequence ends here: Grow is not scheduled, and the alpha stays where
    // OnEnable put it.
    if (!parent) return;
    parent->transform().SetLocalScale({START_PARENT_SCALE, START_PARENT_SCALE, START_PARENT_SCALE});
    engine::Ref<BlurResize> self(this);
    // One frame at the large scale first, as the grow is meant to start from it.
    engine::Engine::Get().scheduler().EndOfFrame(
        [self] {
            if (self) self->Grow();
        },
        this);
}

void BlurResize::Grow() {
    if (engine::GameObject* parent = gameObject()->parent()) {
        scaleTween_ = engine::DOScale(parent->transform(), 1.0f, GROW_DURATION)
                          .SetEase(engine::Ease::Linear)
                          .SetUpdate(true);
    }
    if (auto* image = gameObject()->GetComponent<engine::Image>()) {
        fadeTween_ = engine::DOFade(*image, END_ALPHA, GROW_DURATION)
                         .SetEase(engine::Ease::Linear)
                         .SetUpdate(true);
    }
}
