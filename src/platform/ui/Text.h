// Text: a label drawn by the render backend's font renderer. It wraps at the
// rect's width (or runs on), aligns inside the rect, and can shrink its font
// to fit the rect (best fit) for long translated strings.
#pragma once

#include <string>

#include "ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    std::string font;  // resource path; empty for the default font
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bold = false;
    // Best fit: the largest size between min and max that fits the rect.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The size the text wants at its font size: unwrapped width, and height
    // when wrapped at the rect's current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The font size it is drawn at (differs from fontSize with best fit).
    int DrawnFontSize() const;

    void Draw(DisplayListWriter& out, const UiDrawState& state) override;
};

}  // namespace engine
