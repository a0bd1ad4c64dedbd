// The wardrobe and the saved-doll list: opening the wardrobe with 20 premium
// dolls up to its first frame (built, woken, laid out and turned into draw
// commands), and one headless frame of the saved-doll list holding 50 dolls.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "dolls/DollPrefab.h"
#include "dolls/premium/PremiumDollCatalogue.h"
#include "dolls/saved/TabScrollDoll.h"
#include "dolls/wardrobe/WardrobePopup.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/UiRenderer.h"

namespace {

// Members are destroyed in reverse order, so the engine goes before the store it was using, and
// the destructor body detaches the store from PlayerPrefs before either is gone.
struct Stage {
    Stage() {
        engine::EngineOptions options;
        options.seed = 3;
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine->scenes().Register(0, "bench", [] {});
        engine->Boot(0);
        engine::PlayerPrefs::Install(&store);
        DollPrefab::Register();
        canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
    }
    ~Stage() { engine::PlayerPrefs::Install(nullptr); }

    engine::MemoryStore store;
    std::unique_ptr<engine::Engine> engine;
    engine::RectTransform* canvas = nullptr;
};

// Twenty dolls: the authored ones again under new ids.
std::shared_ptr<const PremiumDollCatalogue> TwentyDolls() {
    auto authored = PremiumDollCatalogue::Load();
    auto twenty = std::make_shared<PremiumDollCatalogue>();
    // The emptiness test also keeps the modulo below from dividing by zero; with no authored dolls
    // the catalogue comes back empty. With 6 authored dolls, i = 7 copies doll 1 and gives it id
    // 507.
    for (int i = 0; i < 20 && !authored->premiumDolls.empty(); ++i) {
        PremiumDollScriptable doll =
            authored->premiumDolls[static_cast<std::size_t>(i) % authored->premiumDolls.size()];
        // Ids run from 500 to 519, so repeated copies of one authored doll stay distinct, and
        // wardrobeCells lists the same ids in the same order.
        doll.characterId = 500 + i;
        doll.canGotInWardrobe = true;
        doll.isHalloween = false;
        twenty->premiumDolls.push_back(doll);
        twenty->wardrobeCells.push_back(doll.characterId);
    }
    return twenty;
}

void BM_OpenWardrobeWith20Dolls(benchmark::State& state) {
    Stage stage;
    auto catalogue = TwentyDolls();
    // Stepped before the loop so that the bare canvas's first frame is not timed.
    engine::Engine::Get().StepFrames(1);
    for (auto _ : state) {
        engine::GameObject* popup = WardrobePopup::Build(stage.canvas->gameObject(), catalogue);
        popup->SetActive(true);
        stage.engine->StepFrames(1);
        // Keeps the compiler from dropping the build because nothing reads its result.
        benchmark::DoNotOptimize(engine::UiRenderer::Get().Build());
        // Teardown is left out of the time, yet must happen in each pass, or popups would pile up
        // under the canvas and slow the later passes.
        state.PauseTiming();
        stage.engine->DestroyImmediate(popup);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWardrobeWith20Dolls)->Unit(benchmark::kMillisecond);

void BM_SavedDollListFrameWith50Dolls(benchmark::State& state) {
    Stage stage;
    auto* manager = engine::GameObject::Create("GameManagerData")->AddComponent<GameManagerData>();
    // Starts from an empty collection so that the list holds exactly the 50 dolls added below,
    // with ids 1 to 50.
    manager->userData().listCharacters.clear();
    for (int i = 0; i < 50; ++i) {
        DollDecoreData doll(i + 1, "Doll " + std::to_string(i + 1));
        manager->userData().listCharacters.push_back(doll);
    }
    TabScrollDoll* list = TabScrollDoll::Build(stage.canvas, "TabScrollDoll", UiPlace::Fill());
    list->LoadListCharacters();
    // Two untimed frames absorb the list's first-frame work, leaving the loop to time a list that
    // is already up.
    stage.engine->StepFrames(2);
    for (auto _ : state) stage.engine->StepFrames(1);
}
BENCHMARK(BM_SavedDollListFrameWith50Dolls)->Unit(benchmark::kMicrosecond);

}  // namespace
