// TextCache: laid-out text rendered once into a texture (white, so any
// colour and fade is a cheap modulation at draw time) and kept, least
// recently used first out. Keyed by the lines, font, weight, pixel size and
// line alignment; the lines already carry the text and the wrap width.
// Internal to the render module.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/FontCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextCache {
public:
    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0;  // pixels
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, FontCache& fonts, std::size_t maxEntries);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // hAlign: 0 left, 1 centre, 2 right, for each line inside the block.
    // Null when the font is missing or nothing is visible.
    const Block* Get(const std::vector<std::string>& lines, std::string_view font, bool bold,
                     int pixelSize, int hAlign);

    std::size_t entryCount() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        Block block;
    };
    SDL_Texture* Render(TTF_Font* font, const std::vector<std::string>& lines, int hAlign, int& w,
                        int& h);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::size_t maxEntries_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::string key_;  // the lookup key, reused
};

}  // namespace engine
