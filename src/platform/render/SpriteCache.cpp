/*
 * Turns sprite paths into cached pictures, held as textures when there is a renderer and as
 * surfaces otherwise. A path is first resolved to a file and natural size, remembered in sources_;
 * the picture is then loaded, resampled and tinted if asked, and put at the front of a list that
 * index_ points into by key. Pixel-surface paths take another route: GetSurface keeps one image
 * per path, outside the byte budget. A returned pointer is good only until a later call evicts or
 * frees its picture, so callers should use it at once.
 */
#include "render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <unordered_set>

#include "log/Debug.h"
#include "render/ExactRaster.h"
#include "resources/PixelSurface.h"
#include "resources/Resources.h"
#include "resources/SvgSize.h"
#include "resources/TextFile.h"

namespace engine {

namespace {

// Warns on every failed read; Prepare calls TextFile::Read directly to stay silent.
std::optional<std::string> ReadFile(const std::string& file) {
    std::string error;
    auto text = TextFile::Read(file, error);
    if (!text) Debug::LogWarning("Sprites: " + error);
    return text;
}

// The IHDR chunk of a PNG holds its size right after the signature.
std::optional<Vec2> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes cover the signature (8), the chunk's length and type (4 each), then the width at 16
    // and the height at 20. A shorter file fails the read.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, head)) return std::nullopt;
    // PNG integers store the high byte first: 00 00 01 2C is 300. Each byte is widened before
    // shifting, so the top one cannot overflow a signed int.
    auto be32 = [&](int at) {
        return (static_cast<std::uint32_t>(head[at]) << 24) |
               (static_cast<std::uint32_t>(head[at + 1]) << 16) |
               (static_cast<std::uint32_t>(head[at + 2]) << 8) | head[at + 3];
    };
    std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

// Sprites are sampled and blended as straight RGBA, whatever the file held.
SDL_Surface* ToRgba(SDL_Surface* s) {
    // Takes ownership of s: it is handed back or freed. Null passes through and a failed
    // conversion also gives null, so callers test only the result.
    if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return converted;
}

// Each window and off-screen picture has its own cache; a missing sprite is
// still reported once per content folder, not once per cache.
void WarnOnce(std::string_view path, const std::string& text) {
    static std::set<std::string> warned;
    // The text is not part of the entry, so a second, different warning about the same path in the
    // same folder stays silent.
    if (warned.insert(Resources::ContentRoot().string() + "|" + std::string(path)).second)
        Debug::LogWarning(text);
}

// Must stay in ascending order, since BucketFor takes the first that fits. The last one is also
// the largest side ExactFits accepts.
constexpr int BUCKETS[] = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048};

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::size_t byteBudget)
    : renderer_(renderer), budget_(byteBudget) {}

// The textures belong to the renderer, so it must still exist when the cache is destroyed.
SpriteCache::~SpriteCache() {
    for (Entry& e : entries_) Free(e);
    for (auto& [path, e] : surfaces_) FreeSurface(e);
}

void SpriteCache::FreeSurface(SurfaceEntry& entry) {
    if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
    if (entry.image.surface) SDL_FreeSurface(entry.image.surface);
    entry.image = {};
}

