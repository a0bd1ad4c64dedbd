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

std::string FontCache::Resolve(std::string_view font, bool bold) {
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

TTF_Font* FontCache::Get(std::string_view font, bool bold, int pixelSize) {
    if (pixelSize <= 0 || !TTF_WasInit()) return nullptr;
    std::string file = Resolve(font, bold);
    if (file.empty()) return nullptr;
    // The default bold is its own file; other fonts are emboldened by style.
    bool synthBold = bold && !font.empty();
    std::string key = file + (synthBold ? "|b|" : "|r|") + std::to_string(pixelSize);
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
        if (it->key == key) {
            fonts_.splice(fonts_.begin(), fonts_, it);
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
    }
    fonts_.push_front({key, opened});
    return opened;
}

TextLines FontCache::LayOut(TTF_Font* font, std::string_view text, float wrapWidth) {
    if (!font) return {};
    return TextLayout::Wrap(text, wrapWidth, [font](std::string_view s) {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h) != 0) return 0.0f;
        return static_cast<float>(w);
    });
}

int FontCache::LineHeight(TTF_Font* font) {
    if (!font) return 0;
    return std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
}

}  // namespace engine
