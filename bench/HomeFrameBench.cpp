// HomeFrameBench: one frame of the home screen with nothing changing, the
// way the window draws it — the engine's step, then the display list built
// from the object tree — with real fonts measuring the texts. Reports the
// median time, the heap allocations per frame, and, with the list also
// painted off-screen, the text-measuring calls per frame (goal: none when
// nothing changed) and the allocations of the painted frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "core/GameScenes.h"
#include "home/GameSetup.h"
#include "log/Debug.h"
#include "render/FontCache.h"
#include "render/SdlRenderServices.h"
#include "render/SurfaceTarget.h"
#include "runtime/Engine.h"
#include "ui/RenderServices.h"
#include "ui/UiRenderer.h"
#include "ui/UiScreen.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Every heap allocation of the program is counted.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// The game booted headless to its home screen, past the start-up ads.
struct HomeScreen {
    HomeScreen() {
        previousSink = engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
        engine::EngineOptions options;
        options.seed = 1;
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine::RenderServices::Install(std::make_shared<engine::SdlRenderServices>());
        engine::UiScreen::Get().SetScreenSize(1080.0f, 1920.0f);
        installed = GameSetup::Install(*engine).empty();
        for (int i = 0; i < 60 * 60 &&
                        engine->scenes().GetActiveScene().buildIndex() != GameScenes::HOME_SCENE;
             ++i) {
            engine->StepFrames(1);
        }
        engine->Advance(3.0f);  // the home screen's own entrance settles
    }
    ~HomeScreen() {
        engine.reset();
        engine::RenderServices::Install(nullptr);
        engine::Debug::SetSink(previousSink);
    }
    bool installed = false;
    bool atHome() const {
        return installed &&
               engine->scenes().GetActiveScene().buildIndex() == GameScenes::HOME_SCENE;
    }

    std::unique_ptr<engine::Engine> engine;
    engine::Debug::Sink previousSink;
};

void BM_HomeFrameWithDisplayList(benchmark::State& state) {
    HomeScreen home;
    if (!home.atHome()) {
        state.SkipWithError("the home screen never came");
        return;
    }
    const float frame = home.engine->frameInterval();
    std::size_t commands = 0;
    long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        home.engine->Step(frame);
        commands = engine::UiRenderer::Get().Build().commands.size();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_HomeFrameWithDisplayList)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HomeFramePaintedTextMeasures(benchmark::State& state) {
    HomeScreen home;
    if (!home.atHome()) {
        state.SkipWithError("the home screen never came");
        return;
    }
    engine::SurfaceTarget target(540, 960);
    const float frame = home.engine->frameInterval();
    for (int i = 0; i < 3; ++i) {  // caches warm
        home.engine->Step(frame);
        target.Draw(engine::UiRenderer::Get().Build());
    }
    const long long before = engine::FontCache::measureCalls();
    const long long allocsBefore = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        home.engine->Step(frame);
        target.Draw(engine::UiRenderer::Get().Build());
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - allocsBefore) / static_cast<double>(frames);
    state.counters["measures/frame"] =
        static_cast<double>(engine::FontCache::measureCalls() - before) /
        static_cast<double>(frames);
}
BENCHMARK(BM_HomeFramePaintedTextMeasures)->Unit(benchmark::kMicrosecond);

}  // namespace
