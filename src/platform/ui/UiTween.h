// UiTween: tween shortcuts for UI values, on top of the tween module's To:
// anchored position and size (panels sliding in), alpha (popups and labels
// fading), colour and fill amount (progress bars). Each tween belongs to the
// component it animates and dies with it; all return the Tween for chaining.
#pragma once

#include "tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween& DOAnchorPos(RectTransform& rt, Vec2 end, float duration);
Tween& DOAnchorPosX(RectTransform& rt, float endX, float duration);
Tween& DOAnchorPosY(RectTransform& rt, float endY, float duration);
Tween& DOSizeDelta(RectTransform& rt, Vec2 end, float duration);
// The alpha of a graphic's colour (an Image, a Text), or of a whole group.
Tween& DOFade(Graphic& graphic, float endAlpha, float duration);
Tween& DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween& DOColor(Graphic& graphic, Color end, float duration);
Tween& DOFillAmount(Image& image, float end, float duration);

}  // namespace engine
