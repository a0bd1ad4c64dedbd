/*
 * Lets a driver inspect the UI and operate it through the event system, as a player's finger
 * would. Queries cover the active scene and the kept scene, and judge visibility by walking the
 * canvases. Most calls rebuild the layout first, because bounds and tap points read from a stale
 * layout would be wrong. Canvas points are converted to screen points just before they are sent as
 * pointer events.
 */
#include "ui/UiAutomation.h"

#include <algorithm>
#include <unordered_set>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/NameIndex.h"
#include "ui/CanvasWalker.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"
#include "ui/UiScreen.h"

namespace engine {

namespace {

// Objects the renderer would reach with some alpha and inside their clip.
std::unordered_set<const GameObject*> VisibleObjects(Engine& engine) {
    std::unordered_set<const GameObject*> seen;
    CanvasWalker::Walk(engine, [&](GameObject& go, const UiDrawState& state) {
        if (state.alpha <= 0.0f) return;
        if (auto* rt = go.GetComponent<RectTransform>(); rt && state.clipped) {
            CanvasRect b = rt->CanvasBounds();
            const CanvasRect& c = state.clip;
            // Strict comparisons: a rect that merely touches the clip's edge shows nothing and
            // does not count as overlapping.
            bool overlaps =
                b.x < c.x + c.w && c.x < b.x + b.w && b.y < c.y + c.h && c.y < b.y + b.h;
            if (!overlaps) return;
        }
        // Only objects with a graphic are tested for it; a plain container the walk reaches counts
        // as visible.
        if (auto* g = go.GetComponent<Graphic>();
            g && (!g->enabled() || g->DrawColor(state).a <= 0.0f))
            return;
        seen.insert(&go);
    });
    return seen;
}

// Fields whose component the object lacks keep their defaults. The visible set is passed in so
// that listing many objects needs just one canvas walk.
UiObjectInfo Info(GameObject& go, const std::unordered_set<const GameObject*>& visible) {
    UiObjectInfo info;
    info.name = go.name();
    info.path = go.Path();
    info.activeSelf = go.activeSelf();
    info.active = go.activeInHierarchy();
    info.visible = info.active && visible.count(&go) > 0;
    // An input field's own text wins over a Text on the same object.
    if (auto* field = go.GetComponent<InputField>()) {
        info.text = field->text();
    } else if (auto* t = go.GetComponent<Text>()) {
        info.text = t->text;
    }
    if (auto* img = go.GetComponent<Image>()) {
        info.sprite = img->sprite;
        info.fillAmount = img->fillAmount();
    }
    if (auto* g = go.GetComponent<Graphic>()) info.color = g->color;
    if (auto* rt = go.GetComponent<RectTransform>()) info.rect = rt->CanvasBounds();
    if (auto* s = go.GetComponent<Selectable>()) info.interactable = s->IsInteractable();
    return info;
}

template <class F>
void ForEachObject(Engine& engine, F&& f) {
    for (Scene* scene : {&engine.scenes().GetActiveScene(), &engine.scenes().keptScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root)
                root->ForEachInSubtree([&](GameObject& go) {
                    if (!go.IsDestroying()) f(go);
                });
        }
    }
}

// Where go comes in a depth-first walk of the active scene, then the kept
// objects: the scene, then the sibling index at every level from the root.
std::vector<int> WalkOrder(Engine& engine, GameObject& go) {
    // Collected from the object up to its root, with the scene last, then reversed. The child at
    // index 1 of the root at index 2 in the active scene gives {0, 2, 1}. Compared element by
    // element, a parent sorts before its children, since its list is a prefix of theirs.
    std::vector<int> order;
    for (GameObject* at = &go; at; at = at->parent()) order.push_back(at->GetSiblingIndex());
    order.push_back(go.scene() == &engine.scenes().GetActiveScene() ? 0 : 1);
    std::reverse(order.begin(), order.end());
    return order;
}

// The live objects of that name in the active scene and the kept objects,
// in walk order.
std::vector<GameObject*> Namesakes(Engine& engine, std::string_view name) {
    std::vector<GameObject*> named;
    const Scene* active = &engine.scenes().GetActiveScene();
    const Scene* kept = &engine.scenes().keptScene();
    for (GameObject* go : engine.names().Find(name)) {
        if (go->IsDestroying()) continue;
        const Scene* scene = go->scene();
        if (scene == active || scene == kept) named.push_back(go);
    }
    // The order of the name index is not relied on. Each walk order is computed once here rather
    // than at every comparison of the sort.
    if (named.size() > 1) {
        std::vector<std::pair<std::vector<int>, GameObject*>> ordered;
        for (GameObject* go : named) ordered.emplace_back(WalkOrder(engine, *go), go);
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < ordered.size(); ++i) named[i] = ordered[i].second;
    }
    return named;
}

Vec2 ToScreen(Vec2 canvasPoint) {
    return UiScreen::Get().CanvasToScreen(canvasPoint);
}

}  // namespace

std::vector<UiObjectInfo> UiAutomation::ListObjects(Engine& engine) {
    LayoutRebuilder::RebuildAll(engine);
    auto visible = VisibleObjects(engine);
    std::vector<UiObjectInfo> out;
    ForEachObject(engine, [&](GameObject& go) { out.push_back(Info(go, visible)); });
    return out;
}

