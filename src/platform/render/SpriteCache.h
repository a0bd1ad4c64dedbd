// SpriteCache: pictures by resource path — SVGs rasterised at the size they
// are drawn (rounded up to a few size buckets, so resizing does not thrash
// the cache), PNGs decoded once — kept least-recently-used first out within
// a byte budget. Bound to a renderer it keeps textures; without one it keeps
// surfaces, for reading pixels. Internal to the render module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/PixelImage.h"
#include "runtime/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SpriteCache {
public:
    struct Image {
        SDL_Texture* texture = nullptr;  // with a renderer
        SDL_Surface* surface = nullptr;  // without one
        int width = 0;
        int height = 0;
        bool opaque = false;  // no pixel is see-through
        bool tinted = false;  // the tint asked of GetExact is in its pixels
    };

    SpriteCache(SDL_Renderer* renderer, std::size_t byteBudget);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The picture for drawing at about pixelWidth x pixelHeight; null (and
    // one warning per path) when it is missing or unreadable.
    const Image* Get(std::string_view path, float pixelWidth, float pixelHeight);
    // The picture at its natural size.
    const Image* GetNatural(std::string_view path);
    // The picture resampled once to exactly width x height pixels (from its
    // raster at the bucket, or its file) and kept under that size, for a
    // renderer that would otherwise resample it on every copy (SDL's
    // software renderer). Null as Get; a pixel surface, or a side above the
    // largest bucket, comes at its usual size instead. An opaque picture
    // asked for with a tint (r, g, b; white is none) has it applied once,
    // by SDL's own modulation, and says so in `tinted`.
    const Image* GetExact(std::string_view path, int width, int height,
                          Rgba8 tint = {255, 255, 255, 255});

    // A picture GetExact is about to be asked for.
    struct ExactSize {
        std::string_view path;
        int width = 0;
        int height = 0;
        Rgba8 tint{255, 255, 255, 255};
    };
    // Makes the SVG pictures among these that are not kept yet, several at
    // once on a few threads (ExactRaster), so a first capture does not
    // rasterise them one by one; GetExact then finds them.
    void Prepare(const std::vector<ExactSize>& wanted);
    // Natural size in pixels without rasterising; nullopt when missing.
    std::optional<Vec2> NaturalSize(std::string_view path);

    // The long side, in pixels, an SVG is rasterised at when drawn this big.
    static int BucketFor(float longSidePixels);

    std::size_t bytesUsed() const { return bytes_; }
    std::size_t entryCount() const { return entries_.size(); }
    // Pixels copied from pixel surfaces so far (only what changed is copied).
    std::uint64_t surfacePixelsUploaded() const { return surfacePixelsUploaded_; }

private:
    struct Source {
        std::string file;  // empty: missing
        bool svg = false;
        Vec2 natural;
    };
    struct Entry {
        std::string key;
        Image image;
        std::size_t bytes = 0;
    };

    // A pixel surface (PixelSurface) drawn from its own texture, brought up
    // to date by copying only the rectangles changed since the last draw.
    struct SurfaceEntry {
        std::uint64_t serial = 0;
        std::uint64_t version = 0;
        Image image;
    };
    const Image* GetSurface(std::string_view path);
    void FreeSurface(SurfaceEntry& entry);

    const Source& FindSource(std::string_view path);
    // longSide 0: natural size.
    const Image* Lookup(std::string_view path, int longSide);
    static bool ExactFits(std::string_view path, int width, int height);
    // The key of an exact-size picture, in lookupKey_.
    const std::string& ExactKey(std::string_view path, int width, int height, Rgba8 tint);
    static int ExactBucket(const Source& source, int width, int height);
    // Resamples and tints a loaded picture as GetExact makes it, and keeps it.
    const Image* InsertExact(const std::string& key, SDL_Surface* loaded, int width, int height,
                             Rgba8 tint, std::string_view path);
    // Keeps surface under key (a texture of it with a renderer); takes it.
    const Image* Insert(const std::string& key, SDL_Surface* surface, std::string_view path);
    SDL_Surface* Load(const Source& source, std::string_view path, int longSide);
    void Free(Entry& entry);
    void Trim(std::size_t incoming);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::unordered_map<std::string, Source> sources_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    // Reused lookup keys (a hit must not allocate).
    std::string sourceKey_;
    std::string lookupKey_;
    std::unordered_map<std::string, SurfaceEntry> surfaces_;
    std::uint64_t surfacePixelsUploaded_ = 0;
};

}  // namespace engine
