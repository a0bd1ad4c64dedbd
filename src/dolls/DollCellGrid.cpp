/*
 * Builds a scrolling grid from nested rects: a root that takes the drags, a masked viewport that
 * clips, and a content rect whose layout and size fitter make it as tall as its cells need. Build
 * returns the scroll and the content; ScrollToTop relies on how Build anchors that content.
 */
#include "dolls/DollCellGrid.h"

#include "core/ui/kit/UiImage.h"
#include "runtime/GameObject.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

DollCellGrid::Parts DollCellGrid::Build(engine::RectTransform* parent, const std::string& name,
                                        const UiPlace& place, int columns, engine::Vec2 cellSize) {
    engine::RectTransform* root = UiRect::Create(name, parent, place);
    UiImage::Add(root, "")->color.a = 0.0f;  // drags anywhere scroll the list
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    engine::RectTransform* viewport = UiRect::Create("Viewport", root, UiPlace::Fill());
    viewport->gameObject()->AddComponent<engine::RectMask>();
    engine::RectTransform* content =
        engine::RectTransform::Create("Content", viewport->gameObject());
    // Anchors and pivot sit on the top edge, so the content follows the viewport's width, grows
    // downwards, and has the top of the list at position 0.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    auto* layout = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->constraint = engine::GridConstraint::FixedColumnCount;
    // A column count below one is raised to one.
    layout->constraintCount = columns < 1 ? 1 : columns;
    layout->cellSize = cellSize;
    layout->spacing = {20.0f, 20.0f};
    layout->padding = {10.0f, 10.0f, 16.0f, 40.0f};
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::FitMode::PreferredSize;
    scroll->viewport = viewport;
    scroll->content = content;
    return {scroll, content};
}

void DollCellGrid::ScrollToTop(engine::ScrollRect* scroll) {
    if (!scroll) return;
    // Stops any leftover movement first, which could carry the list away from the top again.
    scroll->StopMovement();
    if (engine::RectTransform* content = scroll->content.get())
        content->SetAnchoredPosition({0.0f, 0.0f});
}
