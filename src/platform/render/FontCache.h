// FontCache: open TrueType fonts by font path, weight and pixel size, and
// lay text out with them. An empty font path is the game's default, DejaVu
// Sans (Bold for bold text); other paths are content/<path>.ttf or .otf.
// Each path is looked up on disk once, and each layout is kept until its
// text, wrap width or font changes, so a frame with nothing new measures
// nothing. Internal to the render module.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // The same, kept until the text, wrap width or font changes; the answer
    // is valid until the next call.
    const TextLines& Lines(TTF_Font* font, std::string_view text, float wrapWidth);
    // From one line's top to the next one's.
    static int LineHeight(TTF_Font* font);
    // Text measurements asked of the font library so far (benchmarks, tests).
    static long long measureCalls() { return measureCalls_; }

private:
    struct Open {
        std::string file;
        bool synthBold = false;
        int pixelSize = 0;
        TTF_Font* font = nullptr;
    };
    // Where a font path (and weight) was found; empty when it was not.
    struct Resolved {
        std::string root;  // the content folder it was looked up in
        std::string font;
        bool bold = false;
        std::string file;
    };
    struct LayoutKey {
        TTF_Font* font = nullptr;
        float wrapWidth = 0.0f;
        std::string_view text;  // points into the entry's own copy
        bool operator==(const LayoutKey&) const = default;
    };
    struct LayoutKeyHash {
        std::size_t operator()(const LayoutKey& k) const {
            return std::hash<std::string_view>()(k.text) ^ (std::hash<const void*>()(k.font) << 1) ^
                   std::hash<float>()(k.wrapWidth);
        }
    };
    struct Layout {
        std::string text;
        TextLines lines;
    };
    // A few hundred texts at most are on screen; past this the layouts are
    // all laid out again.
    static constexpr std::size_t MAX_LAYOUTS = 1024;

    const std::string& Resolve(std::string_view font, bool bold);
    std::string Find(std::string_view font, bool bold);

    static inline long long measureCalls_ = 0;
    std::size_t maxFonts_;
    std::list<Open> fonts_;  // most recently used first
    std::vector<Resolved> resolved_;
    // Keyed by a view into the node's own text, which does not move.
    std::unordered_map<LayoutKey, std::unique_ptr<Layout>, LayoutKeyHash> layouts_;
    bool layoutsStale_ = false;  // a font was closed since the last Lines
};

}  // namespace engine
