// BootBench: a headless launch from an empty profile up to the end of the
// start-up scene's set-up — the services started, their fetch done, the hub
// and the ad wrapper made — stopping when the home scene's loading bar
// appears (the designed 7 s bar is not measured). Content is read from disk
// every time, as on a cold start; log lines go nowhere.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameManagerData.h"
#include "home/GameSetup.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"

namespace {

bool LoadingBarShown() {
    GameManagerData* manager = GameManagerData::Instance();
    return manager && manager->loadingPopup && manager->loadingPopup->activeInHierarchy();
}

void BM_BootToLoadingBar(benchmark::State& state) {
    auto previousSink = engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    int frames = 0;
    for (auto _ : state) {
        engine::EngineOptions options;
        options.seed = 1;
        auto engine = std::make_unique<engine::Engine>(std::move(options));
        if (!GameSetup::Install(*engine).empty()) state.SkipWithError("the game did not install");
        frames = 0;
        while (!LoadingBarShown() && frames < 10000) {
            engine->StepFrames(1);
            ++frames;
        }
        if (!LoadingBarShown()) state.SkipWithError("the loading bar never appeared");
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    engine::Debug::SetSink(previousSink);
}

}  // namespace

BENCHMARK(BM_BootToLoadingBar)->Unit(benchmark::kMillisecond);
