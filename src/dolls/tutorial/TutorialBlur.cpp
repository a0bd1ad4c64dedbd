#include "dolls/tutorial/TutorialBlur.h"

#include <algorithm>
#include <cmath>

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace {

// Far enough past the hole to cover the screen from any hole position.
constexpr float REACH = 2.0f * 1920.0f + 300.0f;
constexpr engine::Color DARK{0.10f, 0.05f, 0.09f, TutorialBlur::DARK_ALPHA};

// A canvas point on the nearest whole screen pixel, so the sheets around the
// hole meet edge to edge with no doubled row between them.
engine::Vec2 Snap(engine::Vec2 canvasPoint) {
    const engine::UiScreen& screen = engine::UiScreen::Get();
    engine::Vec2 px = screen.CanvasToScreen(canvasPoint);
    return screen.ScreenToCanvas({std::round(px.x), std::round(px.y)});
}

void Piece(engine::GameObject* parent, const char* name, engine::Vec2 anchorMin,
           engine::Vec2 anchorMax, engine::Vec2 offsetMin, engine::Vec2 offsetMax) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
    // A solid, tap-catching sheet: a tap that misses the hole goes nowhere.
    UiImage::Tinted(rt, {}, DARK)->raycastTarget = true;
}

}  // namespace

TutorialBlur* TutorialBlur::Build(engine::GameObject* parent) {
    engine::RectTransform* root = UiRect::Create("TutorialBlur", parent, UiPlace::Fill());
    auto* blur = root->gameObject()->AddComponent<TutorialBlur>();
    engine::RectTransform* hole = engine::RectTransform::Create("center", root->gameObject());
    blur->center = engine::Ref<engine::RectTransform>(hole);
    // The dark layer: four sheets around the hole, then the rounded frame
    // that softens the hole's corners; all drawn behind nothing but the hole.
    engine::RectTransform* bg = UiRect::Create("background", hole->gameObject(), UiPlace::Fill());
    engine::GameObject* go = bg->gameObject();
    Piece(go, "top", {0, 1}, {1, 1}, {-REACH, 0}, {REACH, REACH});
    Piece(go, "bottom", {0, 0}, {1, 0}, {-REACH, -REACH}, {REACH, 0});
    Piece(go, "left", {0, 0}, {0, 1}, {-REACH, 0}, {0, 0});
    Piece(go, "right", {1, 0}, {1, 1}, {0, 0}, {REACH, 0});
    engine::RectTransform* frame = UiRect::Create("frame", go, UiPlace::Fill());
    engine::Image* ring = UiImage::Add(frame, FRAME_SPRITE);
    ring->type = engine::ImageType::Sliced;
    ring->border = {40.0f, 40.0f, 40.0f, 40.0f};
    ring->raycastTarget = false;
    blur->background = engine::Ref<engine::GameObject>(go);
    hole->gameObject()->SetActive(false);
    return blur;
}

void TutorialBlur::Start() {
    ResetBackgroundPosition();
}

void TutorialBlur::ResetBackgroundPosition() {
    if (!center) return;
    center->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    center->SetAnchoredPosition({0.0f, 0.0f});
    center->SetSizeDelta({0.0f, 0.0f});
    hole_ = {};
}

void TutorialBlur::ShowToTarget(engine::RectTransform* target) {
    ShowToTargets({target});
}

void TutorialBlur::ShowToTargets(const std::vector<engine::RectTransform*>& targets) {
    targets_.clear();
    for (engine::RectTransform* t : targets)
        if (t) targets_.emplace_back(t);
    if (targets_.empty()) {
        HideBlur();
        return;
    }
    if (center) center->gameObject()->SetActive(true);
    if (background) background->SetActive(true);
    Follow();
}

void TutorialBlur::ShowFull() {
    targets_.clear();
    ResetBackgroundPosition();
    if (center) center->gameObject()->SetActive(true);
    if (background) background->SetActive(true);
}

void TutorialBlur::HideBlur() {
    targets_.clear();
    hole_ = {};
    if (center) center->gameObject()->SetActive(false);
    if (background) background->SetActive(false);
}

bool TutorialBlur::IsShowing() const {
    return center && center->gameObject()->activeInHierarchy();
}

void TutorialBlur::LateUpdate() {
    if (!targets_.empty()) Follow();
}

void TutorialBlur::Follow() {
    engine::RectTransform* hole = center.get();
    if (!hole) return;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const auto& ref : targets_) {
        engine::RectTransform* t = ref.get();
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        t->SyncChain();
        engine::CanvasRect r = t->CanvasBounds();
        if (!any) {
            x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
            any = true;
        } else {
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
        }
    }
    // A target that went away (a closed popup, a hidden tool) leaves the
    // player free rather than shut out behind a sheet with no hole.
    if (!any) {
        hole->gameObject()->SetActive(false);
        hole_ = {};
        return;
    }
    hole->gameObject()->SetActive(true);
    x0 -= HOLE_PADDING, y0 -= HOLE_PADDING, x1 += HOLE_PADDING, y1 += HOLE_PADDING;
    const engine::Vec2 topLeft = Snap({x0, y0}), bottomRight = Snap({x1, y1});
    x0 = topLeft.x, y0 = topLeft.y, x1 = bottomRight.x, y1 = bottomRight.y;
    hole_ = {x0, y0, x1 - x0, y1 - y0};
    auto* parent = hole->parentRectTransform();
    if (!parent) return;
    parent->SyncChain();
    engine::Vec2 a = parent->CanvasPointToLocal({x0, y0});
    engine::Vec2 b = parent->CanvasPointToLocal({x1, y1});
    // Local space has its origin at the parent's pivot; the hole hangs
    // from the parent's own pivot point so no anchor offset creeps in.
    engine::Vec2 pivot = parent->pivot();
    hole->SetAnchors(pivot, pivot);
    hole->SetPivot({0.5f, 0.5f});
    hole->SetAnchoredPosition({(a.x + b.x) / 2, (a.y + b.y) / 2});
    hole->SetSizeDelta({std::abs(b.x - a.x), std::abs(b.y - a.y)});
}
