/*
 * Draws banner-like views as a pool of labelled boxes inside a safe-area rect. Box i shows view i
 * of the list handed to Show, so the pool grows to the longest list seen and the surplus is
 * switched off, not destroyed. Sizes arrive in points and are turned into canvas units by one
 * scale, worked out on each call. The last list and scale are kept so that only boxes whose view
 * or scale differs are placed again.
 */
#include "testad/TestAdViewLayer.h"

#include <algorithm>

#include "device/Device.h"
#include "runtime/GameObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/SafeArea.h"
#include "ui/Text.h"
#include "ui/UiScreen.h"

namespace engine {

namespace {

constexpr Color BORDER_COLOR{0.55f, 0.58f, 0.66f, 1.0f};
constexpr Color FILL_COLOR{0.97f, 0.97f, 0.93f, 1.0f};
constexpr Color TEXT_COLOR{0.16f, 0.16f, 0.20f, 1.0f};
constexpr float BORDER = 4.0f;
constexpr float TEXT_INSET = 14.0f;
constexpr float REFERENCE_WIDTH = 1080.0f;

// Anchors (and pivot) of a place: x left to right, y bottom to top.
Vec2 AnchorOf(TestAdViewPlace place) {
    // The same pair serves as anchor and pivot, so a box's own corner or edge meets the matching
    // one of the safe area. TopRight, for example, is {1, 1}: the box's top right corner on the
    // area's.
    switch (place) {
        case TestAdViewPlace::TopLeft:
            return {0.0f, 1.0f};
        case TestAdViewPlace::TopCenter:
            return {0.5f, 1.0f};
        case TestAdViewPlace::TopRight:
            return {1.0f, 1.0f};
        case TestAdViewPlace::CenterLeft:
            return {0.0f, 0.5f};
        case TestAdViewPlace::Center:
            return {0.5f, 0.5f};
        case TestAdViewPlace::CenterRight:
            return {1.0f, 0.5f};
        case TestAdViewPlace::BottomLeft:
            return {0.0f, 0.0f};
        case TestAdViewPlace::BottomCenter:
            return {0.5f, 0.0f};
        case TestAdViewPlace::BottomRight:
            return {1.0f, 0.0f};
    }
    // Reached only by a value outside the enum, which is treated as bottom centre.
    return {0.5f, 0.0f};
}

std::string KindTitle(const std::string& kind) {
    if (kind == "banner") return "Banner";
    if (kind == "collapsible_banner") return "Collapsible Banner";
    if (kind == "mrec") return "MREC";
    return kind;
}

// Fills the parent less a margin on every side. The max offset is negative because it is measured
// inwards from the far corner: an inset of 4 makes the rect 8 units narrower and 8 lower than its
// parent.
RectTransform* Stretched(const std::string& name, GameObject* parent, float inset) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    rt->SetOffsetMin({inset, inset});
    rt->SetOffsetMax({-inset, -inset});
    return rt;
}

}  // namespace

TestAdViewLayer* TestAdViewLayer::Create(GameObject* parent) {
    RectTransform* root = RectTransform::Create(OBJECT_NAME, parent);
    root->Stretch();
    auto* layer = root->gameObject()->AddComponent<TestAdViewLayer>();
    layer->Build();
    return layer;
}

void TestAdViewLayer::Build() {
    auto* canvas = gameObject()->AddComponent<Canvas>();
    // This canvas is nested under the overlay's, so it needs its own sorting to sit at 29000,
    // beneath the ad panel.
    canvas->overrideSorting = true;
    canvas->sortingOrder = SORTING_ORDER;
    // No graphic of its own: taps outside the boxes go on to the game.
    RectTransform* area = Stretched(SAFE_AREA_NAME, gameObject(), 0.0f);
    area->gameObject()->AddComponent<SafeArea>();
    area_ = area->gameObject();
}

float TestAdViewLayer::UnitsPerPoint() {
    // A canvas 1080 units wide on a screen 360 points wide gives 3 units per point, so a 320 by 50
    // point banner becomes 960 by 150 units. REFERENCE_WIDTH stands in while the canvas reports no
    // width.
    float width = UiScreen::Get().canvasSize().x;
    // The canvas spans the device's screen.
    return (width > 0.0f ? width : REFERENCE_WIDTH) / Device::screenWidthPoints();
}

