/*
 * Turns a UiPlace into a live rect; both Create overloads end in Apply, which either stretches by
 * margins or sets size and position.
 */
#include "core/ui/kit/UiPlace.h"

#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

engine::RectTransform* UiRect::Create(const std::string& name, engine::GameObject* parent,
                                      const UiPlace& place) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    Apply(*rt, place);
    return rt;
}

engine::RectTransform* UiRect::Create(const std::string& name, engine::RectTransform* parent,
                                      const UiPlace& place) {
    return Create(name, parent ? parent->gameObject() : nullptr, place);
}

void UiRect::Apply(engine::RectTransform& rt, const UiPlace& place) {
    if (place.stretch) {
        rt.Stretch();
        // Set after Stretch so that the place's own anchors have the last word.
        rt.SetAnchors(place.anchorMin, place.anchorMax);
        rt.SetPivot(place.pivot);
        rt.SetOffsetMin({place.left, place.bottom});
        // Margins count inwards while offsets count right and up, so a top margin of 200 becomes
        // -200.
        rt.SetOffsetMax({-place.right, -place.top});
        return;
    }
    rt.SetAnchors(place.anchorMin, place.anchorMax);
    rt.SetPivot(place.pivot);
    rt.SetSizeDelta(place.size);
    rt.SetAnchoredPosition(place.pos);
}
