/*
 * Answers how large an object wants to be by asking its enabled components in a fixed order and
 * taking the first usable answer. Disabled components are passed over as if absent.
 */
#include "ui/LayoutUtility.h"

#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/Text.h"

namespace engine {

namespace {

template <class T>
T* EnabledComponent(const GameObject& go) {
    T* c = go.GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

bool Horizontal(RectAxis axis) {
    return axis == RectAxis::Horizontal;
}

}  // namespace

// Looks at the object's own active flag, not its ancestors'. A disabled LayoutElement cannot take
// the object out of layout.
bool LayoutUtility::TakesPartInLayout(const GameObject& go) {
    if (!go.activeSelf() || go.IsDestroying()) return false;
    auto* e = EnabledComponent<LayoutElement>(go);
    return !(e && e->ignoreLayout);
}

float LayoutUtility::GetPreferredSize(RectTransform& rt, RectAxis axis) {
    GameObject& go = *rt.gameObject();
    if (auto* e = EnabledComponent<LayoutElement>(go)) {
        float v = Horizontal(axis) ? e->preferredWidth : e->preferredHeight;
        // Each axis falls through on its own: with preferredWidth 120 and preferredHeight -1, the
        // width is 120 and the height comes from the sources below. Zero counts as set.
        if (v >= 0.0f) return v;
    }
    if (auto* g = EnabledComponent<LayoutGroup>(go)) return g->PreferredSize(axis);
    if (auto* t = EnabledComponent<Text>(go))
        return Horizontal(axis) ? t->preferredWidth() : t->preferredHeight();
    // A tiled image is left out because its native size is that of one tile, not of the area it
    // covers.
    if (auto* img = EnabledComponent<Image>(go);
        img && !img->sprite.empty() && img->type != ImageType::Tiled) {
        Vec2 native = img->NativeSize();
        if (native.x > 0.0f) return Horizontal(axis) ? native.x : native.y;
    }
    Vec2 size = rt.size();
    return Horizontal(axis) ? size.x : size.y;
}

float LayoutUtility::GetMinSize(RectTransform& rt, RectAxis axis) {
    if (auto* e = EnabledComponent<LayoutElement>(*rt.gameObject())) {
        float v = Horizontal(axis) ? e->minWidth : e->minHeight;
        if (v >= 0.0f) return v;
    }
    // Our groups and labels have no flexible part: their minimum is what they prefer.
    return GetPreferredSize(rt, axis);
}

}  // namespace engine
