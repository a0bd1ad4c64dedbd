// UiAutomation: the UI side of the automation driver and scenario tests:
// list and describe objects, find them by name or path, and tap, drag or
// type into them through the event system, as a finger would.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/UiObjectInfo.h"

namespace engine {

class Engine;
class GameObject;

class UiAutomation {
public:
    // Every object of the active scene and of the kept objects, depth first.
    static std::vector<UiObjectInfo> ListObjects(Engine& engine);
    static UiObjectInfo Describe(Engine& engine, GameObject& go);

    // By name: a visible object first, else an active one, else any.
    static GameObject* FindByName(Engine& engine, std::string_view name);
    // By path from a scene root ("Canvas/Popup/Close").
    static GameObject* FindByPath(Engine& engine, std::string_view path);

    // Why a finger could not tap go now ("" if it could): it is inactive,
    // hidden (transparent, clipped away or off the canvases), not
    // interactable (its control or a canvas group says so), covered at its
    // centre by another object, or the screen takes no taps at all.
    static std::string WhyNotTappable(Engine& engine, GameObject& go);
    // Press and release at the object's centre; false when it has no rect.
    static bool Tap(GameObject& go);
    static void TapAt(Vec2 canvasPoint);
    // Press at the object's centre, move to a canvas point in `steps` moves
    // (betweenSteps runs after each, e.g. to step a frame), release there.
    static bool Drag(GameObject& go, Vec2 toCanvasPoint, int steps = 8,
                     const std::function<void()>& betweenSteps = {});
    // Focuses the input field on go and types text; Submit afterwards if
    // asked. False when go has no input field that takes the focus.
    static bool Type(GameObject& go, std::string_view text, bool submit = false);
};

}  // namespace engine
