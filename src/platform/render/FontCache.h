// FontCache: open TrueType fonts by font path, weight and pixel size, and
// lay text out with them. An empty font path is the game's default, DejaVu
// Sans (Bold for bold text); other paths are content/<path>.ttf or .otf.
// Internal to the render module.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>

#include "render/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
public:
    explicit FontCache(std::size_t maxFonts = 48);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null (and one warning per font) when the font file is missing.
    TTF_Font* Get(std::string_view font, bool bold, int pixelSize);

    // Lines and their widths in the font's pixels; a null font lays out nothing.
    static TextLines LayOut(TTF_Font* font, std::string_view text, float wrapWidth);
    // From one line's top to the next one's.
    static int LineHeight(TTF_Font* font);

private:
    struct Open {
        std::string key;
        TTF_Font* font = nullptr;
    };
    std::string Resolve(std::string_view font, bool bold);

    std::size_t maxFonts_;
    std::list<Open> fonts_;  // most recently used first
};

}  // namespace engine
