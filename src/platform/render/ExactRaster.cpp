/*
 * Turns SVG text into finished surfaces through a chain of steps that pass ownership along. A job
 * is rasterised at its bucket size, then stretched to its drawn size if the two differ. Tinting
 * and the opacity test are separate steps for the caller, and tinting consumes the surface it is
 * given.
 */
#include "render/ExactRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>

namespace engine {

namespace {

// SDL looks up the processor's features (and its stretcher's choice of
// code) the first time it needs them; that happens here, on the calling
// thread, before any worker could race to do it.
void WarmUpOnce() {
    static const bool warm = [] {
        SDL_HasSSE2();
        SDL_Surface* a = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* b = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_RGBA32);
        if (a && b) SDL_SoftStretchLinear(a, nullptr, b, nullptr);
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        return true;
    }();
    (void)warm;
}

void Make(ExactRaster::Job& job) {
    SDL_Surface* s = ExactRaster::Rasterise(job.svgText, job.rasterWidth, job.rasterHeight);
    // A raster in another pixel format is left at its bucket size, so a non-null surface does not
    // guarantee width x height.
    if (s && s->format->format == SDL_PIXELFORMAT_RGBA32 &&
        (s->w != job.width || s->h != job.height))
        s = ExactRaster::Resample(s, job.width, job.height);
    job.surface = s;
}

}  // namespace

void ExactRaster::MakeAll(std::vector<Job>& jobs) {
    if (jobs.empty()) return;
    WarmUpOnce();
    std::atomic<std::size_t> next{0};
    auto work = [&jobs, &next] {
        // The atomic counter gives each index to one thread, so no two threads write the same job.
        for (std::size_t i = next++; i < jobs.size(); i = next++) Make(jobs[i]);
    };
    // The calling thread works too: 10 jobs start 3 helpers, 1 job starts none. The empty check
    // above keeps this unsigned subtraction from wrapping.
    const std::size_t helpers = std::min<std::size_t>(jobs.size(), MAX_THREADS) - 1;
    // Declared after the counter and the lambda, so these threads join on return before what they
    // reference is destroyed.
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
}

SDL_Surface* ExactRaster::Rasterise(const std::string& svgText, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return s;
}

SDL_Surface* ExactRaster::Resample(SDL_Surface* source, int width, int height) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (out && SDL_SoftStretchLinear(source, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(source);
    return out;
}

SDL_Surface* ExactRaster::Modulate(SDL_Surface* source, Rgba8 tint) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_RGBA32);
    // Without blending, the copy keeps the source's alpha instead of mixing with the blank target.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
    if (out && SDL_BlitSurface(source, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(source);
    return out;
}

bool ExactRaster::IsOpaque(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    // ANDing keeps 0xFF only if every alpha is 0xFF; a single 0xFE clears a bit for good.
    std::uint8_t all = 0xFF;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) all &= row[x * 4 + 3];
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return all == 0xFF;
}

}  // namespace engine