std::string TestAdViewLayer::LabelOf(const TestAdViewBox& view) {
    std::string label = "Test " + KindTitle(view.kind) + " · " + view.network;
    if (!view.unitId.empty()) label += " · " + view.unitId;
    return label;
}

std::string TestAdViewLayer::ObjectNameOf(const TestAdViewBox& view) {
    if (view.kind == "banner") return "TestBanner";
    if (view.kind == "collapsible_banner") return "TestCollapsibleBanner";
    if (view.kind == "mrec") return "TestMrec";
    return "TestAdViewBox";
}

TestAdViewLayer::Box TestAdViewLayer::MakeBox() {
    RectTransform* rt = RectTransform::Create("TestAdViewBox", area_.get());
    // The frame is the raycast target: the box swallows taps on its area.
    rt->gameObject()->AddComponent<Image>()->color = BORDER_COLOR;
    // Inset by BORDER, so 4 units of the frame's colour stay visible round the fill.
    RectTransform* fill = Stretched("Fill", rt->gameObject(), BORDER);
    auto* fillImage = fill->gameObject()->AddComponent<Image>();
    fillImage->color = FILL_COLOR;
    fillImage->raycastTarget = false;
    RectTransform* label = Stretched("Text", rt->gameObject(), TEXT_INSET);
    auto* text = label->gameObject()->AddComponent<Text>();
    text->fontSize = 44;
    // A long unit id shrinks the label from 44 down to 20 to fit the box.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 20;
    text->resizeTextMaxSize = 44;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = TEXT_COLOR;
    text->raycastTarget = false;
    return {rt, text};
}

void TestAdViewLayer::Show(const std::vector<TestAdViewBox>& views) {
    if (!area_) return;
    float unitsPerPoint = UnitsPerPoint();
    // An exact comparison is enough, as the same width and screen give the same quotient. The
    // stored scale starts at 0, so the first real scale counts as a change.
    bool rescaled = unitsPerPoint != placedUnitsPerPoint_;
    placedUnitsPerPoint_ = unitsPerPoint;
    while (boxes_.size() < views.size()) boxes_.push_back(MakeBox());
    // Walks the boxes and not the views, so boxes past the end of the list are reached and hidden.
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        RectTransform* rt = boxes_[i].rect.get();
        if (!rt) continue;
        GameObject* go = rt->gameObject();
        bool used = i < views.size();
        if (go->activeSelf() != used) go->SetActive(used);
        if (!used) continue;
        // A box coming back into use is always placed again. After lists of 2, 1 and 2 views,
        // shown_ holds one entry when the third arrives, so box 1 has nothing to match and its old
        // content is not trusted.
        bool unchanged = i < shown_.size() && shown_[i] == views[i];
        if (!unchanged || rescaled) Place(boxes_[i], views[i], unitsPerPoint);
    }
    // Stored after the loop, which needs the previous list to compare with.
    shown_ = views;
}

void TestAdViewLayer::Place(const Box& box, const TestAdViewBox& view, float unitsPerPoint) {
    RectTransform* rt = box.rect.get();
    if (!rt) return;
    rt->gameObject()->SetName(ObjectNameOf(view));
    Vec2 anchor = AnchorOf(view.place);
    // Multiplying back by the screen's points gives the canvas width, the limit for a view of
    // fixed width. At 3 units per point on a 1080 canvas, a view 728 points wide would be 2184
    // units and is cut to 1080.
    float canvasWidth = unitsPerPoint * Device::screenWidthPoints();
    // A negative height counts as zero.
    float height = std::max(view.height, 0.0f) * unitsPerPoint;
    rt->SetPivot(anchor);
    if (view.fullWidth) {
        // Anchored to both sides, the box takes the area's width with a size delta of 0, and
        // view.width is not used.
        rt->SetAnchors({0.0f, anchor.y}, {1.0f, anchor.y});
        rt->SetSizeDelta({0.0f, height});
    } else {
        // A view wider than the screen (a tablet banner on a phone) is cut to it.
        float width = std::clamp(view.width * unitsPerPoint, 0.0f, canvasWidth);
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta({width, height});
    }
    // With the pivot equal to the anchor, a zero offset puts the box flush against its place.
    rt->SetAnchoredPosition({0.0f, 0.0f});
    if (Text* text = box.text.get()) text->text = LabelOf(view);
}

}  // namespace engine
