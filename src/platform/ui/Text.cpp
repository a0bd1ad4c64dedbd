/*
 * Measures a label through the render services and writes its draw command. Best fit works in the
 * rect's own unscaled units; Draw then multiplies the chosen size by the object's vertical world
 * scale. An empty text measures as zero and draws nothing.
 */
#include "ui/Text.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/RenderServices.h"

namespace engine {

float Text::preferredWidth() const {
    if (text.empty()) return 0.0f;
    return RenderServices::Current().MeasureText(text, font, std::max(1, fontSize), 0.0f, bold).x;
}

float Text::preferredHeight() const {
    if (text.empty()) return 0.0f;
    // A width of 0 asks for no wrapping.
    float wrapWidth = wrap ? rectTransform().rect().width : 0.0f;
    return RenderServices::Current()
        .MeasureText(text, font, std::max(1, fontSize), wrapWidth, bold)
        .y;
}

int Text::DrawnFontSize() const {
    if (!resizeTextForBestFit) return std::max(1, fontSize);
    // Kept in order even if the minimum is set above the maximum: 50 and 20 give just 20.
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    int hi = std::max(lo, resizeTextMaxSize);
    Rect r = rectTransform().rect();
    RenderServices& services = RenderServices::Current();
    auto fits = [&](int size) {
        Vec2 m = services.MeasureText(text, font, size, wrap ? r.width : 0.0f, bold);
        return m.x <= r.width && m.y <= r.height;
    };
    // Largest size that fits; the minimum when none does.
    int best = lo;
    // Binary search, relying on larger sizes never fitting where smaller ones fail. From 10 to 40
    // with 23 the largest fit, it tries 25, 17, 21, 23 and 24, then returns 23.
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

void Text::Draw(DisplayListWriter& out, const UiDrawState& state) {
    if (text.empty() || DrawColor(state).a <= 0.0f) return;
    Rect r = rectTransform().rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    // The size first: best fit measures, and the command is placed after.
    float scale = std::fabs(transform().lossyScale().y);
    // Rounded to a whole size and at least 1: 36 at scale 1.1 is drawn at 40.
    const int fontSizeDrawn =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(DrawnFontSize()) * scale)));
    DrawCommand& cmd = PlaceCommand(out, DrawCommand::Kind::Text, r, state);
    cmd.text = text;
    cmd.font = font;
    // A scaled label (a punching button) scales its glyphs with it.
    cmd.fontSize = fontSizeDrawn;
    cmd.alignment = alignment;
    cmd.wrap = wrap;
    cmd.bold = bold;
}

}  // namespace engine