// Makes a full copy when the serial differs or no copy exists, and otherwise updates the rectangle
// changed since entry.version. A path whose source is gone loses its copy and gives null.
const SpriteCache::Image* SpriteCache::GetSurface(std::string_view path) {
    std::shared_ptr<PixelSurface> source = PixelSurface::Find(path);
    auto it = surfaces_.find(std::string(path));
    if (!source) {
        if (it != surfaces_.end()) {
            FreeSurface(it->second);
            surfaces_.erase(it);
        }
        return nullptr;
    }
    if (it == surfaces_.end()) it = surfaces_.emplace(std::string(path), SurfaceEntry{}).first;
    SurfaceEntry& entry = it->second;
    PixelRect dirty;
    // After a failed creation both pointers are null while the serial already matches; the second
    // test makes the next call try again.
    if (entry.serial != source->serial() || (!entry.image.texture && !entry.image.surface)) {
        FreeSurface(entry);
        entry.serial = source->serial();
        entry.image.width = source->width();
        entry.image.height = source->height();
        if (renderer_) {
            entry.image.texture =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  source->width(), source->height());
            if (!entry.image.texture) return nullptr;
            SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.image.texture, SDL_ScaleModeLinear);
        } else {
            entry.image.surface = SDL_CreateRGBSurfaceWithFormat(
                0, source->width(), source->height(), 32, SDL_PIXELFORMAT_RGBA32);
            if (!entry.image.surface) return nullptr;
        }
        // A new texture or surface holds none of the source's pixels yet, so the whole area is
        // copied.
        dirty = {0, 0, source->width(), source->height()};
    } else {
        dirty = source->ChangedSince(entry.version);
    }
    // Stored only after ChangedSince has used the old version; the other way round, the pending
    // change would be missed.
    entry.version = source->version();
    if (dirty.empty()) return &entry.image;
    // Four bytes a pixel: with a pitch of 400, a rectangle at x 5, y 2 starts at byte 820.
    const std::uint8_t* first =
        source->pixels() + static_cast<std::size_t>(dirty.y) * source->pitch() + dirty.x * 4;
    if (entry.image.texture) {
        SDL_Rect r{dirty.x, dirty.y, dirty.w, dirty.h};
        SDL_UpdateTexture(entry.image.texture, &r, first, source->pitch());
    } else {
        SDL_Surface* s = entry.image.surface;
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        // Copied row by row, as the two pitches may differ and the rectangle may be narrower than
        // the picture.
        for (int row = 0; row < dirty.h; ++row) {
            std::copy_n(first + static_cast<std::size_t>(row) * source->pitch(), dirty.w * 4,
                        static_cast<std::uint8_t*>(s->pixels) +
                            static_cast<std::size_t>(dirty.y + row) * s->pitch + dirty.x * 4);
        }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    }
    surfacePixelsUploaded_ += static_cast<std::uint64_t>(dirty.w) * dirty.h;
    return &entry.image;
}

// Rounds up to a bucket: 100 gives 128, and anything up to 16 gives 16. Sizes above 2048 stay at
// 2048, so the raster is then smaller than the drawing.
int SpriteCache::BucketFor(float longSidePixels) {
    for (int b : BUCKETS) {
        if (longSidePixels <= static_cast<float>(b)) return b;
    }
    return BUCKETS[std::size(BUCKETS) - 1];
}

// Resolves a path once. Refused, missing and unreadable paths are stored too, with an empty file,
// so later calls neither touch the disk nor search again; callers test file.empty() before using
// the rest.
const SpriteCache::Source& SpriteCache::FindSource(std::string_view path) {
    // Looked up every frame for every sprite: the key goes through a kept
    // buffer, so a hit allocates nothing.
    sourceKey_.assign(path);
    auto it = sources_.find(sourceKey_);
    if (it != sources_.end()) return it->second;
    Source source;
    if (!Resources::IsSafePath(path)) {
        WarnOnce(path, "Render: refused the sprite path \"" + std::string(path) + "\"");
    } else if (auto file = Resources::FindSprite(path)) {
        source.file = file->string();
        source.svg = file->extension() == ".svg";
        std::optional<Vec2> natural;
        if (source.svg) {
            // Our art always states its size. Without one the picture is
            // refused rather than handed to the rasteriser, which leaks what
            // it parsed when it finds no size either.
            if (auto text = ReadFile(source.file)) natural = SvgSize::Parse(*text);
        } else {
            natural = PngSize(source.file);
        }
        if (natural) {
            source.natural = *natural;
        } else {
            WarnOnce(path, "Render: cannot read the sprite " + source.file +
                               " (an SVG needs a width and height or a viewBox)");
            // From here on the unreadable file is treated just like a missing one.
            source.file.clear();
        }
    } else {
        WarnOnce(path, "Render: no sprite at \"" + std::string(path) + "\" (content/" +
                           std::string(path) + ".svg or .png)");
    }
    // An unordered_map keeps references to its elements valid as it grows, so callers may hold
    // this one while other paths are added.
    return sources_.emplace(std::string(path), std::move(source)).first->second;
}

