/*
 * Starts tweens that each drive one UI property, by giving the tween module a getter, a setter, an
 * end value and a duration. The component is passed as the tween's target, and both lambdas
 * capture a handle to it by value, since they run after the function has returned. With an empty
 * handle the getter gives a zero or default value and the setter does nothing.
 */
#include "ui/UiTween.h"

#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace engine {

// The getters and setters hold handles, not pointers: the tween module drops
// a tween whose target died, and the handles keep that true even for a step
// that races the destroy.

Tween& DOAnchorPos(RectTransform& rt, Vec2 end, float duration) {
    Ref<RectTransform> r(&rt);
    return To<Vec2>(
        &rt, [r] { return r ? r->anchoredPosition() : Vec2{}; },
        [r](Vec2 v) {
            if (r) r->SetAnchoredPosition(v);
        },
        end, duration);
}

Tween& DOAnchorPosX(RectTransform& rt, float endX, float duration) {
    Ref<RectTransform> r(&rt);
    return To<float>(
        &rt, [r] { return r ? r->anchoredPosition().x : 0.0f; },
        [r](float x) {
            // The other axis is read afresh at every step, so an X and a Y tween can run together
            // on one rect. If y has reached 15 when x steps to 40, this writes 40, 15 and keeps
            // the Y tween's progress.
            if (r) r->SetAnchoredPosition({x, r->anchoredPosition().y});
        },
        endX, duration);
}

Tween& DOAnchorPosY(RectTransform& rt, float endY, float duration) {
    Ref<RectTransform> r(&rt);
    return To<float>(
        &rt, [r] { return r ? r->anchoredPosition().y : 0.0f; },
        [r](float y) {
            if (r) r->SetAnchoredPosition({r->anchoredPosition().x, y});
        },
        endY, duration);
}

Tween& DOSizeDelta(RectTransform& rt, Vec2 end, float duration) {
    Ref<RectTransform> r(&rt);
    return To<Vec2>(
        &rt, [r] { return r ? r->sizeDelta() : Vec2{}; },
        [r](Vec2 v) {
            if (r) r->SetSizeDelta(v);
        },
        end, duration);
}

Tween& DOFade(Graphic& graphic, float endAlpha, float duration) {
    Ref<Graphic> g(&graphic);
    return To<float>(
        &graphic, [g] { return g ? g->color.a : 0.0f; },
        [g](float a) {
            // Only alpha is written, so red, green and blue may change meanwhile.
            if (g) g->color.a = a;
        },
        endAlpha, duration);
}

// Changes the group's own alpha and leaves the colours of the graphics under it as they are.
Tween& DOFade(CanvasGroup& group, float endAlpha, float duration) {
    Ref<CanvasGroup> g(&group);
    return To<float>(
        &group, [g] { return g ? g->alpha : 0.0f; },
        [g](float a) {
            if (g) g->alpha = a;
        },
        endAlpha, duration);
}

// This one writes the whole colour, alpha included. Run beside DOFade on the same graphic, both
// set alpha and the later write in a step wins.
Tween& DOColor(Graphic& graphic, Color end, float duration) {
    Ref<Graphic> g(&graphic);
    return To<Color>(
        &graphic, [g] { return g ? g->color : Color{}; },
        [g](Color c) {
            if (g) g->color = c;
        },
        end, duration);
}

Tween& DOFillAmount(Image& image, float end, float duration) {
    Ref<Image> img(&image);
    return To<float>(
        &image, [img] { return img ? img->fillAmount() : 0.0f; },
        [img](float v) {
            if (img) img->SetFillAmount(v);
        },
        end, duration);
}

}  // namespace engine
