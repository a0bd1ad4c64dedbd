// ExactRaster: pictures made at exactly the size they are drawn, for an
// off-screen picture drawn by SDL's software renderer — an SVG rasterised
// at its size bucket, resampled once with SDL's linear filter (the filter
// that renderer would otherwise run on every copy), and an opaque one tinted
// once by SDL's own colour modulation. Rasterising is the slow part of a
// first capture, so MakeAll rasterises several SVGs at once on a few
// threads; each job works on its own surfaces only. Internal to the render
// module.
#pragma once

#include <string>
#include <vector>

#include "render/PixelImage.h"

struct SDL_Surface;

namespace engine {

class ExactRaster {
public:
    static constexpr int MAX_THREADS = 4;

    struct Job {
        std::string svgText;
        int rasterWidth = 0;  // the bucket; 0 for the side that follows
        int rasterHeight = 0;
        int width = 0;  // the size it is drawn at
        int height = 0;
        SDL_Surface* surface = nullptr;  // out: the caller's, null when it failed
    };

    // Every job's raster, resampled to its size when it came out RGBA32.
    static void MakeAll(std::vector<Job>& jobs);

    // The SVG text at width x height (either may be 0: it follows the other).
    static SDL_Surface* Rasterise(const std::string& svgText, int width, int height);
    // These take the surface and hand back another (null when they fail).
    static SDL_Surface* Resample(SDL_Surface* source, int width, int height);
    static SDL_Surface* Modulate(SDL_Surface* source, Rgba8 tint);
    // An RGBA32 surface with no see-through pixel.
    static bool IsOpaque(SDL_Surface* surface);
};

}  // namespace engine
