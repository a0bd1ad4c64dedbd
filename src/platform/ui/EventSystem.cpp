/*
 * Routes input in two separate ways: events sent to handlers at once, and flags that game code
 * polls. PointerDown raycasts and stores its targets in a record for that pointer id; PointerMove
 * may turn the press into a drag, and PointerUp finishes with the stored targets. Handlers can
 * destroy objects or change the selection while they run, so targets are held as Ref and tested
 * again between steps. The flags are set as input arrives, and EndFrame, hooked to the engine's
 * end of frame, clears them or refills them from the queues.
 */
#include "ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "log/Debug.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/CanvasWalker.h"
#include "ui/Graphic.h"
#include "ui/IBeginDragHandler.h"
#include "ui/IDeselectHandler.h"
#include "ui/IDragHandler.h"
#include "ui/IEndDragHandler.h"
#include "ui/IInitializePotentialDragHandler.h"
#include "ui/IPointerClickHandler.h"
#include "ui/IPointerDownHandler.h"
#include "ui/IPointerUpHandler.h"
#include "ui/ISelectHandler.h"
#include "ui/InputField.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace engine {

namespace {

template <class I>
bool Handles(const GameObject& go) {
    if (!go.GetComponent<I>()) return false;
    for (int i = 0; i < go.componentCount(); ++i) {
        Component* c = go.GetComponentAt(i);
        if (c && c->isActiveAndEnabled() && dynamic_cast<I*>(c)) return true;
    }
    return false;
}

// The first object from `from` up the parent chain with a live handler.
template <class I>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* go = from; go; go = go->parent()) {
        if (!go->IsDestroying() && Handles<I>(*go)) return go;
    }
    return nullptr;
}

// Calls every handler of I on go. Handlers may destroy anything (a close
// button destroys its popup), so the targets are gathered as handles first
// and each is checked again just before its call.
template <class I, class F>
void Execute(GameObject* go, F&& call) {
    // Callers pass the result of a handler search straight in, so null simply means there is
    // nobody to tell.
    if (!go) return;
    std::vector<Ref<Component>> targets;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (c && dynamic_cast<I*>(c)) targets.emplace_back(c);
    }
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
    }
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    // The hook captures this, which is why the destructor has to remove it: otherwise the engine
    // would call into a dead object.
    hookId_ = engine_.AddPhaseHook(FramePhase::EndOfFrame, [this] { EndFrame(); });
}

EventSystem::~EventSystem() {
    engine_.RemovePhaseHook(hookId_);
}

EventSystem& EventSystem::Get() {
    return Engine::Get().Module<EventSystem>();
}

// Three whole taps in one frame leave queuedTaps_ at 2, so this frame and the next two report a
// press and a release, and the one after reports none. tappedThisFrame_ is set along with them, so
// a real tap during a replayed frame joins the queue instead of merging with the replay.
void EventSystem::EndFrame() {
    // The next frame reports what this one had no room for.
    pressedThisFrame_ = releasedThisFrame_ = tappedThisFrame_ = queuedTaps_ > 0;
    if (queuedTaps_ > 0) --queuedTaps_;
    backThisFrame_ = queuedBacks_ > 0;
    if (queuedBacks_ > 0) --queuedBacks_;
}