std::optional<Vec2> SpriteCache::NaturalSize(std::string_view path) {
    if (PixelSurface::IsSurfacePath(path)) {
        // Asked afresh on each call, so a surface replaced by one of another size reports its
        // current size.
        auto surface = PixelSurface::Find(path);
        if (!surface) return std::nullopt;
        return Vec2{static_cast<float>(surface->width()), static_cast<float>(surface->height())};
    }
    const Source& s = FindSource(path);
    if (s.file.empty()) return std::nullopt;
    return s.natural;
}

const SpriteCache::Image* SpriteCache::Get(std::string_view path, float pixelWidth,
                                           float pixelHeight) {
    if (PixelSurface::IsSurfacePath(path)) return GetSurface(path);
    const Source& s = FindSource(path);
    if (s.file.empty()) return nullptr;
    // A bitmap file has a single raster, whatever size is asked for.
    if (!s.svg) return Lookup(path, 0);
    // The larger ratio makes the raster cover both sides: 200 by 100 drawn at 90 by 60 gives
    // max(0.45, 0.6) = 0.6, a long side of 120 and so bucket 128.
    float scale = std::max(pixelWidth / s.natural.x, pixelHeight / s.natural.y);
    if (!std::isfinite(scale) || scale <= 0.0f)
        scale = 1.0f;  // a degenerate rect: natural size will do
    return Lookup(path, BucketFor(scale * std::max(s.natural.x, s.natural.y)));
}

const SpriteCache::Image* SpriteCache::GetNatural(std::string_view path) {
    if (PixelSurface::IsSurfacePath(path)) return GetSurface(path);
    const Source& s = FindSource(path);
    if (s.file.empty()) return nullptr;
    // Shares its entry with what Get keeps for a PNG, since both use a long side of 0.
    return Lookup(path, 0);
}

// Keys read path@longSide, such as icon@128. On a miss the picture is loaded and inserted; a
// failed load caches no picture.
const SpriteCache::Image* SpriteCache::Lookup(std::string_view path, int longSide) {
    lookupKey_.assign(path);
    lookupKey_ += '@';
    lookupKey_ += std::to_string(longSide);
    if (auto it = index_.find(lookupKey_); it != index_.end()) {
        // splice relinks the node without moving the entry, so the iterators in index_ and
        // pointers to the image stay valid.
        if (it->second != entries_.begin()) entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->image;
    }
    const std::string key = lookupKey_;
    SDL_Surface* surface = Load(FindSource(path), path, longSide);
    if (!surface) return nullptr;
    return Insert(key, surface, path);
}

// Requests that fail this test fall back to Get in GetExact and are skipped by Prepare.
bool SpriteCache::ExactFits(std::string_view path, int width, int height) {
    const int largest = BUCKETS[std::size(BUCKETS) - 1];
    return !PixelSurface::IsSurfacePath(path) && width > 0 && height > 0 && width <= largest &&
           height <= largest;
}

// The '#' keeps exact sizes apart from the '@' keys of Lookup: icon at 40 by 30 tinted orange is
// icon#40x30~ff8000. The result refers to lookupKey_, so the next key built overwrites it.
const std::string& SpriteCache::ExactKey(std::string_view path, int width, int height, Rgba8 tint) {
    lookupKey_.assign(path);
    lookupKey_ += '#';
    lookupKey_ += std::to_string(width);
    lookupKey_ += 'x';
    lookupKey_ += std::to_string(height);
    // The AND is 0xFF only when all three channels are, which means white and no tint. The tint's
    // alpha plays no part.
    if ((tint.r & tint.g & tint.b) != 0xFF) {
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "~%02x%02x%02x", tint.r, tint.g, tint.b);
        lookupKey_ += rgb;
    }
    return lookupKey_;
}

// Picks the raster to resample from: 0, the file's own size, for a bitmap. An SVG of 100 by 50
// wanted at 70 by 35 gives a scale of 0.7, a long side of 70 and bucket 96.
int SpriteCache::ExactBucket(const Source& s, int width, int height) {
    if (!s.svg) return 0;
    float scale =
        std::max(static_cast<float>(width) / s.natural.x, static_cast<float>(height) / s.natural.y);
    return BucketFor(scale * std::max(s.natural.x, s.natural.y));
}

