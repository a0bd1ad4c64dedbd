/*
 * Each build settles layout first, then fills in the canvas size and clear colour, and lastly
 * walks the canvases so that each enabled graphic writes its commands. The order matters because
 * the walk uses the rects that layout leaves behind. The display list is a member rewritten in
 * place, so a reference kept from an earlier build shows the newest one, not a snapshot.
 */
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

// An inactive object ends the search for its whole subtree. The depth test is strict, so on a tie
// the camera met first stays: depths 1, 0, 0 give the second.
void FindClearingCamera(GameObject& go, const Camera*& best) {
    if (!go.activeSelf()) return;
    go.ForEachComponentOf<Camera>([&](const Camera& cam) {
        if (cam.enabled() && !cam.rendersToTarget && (!best || cam.depth < best->depth))
            best = &cam;
    });
    for (int i = 0; i < go.childCount(); ++i) {
        if (GameObject* child = go.GetChild(i)) FindClearingCamera(*child, best);
    }
}

// The lowest-depth camera that is on clears the frame. Walked in place:
// this runs every frame.
const Camera* ClearingCamera(Engine& engine) {
    const Camera* best = nullptr;
    for (Scene* scene : {&engine.scenes().GetActiveScene(), &engine.scenes().keptScene()}) {
        for (int i = 0; i < scene->rootCount(); ++i) {
            GameObject* root = scene->RootAt(i);
            if (root && !root->IsDestroying()) FindClearingCamera(*root, best);
        }
    }
    return best;
}

}  // namespace

UiRenderer& UiRenderer::Get() {
    return Engine::Get().Module<UiRenderer>();
}

const DisplayList& UiRenderer::Build() {
    LayoutRebuilder::RebuildAll(engine_);
    Vec2 size = UiScreen::Get().canvasSize();
    list_.canvasWidth = size.x;
    list_.canvasHeight = size.y;
    // Without this reset the reused list would keep the colour of a camera that has since gone.
    list_.clearColor = DisplayList{}.clearColor;
    if (const Camera* cam = ClearingCamera(engine_)) list_.clearColor = cam->backgroundColor;
    // Written over the last frame's commands, which keep their storage.
    DisplayListWriter out(list_.commands);
    CanvasWalker::Walk(engine_, [&](GameObject& go, const UiDrawState& state) {
        if (state.alpha <= 0.0f) return;
        go.ForEachComponentOf<Graphic>([&](Graphic& g) {
            if (g.enabled()) g.Draw(out, state);
        });
    });
    out.Finish();
    return list_;
}

}  // namespace engine
