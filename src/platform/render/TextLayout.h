// TextLayout: breaks a text into lines no wider than a wrap width — at spaces
// where it can, inside a word only when the word alone is too wide; '\n'
// always breaks. The font in use supplies the measure, so the same code lays
// out text for drawing and for measuring.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLines {
    std::vector<std::string> lines;
    std::vector<float> widths;  // one per line
    float width = 0.0f;         // the widest line
};

class TextLayout {
public:
    using Measure = std::function<float(std::string_view)>;

    // wrapWidth <= 0: break only at '\n'.
    static TextLines Wrap(std::string_view text, float wrapWidth, const Measure& measure);
};

}  // namespace engine
