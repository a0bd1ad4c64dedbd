// CanvasWalker: visits the UI in drawing order, for the renderer (what to
// draw), the event system (what a tap hits: the last one drawn) and the
// automation listing (what is visible). Canvases come in drawing order; each
// canvas's tree is walked depth first in child order, skipping inactive
// objects, hidden canvases and parts clipped away, with the canvas-group
// alpha and the clip of scroll views passed down.
#pragma once

#include <functional>
#include <vector>

#include "ui/UiDrawState.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;

class CanvasWalker {
public:
    using Visitor = std::function<void(GameObject&, const UiDrawState&)>;

    // Canvases drawn on their own, in drawing order: camera canvases (by
    // camera depth), then overlays; each by sortingOrder, ties in scene
    // order (the active scene, then the kept objects).
    static std::vector<Canvas*> CanvasesInDrawingOrder(Engine& engine);
    static void Walk(Engine& engine, const Visitor& visit);
    // One canvas's tree, as Walk visits it (a target camera's canvases,
    // which Walk leaves out).
    static void WalkCanvas(Canvas& canvas, const Visitor& visit);
    // The state the walk hands to go's children's parent: the groups and
    // clips of go's ancestors.
    static UiDrawState StateAbove(const GameObject& go);
    // Clips what is below it: a RectMask, or a scroll view's viewport.
    static bool ClipsChildren(const GameObject& go);
};

}  // namespace engine
