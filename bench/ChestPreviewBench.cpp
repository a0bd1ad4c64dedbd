// What the chest screen's preview camera costs a frame: the display list of
// the chest screen with its preview drawn through the camera's own target,
// against the same chest drawn as plain pictures in the screen.
#include <benchmark/benchmark.h>

#include "core/GameManagerData.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "resources/Resources.h"
#include "rewards/chest/ChestCamera.h"
#include "rewards/chest/PopupChest.h"
#include "rewards/chest/PopupChestPrefab.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiRenderer.h"

namespace {

struct ChestScreen {
    explicit ChestScreen(bool throughCamera) {
        engine.scenes().Register(0, "chest", [] {});
        engine.Boot(0);
        engine::GameObject::Create("GameManagerData")->AddComponent<GameManagerData>();
        auto* canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        engine::GameObject* root = PopupChestPrefab::Build(canvas->gameObject());
        root->SetActive(true);
        auto* chest = root->GetComponent<PopupChest>();
        engine::GameObject* holder = chest->chestHolder->gameObject();
        if (throughCamera) {
            ChestCamera::Build(holder);
        } else {
            // The same three pictures, in the screen itself.
            engine::RectTransform* rt = UiRect::Create("Plain", holder, UiPlace::Fill());
            UiImage::Add(rt, "UI/Chest/preview_stage", false);
            UiImage::Add(UiRect::Create("glow", rt, UiPlace::Fill()), "UI/Chest/glow", false)
                ->gameObject()
                ->SetActive(false);
            UiImage::Add(UiRect::Create("Chest", rt, UiPlace::Fill().Inset(40, 40, 40, 40)),
                         "UI/Chest/chest", false);
        }
        engine.StepFrames(3);
    }
    engine::Engine engine;
};

void BM_ChestScreenFrameList(benchmark::State& state) {
    ChestScreen screen(state.range(0) != 0);
    for (auto _ : state) {
        const engine::DisplayList& list = engine::UiRenderer::Get().Build();
        benchmark::DoNotOptimize(list.commands.size());
    }
    state.SetLabel(state.range(0) ? "preview through its camera" : "plain pictures");
}
BENCHMARK(BM_ChestScreenFrameList)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
