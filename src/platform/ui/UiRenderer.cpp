#include "ui/UiRenderer.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Camera.h"
#include "ui/CanvasWalker.h"
#include "ui/Graphic.h"
#include "ui/LayoutRebuilder.h"
#include "ui/UiScreen.h"

namespace engine {

namespace {

// The lowest-depth camera that is on clears the frame.
const Camera* ClearingCamera(Engine& engine) {
    const Camera* best = nullptr;
    for (Scene* scene : {&engine.scenes().GetActiveScene(), &engine.scenes().keptScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (!root) continue;
            for (Camera* cam : root->GetComponentsInChildren<Camera>()) {
                if (cam->enabled() && (!best || cam->depth < best->depth)) best = cam;
            }
        }
    }
    return best;
}

}  // namespace

UiRenderer& UiRenderer::Get() { return Engine::Get().Module<UiRenderer>(); }

const DisplayList& UiRenderer::Build() {
    LayoutRebuilder::RebuildAll(engine_);
    list_ = DisplayList{};
    Vec2 size = UiScreen::Get().canvasSize();
    list_.canvasWidth = size.x;
    list_.canvasHeight = size.y;
    if (const Camera* cam = ClearingCamera(engine_)) list_.clearColor = cam->backgroundColor;
    CanvasWalker::Walk(engine_, [&](GameObject& go, const UiDrawState& state) {
        if (state.alpha <= 0.0f) return;
        for (int i = 0; i < go.componentCount(); ++i) {
            auto* g = dynamic_cast<Graphic*>(go.GetComponentAt(i));
            if (g && g->enabled() && !g->IsDestroying()) g->Draw(list_.commands, state);
        }
    });
    return list_;
}

}  // namespace engine
