/*
 * Converts a graphic's local rectangle into a draw command in canvas space. PlaceCommand reads the
 * object's world transform, fills in the geometry and takes the colour from DrawColor, while the
 * draw state passed in supplies group alpha and clip.
 */
#include "ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Of(*gameObject());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(*gameObject());
}

Color Graphic::DrawColor(const UiDrawState& state) const {
    Color c{color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a};
    // The group alpha is limited to 0..1 before it is applied; the colour and tint are multiplied
    // as they are.
    c.a *= std::clamp(state.alpha, 0.0f, 1.0f);
    return c;
}

DrawCommand& Graphic::PlaceCommand(DisplayListWriter& out, DrawCommand::Kind kind,
                                   const Rect& localRect, const UiDrawState& state) const {
    DrawCommand& cmd = out.Add();
    cmd.kind = kind;
    // Must come before the position, scale and rotation are read below.
    rectTransform().SyncChain();
    const Transform& t = transform();
    const UiScreen& screen = UiScreen::Get();
    Vec2 pivot = screen.WorldToCanvas(t.position());
    Vec3 scale = t.lossyScale();
    // Scale about the pivot in world space (y up), then flip to canvas y down.
    float x0 = localRect.xMin() * scale.x, x1 = localRect.xMax() * scale.x;
    float y0 = localRect.yMin() * scale.y, y1 = localRect.yMax() * scale.y;
    // With pivot.y 100 and local y from -10 to 30 at scale 1, the top is 100 - 30 = 70 and the
    // height 40. A negative scale swaps the edges, so min, max and fabs keep the size positive
    // while the flip flags carry the mirroring.
    cmd.rect = {pivot.x + std::min(x0, x1), pivot.y - std::max(y0, y1), std::fabs(x1 - x0),
                std::fabs(y1 - y0)};
    cmd.flipX = scale.x < 0.0f;
    cmd.flipY = scale.y < 0.0f;
    // World rotation is counter-clockwise; the draw list turns clockwise.
    cmd.rotation = -t.worldRotationZ();
    cmd.pivot = pivot;
    cmd.color = DrawColor(state);
    if (state.clipped) cmd.clip = state.clip;
    return cmd;
}

}  // namespace engine
