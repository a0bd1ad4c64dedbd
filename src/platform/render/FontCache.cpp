#include "render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "log/Debug.h"
#include "resources/Resources.h"

namespace engine {

namespace {

constexpr const char* SYSTEM_FONT_DIR = "/usr/share/fonts/truetype/dejavu/";

// Every renderer has its own font cache; a missing font is still reported
// once per content folder.
void WarnOnce(const std::string& key, const std::string& text) {
    static std::set<std::string> warned;
    if (warned.insert(Resources::ContentRoot().string() + "|" + key).second)
        Debug::LogWarning(text);
}

}  // namespace

FontCache::FontCache(std::size_t maxFonts) : maxFonts_(maxFonts == 0 ? 1 : maxFonts) {}

FontCache::~FontCache() {
    for (Open& f : fonts_) TTF_CloseFont(f.font);
}

std::string FontCache::Find(std::string_view font, bool bold) {
    if (font.empty()) {
        // A copy shipped with the content wins (phones have no system fonts).
        const char* name = bold ? "DejaVuSans-Bold" : "DejaVuSans";
        if (auto shipped = Resources::Find(std::string("Fonts/") + name, {".ttf"}))
            return shipped->string();
        std::string system = std::string(SYSTEM_FONT_DIR) + name + ".ttf";
        std::error_code ec;
        if (std::filesystem::is_regular_file(system, ec)) return system;
        WarnOnce(system, "Render: the default font is missing (" + system + ")");
        return {};
    }
    if (auto file = Resources::Find(font, {".ttf", ".otf"})) return file->string();
    WarnOnce(std::string(font), "Render: no font at \"" + std::string(font) + "\" (content/" +
                                    std::string(font) + ".ttf)");
    return {};
}

// Looked up on disk once per path, weight and content folder: a frame asks
// for the same few fonts over and over.
const std::string& FontCache::Resolve(std::string_view font, bool bold) {
    const std::string& root = Resources::ContentRoot().native();
    for (const Resolved& r : resolved_) {
        if (r.bold == bold && r.font == font && r.root == root) return r.file;
    }
    resolved_.push_back({root, std::string(font), bold, Find(font, bold)});
    return resolved_.back().file;
}

TTF_Font* FontCache::Get(std::string_view font, bool bold, int pixelSize) {
    if (pixelSize <= 0 || !TTF_WasInit()) return nullptr;
    const std::string& file = Resolve(font, bold);
    if (file.empty()) return nullptr;
    // The default bold is its own file; other fonts are emboldened by style.
    bool synthBold = bold && !font.empty();
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
        if (it->pixelSize == pixelSize && it->synthBold == synthBold && it->file == file) {
            if (it != fonts_.begin()) fonts_.splice(fonts_.begin(), fonts_, it);
            return it->font;
        }
    }
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixelSize);
    if (!opened) {
        WarnOnce(file, "Render: cannot open the font " + file + ": " + TTF_GetError());
        return nullptr;
    }
    if (synthBold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    while (fonts_.size() >= maxFonts_) {
        TTF_CloseFont(fonts_.back().font);
        fonts_.pop_back();
        // A closed font's address may come back for another one.
        layoutsStale_ = true;
    }
    fonts_.push_front({file, synthBold, pixelSize, opened});
    return opened;
}

const TextLines& FontCache::Lines(TTF_Font* font, std::string_view text, float wrapWidth) {
    static const TextLines none;
    if (!font) return none;
    // Dropped here, not where a font closes: the last answer stays valid
    // until this next call.
    if (layoutsStale_ || layouts_.size() >= MAX_LAYOUTS) {
        layouts_.clear();
        layoutsStale_ = false;
    }
    if (auto it = layouts_.find(LayoutKey{font, wrapWidth, text}); it != layouts_.end())
        return it->second->lines;
    auto layout = std::make_unique<Layout>();
    layout->text = std::string(text);
    layout->lines = LayOut(font, layout->text, wrapWidth);
    LayoutKey key{font, wrapWidth, layout->text};
    return layouts_.emplace(key, std::move(layout)).first->second->lines;
}

TextLines FontCache::LayOut(TTF_Font* font, std::string_view text, float wrapWidth) {
    if (!font) return {};
    return TextLayout::Wrap(text, wrapWidth, [font](std::string_view s) {
        int w = 0, h = 0;
        if (!s.empty()) ++measureCalls_;
        if (s.empty() || TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h) != 0) return 0.0f;
        return static_cast<float>(w);
    });
}

int FontCache::LineHeight(TTF_Font* font) {
    if (!font) return 0;
    return std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
}

}  // namespace engine