const SpriteCache::Image* SpriteCache::GetExact(std::string_view path, int width, int height,
                                                Rgba8 tint) {
    if (!ExactFits(path, width, height))
        return Get(path, static_cast<float>(width), static_cast<float>(height));
    const Source& s = FindSource(path);
    if (s.file.empty()) return nullptr;
    ExactKey(path, width, height, tint);
    // Looked up before any loading, so pictures made by Prepare are found here.
    if (auto it = index_.find(lookupKey_); it != index_.end()) {
        if (it->second != entries_.begin()) entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->image;
    }
    const std::string key = lookupKey_;
    const bool tinting = (tint.r & tint.g & tint.b) != 0xFF;
    // A file drawn at its own size is the picture Get keeps already.
    if (!tinting && !s.svg && s.natural.x == static_cast<float>(width) &&
        s.natural.y == static_cast<float>(height))
        return Lookup(path, 0);
    SDL_Surface* loaded = Load(s, path, ExactBucket(s, width, height));
    if (!loaded) return nullptr;
    return InsertExact(key, loaded, width, height, tint, path);
}

const SpriteCache::Image* SpriteCache::InsertExact(const std::string& key, SDL_Surface* loaded,
                                                   int width, int height, Rgba8 tint,
                                                   std::string_view path) {
    SDL_Surface* exact = loaded;
    // A 48-pixel raster wanted at 40 is resampled; one that already has the right size is used as
    // it is.
    if (exact->w != width || exact->h != height)
        exact = ExactRaster::Resample(exact, width, height);
    bool tinted = false;
    // Opacity is tested on the resampled pixels. A see-through picture is kept untinted with
    // tinted false, which tells the caller that the tint is still to be applied.
    if (exact && (tint.r & tint.g & tint.b) != 0xFF && ExactRaster::IsOpaque(exact)) {
        exact = ExactRaster::Modulate(exact, tint);
        tinted = true;
    }
    if (!exact) {
        Debug::LogWarning("Render: cannot resample \"" + std::string(path) +
                          "\": " + SDL_GetError());
        return nullptr;
    }
    const Image* image = Insert(key, exact, path);
    // Insert puts the new entry at the front, so front() is the picture just made; image itself
    // points to const.
    if (image) entries_.front().image.tinted = tinted;
    return image;
}

// Gathers jobs, has them made together, then inserts the results one by one. jobs, asked and keys
// grow in step, so one index means the same picture in all three; asked points into wanted, which
// must not change meanwhile.
void SpriteCache::Prepare(const std::vector<ExactSize>& wanted) {
    std::vector<ExactRaster::Job> jobs;
    std::vector<const ExactSize*> asked;
    std::vector<std::string> keys;
    std::unordered_set<std::string> queued;
    // No more at once than the cache could keep: the rest are made where drawn.
    std::size_t batchBytes = 0;
    for (const ExactSize& w : wanted) {
        if (!ExactFits(w.path, w.width, w.height)) continue;
        const std::size_t bytes = static_cast<std::size_t>(w.width) * w.height * 4;
        // Skips rather than stops, since a smaller picture further on may still fit. A picture of
        // 1024 by 1024 counts as 4 MiB.
        if (batchBytes + bytes > budget_) continue;
        const Source& s = FindSource(w.path);
        // PNGs are decoded where they are drawn: quick, and warned about there.
        if (s.file.empty() || !s.svg) continue;
        const std::string& key = ExactKey(w.path, w.width, w.height, w.tint);
        // Drops pictures already kept and repeats within wanted. key refers to lookupKey_, which
        // the next round rewrites, so queued and keys hold copies.
        if (index_.count(key) || !queued.insert(key).second) continue;
        std::string error;
        auto text = TextFile::Read(s.file, error);
        if (!text) continue;  // the draw reads it again and says why
        ExactRaster::Job job;
        job.svgText = std::move(*text);
        // Only the longer natural side is set, as in Load: 100 by 50 wanted at 70 by 35 sets
        // rasterWidth to 96 and leaves rasterHeight at its default.
        const int bucket = ExactBucket(s, w.width, w.height);
        (s.natural.x >= s.natural.y ? job.rasterWidth : job.rasterHeight) = bucket;
        job.width = w.width;
        job.height = w.height;
        jobs.push_back(std::move(job));
        batchBytes += bytes;
        asked.push_back(&w);
        keys.push_back(key);
    }
    // A single picture is made as fast where it is drawn.
    if (jobs.size() < 2) return;
    ExactRaster::MakeAll(jobs);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SDL_Surface* surface = ToRgba(jobs[i].surface);
        // A failure is left to the draw, which tries again and warns once.
        if (!surface) continue;
        InsertExact(keys[i], surface, asked[i]->width, asked[i]->height, asked[i]->tint,
                    asked[i]->path);
    }
}

