// UiPlace: where a kit piece sits in its parent — size, position from the
// anchor, anchors and pivot — and UiRect, which makes a rect there.
//   UiPlace::At({0, 560}, {960, 160})                 centred box
//   UiPlace::At({-30, -30}, {128, 128}).Anchor({1, 1}) top-right corner
//   UiPlace::Fill().Inset(70, 80, 70, 200)             stretched with margins
#pragma once

#include <string>

#include "runtime/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

struct UiPlace {
    engine::Vec2 pos{};
    engine::Vec2 size{};
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    bool stretch = false;
    // Stretched: the margins from the parent's left, bottom, right and top.
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;

    static UiPlace At(engine::Vec2 pos, engine::Vec2 size) {
        UiPlace p;
        p.pos = pos;
        p.size = size;
        return p;
    }
    static UiPlace Fill() {
        UiPlace p;
        p.stretch = true;
        p.anchorMin = {0.0f, 0.0f};
        p.anchorMax = {1.0f, 1.0f};
        return p;
    }
    // Both anchors at one point of the parent (0..1 on each axis).
    UiPlace Anchor(engine::Vec2 point) const {
        UiPlace p = *this;
        p.anchorMin = p.anchorMax = point;
        return p;
    }
    UiPlace Anchors(engine::Vec2 min, engine::Vec2 max) const {
        UiPlace p = *this;
        p.anchorMin = min;
        p.anchorMax = max;
        return p;
    }
    UiPlace Pivot(engine::Vec2 point) const {
        UiPlace p = *this;
        p.pivot = point;
        return p;
    }
    UiPlace Inset(float l, float b, float r, float t) const {
        UiPlace p = *this;
        p.left = l;
        p.bottom = b;
        p.right = r;
        p.top = t;
        return p;
    }
};

class UiRect {
public:
    static engine::RectTransform* Create(const std::string& name, engine::GameObject* parent,
                                         const UiPlace& place);
    static engine::RectTransform* Create(const std::string& name, engine::RectTransform* parent,
                                         const UiPlace& place);
    // Puts an existing rect at `place`.
    static void Apply(engine::RectTransform& rt, const UiPlace& place);
};
