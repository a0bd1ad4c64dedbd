// EventSystem: turns pointer and key input into UI events, one per engine.
// The input layer (and the automation driver) reports pointer down, move and
// up in screen pixels; a press goes to the topmost raycast target under it,
// and from there up the parent chain to the first object that handles it. A
// tap (down and up on the same object, no drag) clicks; moving past the
// drag threshold starts a drag instead. Typed text goes to the selected
// input field. Game code can also ask whether the screen was pressed or
// released, or the back key pressed, this frame.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "runtime/Math.h"
#include "runtime/Object.h"
#include "ui/PointerEventData.h"

namespace engine {

class Engine;
class GameObject;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    // The current engine's event system.
    static EventSystem& Get();

    // False: pointer input reaches no UI object (the frame flags still
    // count it), e.g. while a scene transition plays.
    bool enabled = true;
    // Screen pixels a press may move and still be a tap.
    float dragThreshold = 10.0f;

    void PointerDown(Vec2 screenPixel, int pointerId = 0);
    void PointerMove(Vec2 screenPixel, int pointerId = 0);
    void PointerUp(Vec2 screenPixel, int pointerId = 0);

    // Keys from the input layer.
    void TypeText(std::string_view utf8);
    void KeyBackspace();
    void Submit();
    void KeyBack();
    // While a layer above the game (a full-screen ad) holds the back key, it
    // does not reach the game.
    void SetBackKeyCaptured(bool captured) { backCaptured_ = captured; }
    // True while an input field has the focus: the input layer then sends
    // Backspace to KeyBackspace rather than treating it as the back key.
    bool IsEditingText() const;

    // Since the end of the previous frame. Presses, releases and the back
    // key are delivered at once, but a frame reports each of these signals
    // once: a second press (after a whole tap) or a second back key in the
    // same frame is queued and reported by the next frame, and so on, so
    // game code that looks once a frame sees every one.
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }
    bool WasBackPressedThisFrame() const { return backThisFrame_; }
    bool IsPointerHeld() const;
    // The last pointer position, in canvas points.
    Vec2 pointerPosition() const { return lastPosition_; }
    // Whether the last pointer position is over a raycast target.
    bool IsPointerOverGameObject();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (null: none).
    void SetSelectedGameObject(GameObject* go);

    // Raycast targets under a canvas point, topmost first.
    std::vector<GameObject*> RaycastAll(Vec2 canvasPoint);
    GameObject* Raycast(Vec2 canvasPoint);

private:
    struct Press {
        PointerEventData data;
        Ref<GameObject> clickHandler;  // the object a tap would click
        Vec2 pressScreen;
        bool active = false;
    };

    void EndFrame();

    Engine& engine_;
    int hookId_ = 0;
    // Entries are never erased, so a handler that reports more input while
    // we are inside another handler cannot pull an entry from under us.
    std::map<int, Press> presses_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    Vec2 lastPosition_;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool backThisFrame_ = false;
    bool backCaptured_ = false;
    bool tappedThisFrame_ = false;  // a press and its release both came this frame
    int queuedTaps_ = 0;            // whole taps for the next frames to report
    int queuedBacks_ = 0;
};

}  // namespace engine
