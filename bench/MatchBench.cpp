// MatchBench: the fashion match's costs. The judging logic alone (outcome,
// scores and the opponent's look over a real catalogue); a whole match on
// the headless game at full speed, from the match entry to the chest's close
// and the home button; and a frame of the judging with both dolls on screen
// and the part-score and winner particles flying.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "dolls/DollCatalogue.h"
#include "dolls/dressup/DollSkinController.h"
#include "home/GameSetup.h"
#include "log/Debug.h"
#include "match/fashion/DollDecoreController.h"
#include "match/fashion/EnemyLook.h"
#include "match/fashion/MatchEffects.h"
#include "match/fashion/MatchEntry.h"
#include "match/fashion/MatchJudge.h"
#include "resources/Resources.h"
#include "rewards/chest/PopupChest.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/UiAutomation.h"

namespace {

void BM_JudgingLogic(benchmark::State& state) {
    engine::Engine engine;
    engine.scenes().Register(0, "bench", [] {});
    engine.Boot(0);
    auto catalogue =
        engine::Resources::Load<DollConfigScriptable>("ListSpriteTopics/DecoreConfigParty");
    if (!catalogue) {
        state.SkipWithError("no catalogue");
        return;
    }
    MatchJudge judge;
    std::vector<int> player(18, -1);
    player[1] = 0;
    player[2] = 1;
    player[13] = 2;
    player[14] = 3;
    player[10] = 1;
    for (auto _ : state) {
        MatchScores s = judge.DrawScores(false);
        std::vector<int> look = EnemyLook::Draw(player, *catalogue, s.player, s.enemy);
        benchmark::DoNotOptimize(look.data());
    }
    state.SetItemsProcessed(state.iterations());
}

// The headless game, on its home screen, with log lines going nowhere.
struct Game {
    Game() {
        engine::EngineOptions options;
        options.seed = 3;
        engine = std::make_unique<engine::Engine>(std::move(options));
        GameSetupOptions setup;
        setup.ads = GameSetupOptions::Ads::NoNetwork;
        ok = GameSetup::Install(*engine, setup).empty() &&
             RunUntil([this] { return Scene() == GameScenes::HOME_SCENE; });
        engine->Advance(4.0f);
        UserData::currentTutorial(5);
    }
    int Scene() { return engine->scenes().GetActiveScene().buildIndex(); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && !done(); ++i) engine->StepFrames(1);
        return done();
    }
    engine::GameObject* Active(const char* name) {
        engine::GameObject* go = engine::UiAutomation::FindByName(*engine, name);
        return go && go->activeInHierarchy() ? go : nullptr;
    }
    DollDecoreController* Match() {
        DollSkinController* skin = DollSkinController::Instance();
        return skin ? dynamic_cast<DollDecoreController*>(skin->decoreController.get()) : nullptr;
    }
    PopupChest* Chest() {
        engine::GameObject* go = Active("PopupChest");
        return go ? go->GetComponent<PopupChest>() : nullptr;
    }
    // Entry to scene 1 with the look submitted.
    bool StartAndSubmit() {
        if (!MatchEntry::StartMatch(3)) return false;
        if (!RunUntil([this] {
                return Scene() == GameScenes::CHARACTER_SCENE && Match() && Active("buttonSubmit");
            }))
            return false;
        engine->StepFrames(2);
        Match()->OnSubmitLookTapped();
        return true;
    }

    std::unique_ptr<engine::Engine> engine;
    bool ok = false;
};

// Whole matches, the game stepped at framesPerSecond (0: the game's own rate).
void WholeMatches(benchmark::State& state, int framesPerSecond) {
    auto sink = engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    Game game;
    if (!game.ok) state.SkipWithError("the game did not reach home");
    if (framesPerSecond > 0) game.engine->time().targetFrameRate = framesPerSecond;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::int64_t firstFrame = game.engine->time().frameCount;
        if (!game.StartAndSubmit()) {
            state.SkipWithError("the match did not start");
            break;
        }
        if (!game.RunUntil([&game] { return game.Chest() != nullptr; })) {
            state.SkipWithError("no chest");
            break;
        }
        PopupChest* chest = game.Chest();
        chest->OnGetDiamondTapped();
        chest->OnGetTicketTapped();
        game.RunUntil([chest] {
            return chest->buttonClose && chest->buttonClose->gameObject()->activeInHierarchy();
        });
        chest->OnHideTapped();
        game.RunUntil([&game] {
            return game.Active("homeButton") != nullptr || game.Active("PopupChestRoom");
        });
        frames += game.engine->time().frameCount - firstFrame;
        state.PauseTiming();
        // The room, when the keys opened it, is not part of the measured match.
        UserData::currentKey(0);
        game.engine->scenes().LoadScene(GameScenes::HOME_SCENE);
        game.engine->StepFrames(2);
        state.ResumeTiming();
    }
    state.counters["matches"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/match"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    engine::Debug::SetSink(sink);
}

void BM_WholeMatch(benchmark::State& state) {
    WholeMatches(state, 0);
}

// The same match stepped in 1/20 s frames: every tween and wait still runs
// its whole game time, in a third of the frames.
void BM_WholeMatchAt20Fps(benchmark::State& state) {
    WholeMatches(state, 20);
}

void BM_JudgingFrame(benchmark::State& state) {
    auto sink = engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    Game game;
    if (!game.ok || !game.StartAndSubmit()) {
        state.SkipWithError("the match did not start");
        engine::Debug::SetSink(sink);
        return;
    }
    // Into the reveal: both dolls out, the score block up.
    game.engine->Advance(7.0f);
    DollDecoreController* match = game.Match();
    MatchEffects* fx = match ? match->effectManager.get() : nullptr;
    if (!fx) {
        state.SkipWithError("no match screen");
        engine::Debug::SetSink(sink);
        return;
    }
    int live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Keep the busiest mix: a winner burst and a part particle per side in flight.
        if (fx->liveParticles() < 24) {
            fx->StartFxWinner({540.0f, 600.0f, 0.0f});
            fx->SpawnPartMyFx({300.0f, 900.0f, 0.0f});
            fx->SpawnPartEnemyFx({780.0f, 900.0f, 0.0f});
        }
        live = fx->liveParticles();
        state.ResumeTiming();
        game.engine->StepFrames(1);
    }
    state.counters["particles"] = live;
    engine::Debug::SetSink(sink);
}

}  // namespace

BENCHMARK(BM_JudgingLogic);
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeMatchAt20Fps)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JudgingFrame)->Unit(benchmark::kMicrosecond);
