// The home screen's costs on the whole game, headless: a frame of the home
// screen with its city animation and counters (the step, then with the
// display list a renderer would draw), a frame of an event's leaderboard
// while it scrolls, and the first frame after entering the home scene (the
// scene built and started, without the designed loading bar).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameScenes.h"
#include "core/UserData.h"
#include "home/GameSetup.h"
#include "home/homescreen/HomeController.h"
#include "log/Debug.h"
#include "match/events/EventController.h"
#include "match/events/LeaderboardPanel.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/ScrollRect.h"
#include "ui/UiAutomation.h"
#include "ui/UiRenderer.h"

namespace {

// A launch run to the home screen with 20 trophies (every gate open).
struct Game {
    Game() {
        previousSink = engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
        engine::EngineOptions options;
        options.seed = 1;
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine->clock().SetLocalIso("2026-03-05T09:00:00");
        GameSetup::Install(*engine);
        UserData::currentTrophy(20);
        for (int i = 0; i < 3000 && !HomeController::Instance(); ++i) engine->StepFrames(1);
        engine->Advance(8.0f);
    }
    ~Game() {
        engine.reset();
        engine::Debug::SetSink(previousSink);
    }
    bool atHome() const { return HomeController::Instance() != nullptr; }

    std::unique_ptr<engine::Engine> engine;
    engine::Debug::Sink previousSink;
};

void BM_HomeFrame(benchmark::State& state) {
    Game game;
    if (!game.atHome()) state.SkipWithError("the home screen never came");
    const float frame = game.engine->frameInterval();
    const bool withDisplayList = state.range(0) != 0;
    for (auto _ : state) {
        game.engine->Step(frame);
        if (withDisplayList)
            benchmark::DoNotOptimize(engine::UiRenderer::Get().Build().commands.size());
    }
    state.SetLabel(withDisplayList ? "step + display list" : "step");
}
BENCHMARK(BM_HomeFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LeaderboardScrollFrame(benchmark::State& state) {
    Game game;
    EventController::SetFashionEventJoin(FashionEventType::wedding, true);
    if (HomeController* home = HomeController::Instance()) home->OnEventTapped(0);
    game.engine->Advance(1.0f);
    engine::GameObject* go = engine::UiAutomation::FindByName(*game.engine, "LeaderboardPanel");
    LeaderboardPanel* panel = go ? go->GetComponent<LeaderboardPanel>() : nullptr;
    if (!panel || !panel->scrollRect) {
        state.SkipWithError("the leaderboard never opened");
        return;
    }
    const float frame = game.engine->frameInterval();
    int step = 0;
    for (auto _ : state) {
        // A steady fling up and down the thirty rows.
        panel->scrollRect->SetVelocity({0.0f, (step++ / 60) % 2 == 0 ? 2500.0f : -2500.0f});
        game.engine->Step(frame);
        benchmark::DoNotOptimize(engine::UiRenderer::Get().Build().commands.size());
    }
}
BENCHMARK(BM_LeaderboardScrollFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HomeFirstFrame(benchmark::State& state) {
    Game game;
    if (!game.atHome()) state.SkipWithError("the home screen never came");
    const float frame = game.engine->frameInterval();
    for (auto _ : state) {
        state.PauseTiming();
        game.engine->scenes().LoadScene(GameScenes::MODEL_SCENE);
        game.engine->Step(frame);
        state.ResumeTiming();
        // The frame that builds the scene, then its first frame: Start, the
        // first Update and the display list.
        game.engine->scenes().LoadScene(GameScenes::HOME_SCENE);
        game.engine->Step(frame);
        game.engine->Step(frame);
        benchmark::DoNotOptimize(engine::UiRenderer::Get().Build().commands.size());
    }
    if (!game.atHome()) state.SkipWithError("the home scene did not come back");
}
BENCHMARK(BM_HomeFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
