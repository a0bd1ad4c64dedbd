/*
 * Renders blocks of text lines into white textures and keeps the most recently used ones, limited
 * by count rather than bytes. Get builds a key from everything that shapes the pixels; a hit moves
 * to the front, while a miss opens the font, renders the block and evicts from the back. The
 * glyphs are white, so colour has no part in the key and is left to whoever draws the block. A
 * returned pointer is good until a later miss evicts its entry.
 */
#include "render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "log/Debug.h"

namespace engine {

// With a limit of 0 the eviction loop in Get would go on to pop an empty list, so the least is 1.
TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts, std::size_t maxEntries)
    : renderer_(renderer), fonts_(fonts), maxEntries_(maxEntries == 0 ? 1 : maxEntries) {}

TextCache::~TextCache() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.block.texture);
}

const TextCache::Block* TextCache::Get(const std::vector<std::string>& lines, std::string_view font,
                                       bool bold, int pixelSize, int hAlign) {
    if (lines.empty() || pixelSize <= 0) return nullptr;
    // Built in a kept buffer: every text of every frame is looked up here.
    std::string& key = key_;
    key.clear();
    for (const std::string& line : lines) {
        key += line;
        // The line break keeps "ab", "c" apart from "a", "bc".
        key += '\n';
    }
    key += '\x1f';
    key += font;
    key += bold ? "|b|" : "|r|";
    key += std::to_string(pixelSize);
    key += '|';
    key += std::to_string(hAlign);
    if (auto it = index_.find(key); it != index_.end()) {
        if (it->second != entries_.begin()) entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->block;
    }

    TTF_Font* f = fonts_.Get(font, bold, pixelSize);
    if (!f) return nullptr;
    Block block;
    block.texture = Render(f, lines, hAlign, block.width, block.height);
    // Failures are not remembered, so the next call tries again. A block of only empty lines has
    // no width and ends here too.
    if (!block.texture) return nullptr;

    // Makes room first, so the count stays within maxEntries_ after the insertion.
    while (entries_.size() >= maxEntries_) {
        SDL_DestroyTexture(entries_.back().block.texture);
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    entries_.push_front({key, block});
    index_[key] = entries_.begin();
    return &entries_.front().block;
}

// Sets w to the widest line and h to the line height times the number of lines. The caller owns
// the texture.
SDL_Texture* TextCache::Render(TTF_Font* font, const std::vector<std::string>& lines, int hAlign,
                               int& w, int& h) {
    const SDL_Color white{255, 255, 255, 255};
    int skip = FontCache::LineHeight(font);
    std::vector<SDL_Surface*> rendered(lines.size(), nullptr);
    w = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line renders nothing but still takes up its height in the block.
        if (lines[i].empty()) continue;
        rendered[i] = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        if (rendered[i]) w = std::max(w, rendered[i]->w);
    }
    h = skip * static_cast<int>(lines.size());
    SDL_Texture* texture = nullptr;
    if (w > 0 && h > 0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            SDL_FillRect(block, nullptr, 0);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                SDL_Surface* s = rendered[i];
                if (!s) continue;
                // Lines do not overlap, so each is copied as it is, alpha and all.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_Rect at{0, static_cast<int>(i) * skip, s->w, s->h};
                // In a block 100 wide, a line of 60 starts at 20 when centred (1), at 40 when set
                // right (2), and at 0 otherwise.
                if (hAlign == 1) at.x = (w - s->w) / 2;
                if (hAlign == 2) at.x = w - s->w;
                SDL_BlitSurface(s, nullptr, block, &at);
            }
            texture = SDL_CreateTextureFromSurface(renderer_, block);
            SDL_FreeSurface(block);
        }
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        } else {
            Debug::LogWarning(std::string("Render: cannot make a text texture: ") + SDL_GetError());
        }
    }
    // Skipped and failed lines are null here, which SDL_FreeSurface accepts.
    for (SDL_Surface* s : rendered) SDL_FreeSurface(s);
    return texture;
}

}  // namespace engine