// Owns surface from the call on: it is freed once a texture is made or fails, or kept in the entry
// when there is no renderer.
const SpriteCache::Image* SpriteCache::Insert(const std::string& key, SDL_Surface* surface,
                                              std::string_view path) {
    Entry entry;
    entry.key = key;
    entry.image.width = surface->w;
    entry.image.height = surface->h;
    entry.bytes = static_cast<std::size_t>(surface->w) * surface->h * 4;
    // Must come before the surface is freed below, as the pixels are read here.
    entry.image.opaque = ExactRaster::IsOpaque(surface);
    if (renderer_) {
        entry.image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        // Nothing has been trimmed or added yet, so a failure leaves the cache as it was.
        if (!entry.image.texture) {
            Debug::LogWarning("Render: cannot make a texture for \"" + std::string(path) +
                              "\": " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.image.texture, SDL_ScaleModeLinear);
    } else {
        entry.image.surface = surface;
    }
    // Room is made before the entry joins the list, so it cannot evict itself. A picture larger
    // than the whole budget empties the list and is still kept.
    Trim(entry.bytes);
    bytes_ += entry.bytes;
    entries_.push_front(std::move(entry));
    index_[key] = entries_.begin();
    return &entries_.front().image;
}

// Gives an RGBA32 surface the caller owns, or null. longSide matters only for an SVG, where 0
// leaves both sides at 0; other files are checked against the size cap before they are decoded.
SDL_Surface* SpriteCache::Load(const Source& source, std::string_view path, int longSide) {
    SDL_Surface* surface = nullptr;
    if (source.svg) {
        if (auto text = ReadFile(source.file)) {
            int w = 0, h = 0;
            if (longSide > 0) (source.natural.x >= source.natural.y ? w : h) = longSide;
            surface = ExactRaster::Rasterise(*text, w, h);
        }
    } else if (std::string error; TextFile::FitsCap(source.file, error)) {
        surface = IMG_Load(source.file.c_str());
    } else {
        // IMG_GetError reads SDL's error, so the warning below carries this reason. The "%s" keeps
        // a percent sign in the text from being taken as a format.
        SDL_SetError("%s", error.c_str());
    }
    surface = ToRgba(surface);
    if (!surface) {
        // Warn once: the failure is remembered as a missing source.
        WarnOnce(path,
                 "Render: cannot load the sprite \"" + std::string(path) + "\": " + IMG_GetError());
        // source normally refers to this same element, so the caller's reference shows an empty
        // file afterwards as well.
        sources_[std::string(path)].file.clear();
    }
    return surface;
}

// Releases the picture only; bytes_ and index_ are left to the caller, as Trim does.
void SpriteCache::Free(Entry& entry) {
    if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
    if (entry.image.surface) SDL_FreeSurface(entry.image.surface);
    entry.image = {};
}

// Evicts from the back, the least recently used end, until the newcomer fits: with a budget of 100
// and 80 held, 30 incoming needs the total down to 70 or less.
void SpriteCache::Trim(std::size_t incoming) {
    while (!entries_.empty() && bytes_ + incoming > budget_) {
        Entry& last = entries_.back();
        bytes_ -= last.bytes;
        // The key lives in the entry, so the index is cleared before pop_back destroys it.
        index_.erase(last.key);
        Free(last);
        entries_.pop_back();
    }
}

}  // namespace engine