bool EventSystem::IsPointerHeld() const {
    return std::any_of(presses_.begin(), presses_.end(),
                       [](const auto& p) { return p.second.active; });
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 canvasPoint) {
    // Hit tests use the rects as they stand, so pending layout changes are applied before the
    // walk.
    LayoutRebuilder::RebuildAll(engine_);
    std::vector<GameObject*> hits;
    CanvasWalker::Walk(engine_, [&](GameObject& go, const UiDrawState& state) {
        if (!state.blocksRaycasts || !state.InsideClip(canvasPoint)) return;
        if (!go.GetComponent<Graphic>()) return;
        // An object may carry several graphics. The first one that accepts the point records the
        // object and leaves the callback, so one visit adds it once at most.
        for (int i = 0; i < go.componentCount(); ++i) {
            auto* g = dynamic_cast<Graphic*>(go.GetComponentAt(i));
            if (!g || !g->raycastTarget || !g->enabled() || g->IsDestroying()) continue;
            RectTransform& rt = g->rectTransform();
            if (!rt.ContainsCanvasPoint(canvasPoint) ||
                !g->HitTest(rt.CanvasPointToLocal(canvasPoint)))
                continue;
            hits.push_back(&go);
            return;
        }
    });
    // Drawn last is on top.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::Raycast(Vec2 canvasPoint) {
    std::vector<GameObject*> hits = RaycastAll(canvasPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject() {
    return Raycast(lastPosition_) != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Set while the handlers below run, so a nested call is turned away before it touches
    // selected_.
    if (selecting_) {
        // A select or deselect handler asked to select again: refuse, as
        // following it could loop forever.
        Debug::LogWarning(
            "EventSystem: selection changed while a selection change was running; ignored");
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    // selected_ changes before any handler runs, so OnDeselect already sees the new selection
    // through currentSelectedGameObject.
    Ref<GameObject> old = selected_;
    selected_ = go;
    Execute<IDeselectHandler>(old.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    // Read again rather than taken from go, because OnDeselect may have destroyed the newly
    // selected object.
    if (GameObject* now = selected_.get())
        Execute<ISelectHandler>(now, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::PointerDown(Vec2 screenPixel, int pointerId) {
    Vec2 canvas = UiScreen::Get().ScreenToCanvas(screenPixel);
    lastPosition_ = canvas;
    // A second tap in one frame: its click comes now, its frame signals later.
    if (tappedThisFrame_) ++queuedTaps_;
    tappedThisFrame_ = false;
    pressedThisFrame_ = true;
    Press& press = presses_[pointerId];
    // Records are reused per pointer id, so whatever the last press left behind is wiped first.
    press = Press{};
    press.active = true;
    press.pressScreen = screenPixel;
    PointerEventData& e = press.data;
    e.pointerId = pointerId;
    e.position = e.pressPosition = canvas;
    e.screenPosition = screenPixel;
    e.eligibleForClick = true;
    // While disabled, the press is still recorded as active, so IsPointerHeld works. It has no
    // targets, so enabling input halfway through does not send its move or release to anything.
    if (!enabled) return;

    Ref<GameObject> hit = Raycast(canvas);
    e.hit = hit;
    // A press on anything but the selected field ends its editing.
    if (FindHandler<ISelectHandler>(hit.get()) != selected_.get()) SetSelectedGameObject(nullptr);

    // The handlers' objects may lie above the hit: pressing a label inside a button finds the
    // button. Without a pointer-down handler, the click handler's object becomes the press target
    // and can still get OnPointerUp.
    Ref<GameObject> pressTarget = FindHandler<IPointerDownHandler>(hit.get());
    if (pressTarget) {
        Execute<IPointerDownHandler>(pressTarget.get(),
                                     [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    } else {
        pressTarget = FindHandler<IPointerClickHandler>(hit.get());
    }
    e.pointerPress = pressTarget;
    // Stored apart from pointerPress, because the nearest click handler may be a different object
    // from the one that took the press. The search starts again from hit, since OnPointerDown may
    // have changed the hierarchy.
    press.clickHandler = FindHandler<IPointerClickHandler>(hit.get());
    e.pointerDrag = FindHandler<IDragHandler>(hit.get());
    // Sent on the press itself, before any movement and so before PointerMove tests
    // useDragThreshold.
    Execute<IInitializePotentialDragHandler>(
        e.pointerDrag.get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::PointerMove(Vec2 screenPixel, int pointerId) {
    Vec2 canvas = UiScreen::Get().ScreenToCanvas(screenPixel);
    lastPosition_ = canvas;
    auto it = presses_.find(pointerId);
    if (it == presses_.end() || !it->second.active) return;
    Press& press = it->second;
    PointerEventData& e = press.data;
    // Has to be worked out before position is overwritten; it is the movement since the last
    // report, not since the press.
    e.delta = canvas - e.position;
    e.position = canvas;
    e.screenPosition = screenPixel;
    // Measured in screen pixels from the press point, not from the last move. With a threshold of
    // 10, moving by (6, 8) is exactly 10 and still a tap, while (7, 8) is about 10.6 and is not.
    // Moving back does not restore the click.
    bool beyond = Distance(screenPixel, press.pressScreen) > dragThreshold;
    if (beyond) e.eligibleForClick = false;
    if (!enabled) return;

    Ref<GameObject> drag = e.pointerDrag;
    if (!drag) return;
    // With useDragThreshold off, the first move starts the drag however short it is. Such a drag
    // can still end in a click if the same object took the press and the distance stays within the
    // threshold.
    if (!e.dragging && (beyond || !e.useDragThreshold)) {
        e.dragging = true;
        Execute<IBeginDragHandler>(drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // The drag takes the press from another object: a button in a
        // scroll list lets go of its pressed look and will not click.
        Ref<GameObject> pressTarget = e.pointerPress;
        // When the same object takes both press and drag it keeps the press, and gets its
        // OnPointerUp at the real release.
        if (pressTarget && pressTarget != drag) {
            Execute<IPointerUpHandler>(pressTarget.get(),
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.pointerPress = nullptr;
            press.clickHandler = nullptr;
        }
    }
    // The first OnDrag follows OnBeginDrag within the same move. drag is tested again because
    // OnBeginDrag may have destroyed it.
    if (e.dragging && drag)
        Execute<IDragHandler>(drag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(Vec2 screenPixel, int pointerId) {
    Vec2 canvas = UiScreen::Get().ScreenToCanvas(screenPixel);
    lastPosition_ = canvas;
    releasedThisFrame_ = true;
    auto it = presses_.find(pointerId);
    if (it == presses_.end() || !it->second.active) return;
    Press& press = it->second;
    // Cleared before any handler runs, so a second release of this pointer, even one sent from a
    // handler, stops at the check above.
    press.active = false;
    tappedThisFrame_ = true;
    PointerEventData& e = press.data;
    e.delta = canvas - e.position;
    e.position = canvas;
    e.screenPosition = screenPixel;
    // Tested again here because a release can arrive far from the press with no move reported in
    // between.
    if (Distance(screenPixel, press.pressScreen) > dragThreshold) e.eligibleForClick = false;
    if (!enabled) return;

    Ref<GameObject> hit = Raycast(canvas);
    e.hit = hit;
    // Local copies keep this release working on its own targets, whatever the handlers do to the
    // record. The order is pointer up, then click, then end of drag.
    Ref<GameObject> pressTarget = e.pointerPress;
    Ref<GameObject> clickTarget = press.clickHandler;
    Ref<GameObject> drag = e.pointerDrag;
    bool wasDragging = e.dragging;
    if (pressTarget)
        Execute<IPointerUpHandler>(pressTarget.get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The release must lead to the same click handler as the press. Handler objects are compared
    // rather than raw hits, so sliding from a button's icon to its label still clicks, while
    // releasing over another button does not.
    if (e.eligibleForClick && clickTarget &&
        clickTarget.get() == FindHandler<IPointerClickHandler>(hit.get())) {
        Execute<IPointerClickHandler>(clickTarget.get(),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (wasDragging && drag)
        Execute<IEndDragHandler>(drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerPress = nullptr;
    e.pointerDrag = nullptr;
    press.clickHandler = nullptr;
}

// Text is dropped when nothing is selected or the selected object has no InputField; the other
// editing keys behave the same way.
void EventSystem::TypeText(std::string_view utf8) {
    GameObject* go = selected_.get();
    if (auto* field = go ? go->GetComponent<InputField>() : nullptr) field->AppendText(utf8);
}

void EventSystem::KeyBackspace() {
    GameObject* go = selected_.get();
    if (auto* field = go ? go->GetComponent<InputField>() : nullptr) field->Backspace();
}

void EventSystem::Submit() {
    GameObject* go = selected_.get();
    if (auto* field = go ? go->GetComponent<InputField>() : nullptr) field->SubmitText();
}

void EventSystem::KeyBack() {
    // A captured back key is dropped, not queued, so it does not turn up once the capture ends.
    if (backCaptured_) return;
    if (backThisFrame_) {
        ++queuedBacks_;
    } else {
        backThisFrame_ = true;
    }
}

bool EventSystem::IsEditingText() const {
    GameObject* go = selected_.get();
    auto* field = go ? go->GetComponent<InputField>() : nullptr;
    // Selection alone is not enough: a selected field without focus counts as not editing.
    return field && field->isFocused();
}

}  // namespace engine