UiObjectInfo UiAutomation::Describe(Engine& engine, GameObject& go) {
    LayoutRebuilder::RebuildAll(engine);
    return Info(go, VisibleObjects(engine));
}

// Prefers the first visible namesake in walk order, then the first active one, then simply the
// first, so a hidden object can still be found. Null when no live object has the name.
GameObject* UiAutomation::FindByName(Engine& engine, std::string_view name) {
    LayoutRebuilder::RebuildAll(engine);
    std::vector<GameObject*> named = Namesakes(engine, name);
    // Visibility only decides between namesakes; waits ask this every frame.
    if (named.size() <= 1) return named.empty() ? nullptr : named.front();
    auto visible = VisibleObjects(engine);
    GameObject *anyVisible = nullptr, *anyActive = nullptr;
    for (GameObject* go : named) {
        if (!anyVisible && visible.count(go)) anyVisible = go;
        if (!anyActive && go->activeInHierarchy()) anyActive = go;
    }
    return anyVisible ? anyVisible : anyActive ? anyActive : named.front();
}

GameObject* UiAutomation::FindByPath(Engine& engine, std::string_view path) {
    std::size_t slash = path.find('/');
    // Without a slash the whole path is the root's name; "Menu/Play" looks for "Play" under a root
    // named "Menu".
    std::string_view rootName = path.substr(0, slash);
    for (Scene* scene : {&engine.scenes().GetActiveScene(), &engine.scenes().keptScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (!root || root->IsDestroying() || root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            // Several roots may share the name, so a miss under one goes on to the next.
            if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

// An empty result means nothing was found to stop a tap. The checks run from the object's own
// state outwards, so the first reason given is the closest one.
std::string UiAutomation::WhyNotTappable(Engine& engine, GameObject& go) {
    if (!go.activeInHierarchy()) return "is inactive";
    LayoutRebuilder::RebuildAll(engine);
    if (!VisibleObjects(engine).count(&go)) return "is hidden";
    // The nearest control at or above the object decides, as a label inside a button depends on
    // that button; controls further up are not asked.
    for (GameObject* at = &go; at; at = at->parent()) {
        if (auto* control = at->GetComponent<Selectable>()) {
            if (!control->IsInteractable()) return "is not interactable";
            break;
        }
    }
    EventSystem& events = EventSystem::Get();
    if (!events.enabled)
        return "cannot be tapped now: the screen takes no taps (a transition is playing)";
    auto* rt = go.GetComponent<RectTransform>();
    if (!rt) return {};
    GameObject* hit = events.Raycast(rt->CanvasCenter());
    if (!hit) return {};
    // Also true when both are the same object, which covers a direct hit.
    auto isAbove = [](GameObject* lower, GameObject* upper) {
        for (GameObject* at = lower; at; at = at->parent()) {
            if (at == upper) return true;
        }
        return false;
    };
    // A tap on a button's label reaches the button, and one on a panel
    // reaches the child drawn there: both are the finger's target.
    if (isAbove(hit, &go) || isAbove(&go, hit)) return {};
    return "is covered by \"" + hit->name() + "\"";
}

void UiAutomation::TapAt(Vec2 canvasPoint) {
    EventSystem& events = EventSystem::Get();
    events.PointerDown(ToScreen(canvasPoint));
    events.PointerUp(ToScreen(canvasPoint));
}

// True means the tap was sent to the object's centre, not that the object received it;
// WhyNotTappable tells what would be in the way.
bool UiAutomation::Tap(GameObject& go) {
    auto* rt = go.GetComponent<RectTransform>();
    if (!rt) return false;
    LayoutRebuilder::RebuildAll(Engine::Get());
    TapAt(rt->CanvasCenter());
    return true;
}

bool UiAutomation::Drag(GameObject& go, Vec2 toCanvasPoint, int steps,
                        const std::function<void()>& betweenSteps) {
    auto* rt = go.GetComponent<RectTransform>();
    if (!rt) return false;
    LayoutRebuilder::RebuildAll(Engine::Get());
    // Read once before the press, because the dragged object may move with the pointer and the
    // path must not shift with it.
    Vec2 from = rt->CanvasCenter();
    EventSystem& events = EventSystem::Get();
    events.PointerDown(ToScreen(from));
    // Called after the press and after each move, all before the release, so the caller can act
    // while the pointer is still held.
    if (betweenSteps) betweenSteps();
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land on the target: 4 steps go to 0.25, 0.5, 0.75
        // and 1 of the way.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        events.PointerMove(ToScreen(from + (toCanvasPoint - from) * t));
        if (betweenSteps) betweenSteps();
    }
    events.PointerUp(ToScreen(toCanvasPoint));
    return true;
}

bool UiAutomation::Type(GameObject& go, std::string_view text, bool submit) {
    auto* field = go.GetComponent<InputField>();
    if (!field) return false;
    field->ActivateInputField();
    // Text goes to the event system rather than to the field, so nothing is typed unless the field
    // really took the focus.
    if (!field->isFocused()) return false;
    EventSystem& events = EventSystem::Get();
    events.TypeText(text);
    if (submit) events.Submit();
    return true;
}

}  // namespace engine
