// The dress-up screen's costs: a frame with a full grid and the doll (the
// frame step, then with the display list a renderer would draw), a frame
// while a paint card is being wiped (and the pixels a renderer re-uploads
// for it), and a tab switch (refilling and reordering the cell pool).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "dolls/dressup/DollDecorePage.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpScreen.h"
#include "dolls/dressup/ItemButton.h"
#include "dolls/dressup/ScrollListItemBase.h"
#include "dolls/makeup/PaintCard.h"
#include "render/SpriteCache.h"
#include "resources/PixelSurface.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"
#include "ui/UiRenderer.h"
#include "ui/UiScreen.h"

namespace {

// A headless engine in scene 1 with the dress-up screen open on `tab`.
struct Screen {
    explicit Screen(int tab, int trophies = 30) : engine(Options()) {
        engine.scenes().Register(1, "character_scene", [] {});
        engine.Boot(1);
        engine::GameObject::Create("GameManagerData")->AddComponent<GameManagerData>();
        UserData::currentTrophy(trophies);
        auto* canvas = engine::RectTransform::Create("CharacterScene");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        skin = DressUpScreen::Build(canvas->gameObject());
        engine.StepFrames(3);
        skin->decoreController->OnDecoreTabClicked(tab);
        engine.Advance(1.0f);
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 5;
        return o;
    }
    int VisibleCells() const {
        int n = 0;
        for (auto& cell : skin->decoreController->decorePage->itemButtons) n += cell && cell->gameObject()->activeSelf();
        return n;
    }

    engine::Engine engine;
    DollSkinController* skin = nullptr;
};

constexpr int LIP_TAB = 7;
constexpr int COMBINED_TAB = 16;

void BM_DressUpFrame(benchmark::State& state) {
    Screen screen(COMBINED_TAB);  // the largest grid: hats, bracelets and skirts
    const float frame = screen.engine.frameInterval();
    const bool withDisplayList = state.range(0) != 0;
    for (auto _ : state) {
        screen.engine.Step(frame);
        if (withDisplayList) benchmark::DoNotOptimize(engine::UiRenderer::Get().Build().commands.size());
    }
    state.counters["cells"] = screen.VisibleCells();
    state.SetLabel(withDisplayList ? "step + display list" : "step");
}
BENCHMARK(BM_DressUpFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PaintFrame(benchmark::State& state) {
    Screen screen(LIP_TAB);
    PaintCard* card = screen.skin->GetScratch(0);
    card->Fill();
    auto& rt = engine::RectTransform::Of(*card->gameObject());
    rt.SyncChain();
    engine::CanvasRect box = rt.CanvasBounds();
    engine::EventSystem& events = engine::EventSystem::Get();
    engine::UiScreen& ui = engine::UiScreen::Get();
    // A renderer's view of the card: only what changed is copied each frame.
    engine::SpriteCache uploads(nullptr, 64u << 20);
    uploads.Get(card->surface()->path(), 0, 0);
    std::uint64_t before = uploads.surfacePixelsUploaded();
    events.PointerDown(ui.CanvasToScreen({box.x, box.y + box.h / 2}));
    const float frame = screen.engine.frameInterval();
    const bool withDisplayList = state.range(0) != 0;
    int step = 0, frames = 0;
    for (auto _ : state) {
        // Back and forth across the card, refilled when wiped through.
        float t = static_cast<float>(step++ % 40) / 40.0f;
        float x = box.x + box.w * (step / 40 % 2 ? 1.0f - t : t);
        events.PointerMove(ui.CanvasToScreen({x, box.y + box.h * (0.3f + 0.4f * t)}));
        screen.engine.Step(frame);
        if (withDisplayList) benchmark::DoNotOptimize(engine::UiRenderer::Get().Build().commands.size());
        uploads.Get(card->surface()->path(), 0, 0);
        if (card->Progress() < 0.2f) card->Fill();
        ++frames;
    }
    events.PointerUp(ui.CanvasToScreen({box.x, box.y}));
    const engine::PixelSurface* surface = card->surface();
    double perFrame = static_cast<double>(uploads.surfacePixelsUploaded() - before) / std::max(1, frames);
    state.counters["uploaded_px_per_frame"] = perFrame;
    state.counters["card_px"] = surface->width() * surface->height();
    state.SetLabel(withDisplayList ? "step + display list" : "step");
}
BENCHMARK(BM_PaintFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TabSwitch(benchmark::State& state) {
    Screen screen(LIP_TAB);
    ScrollListItemBase& tabs = *screen.skin->decoreController;
    const int tabsToVisit[] = {LIP_TAB, COMBINED_TAB, 14, 2};
    int i = 0;
    for (auto _ : state) {
        tabs.UpdateDecoreTabClicked(tabsToVisit[i++ % 4]);
        tabs.SnapToFirst();  // the layout the delayed snap does
    }
    state.counters["cells"] = screen.VisibleCells();
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
