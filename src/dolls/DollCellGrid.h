// DollCellGrid: a vertically scrolling grid of doll cells (taller than the
// kit's square item grid, so a whole doll and her buttons fit). The caller
// adds its cells under `content`; the grid lays them out in `columns`.
#pragma once

#include <string>

#include "core/ui/kit/UiPlace.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class DollCellGrid {
public:
    struct Parts {
        engine::ScrollRect* scroll = nullptr;
        engine::RectTransform* content = nullptr;
    };

    static Parts Build(engine::RectTransform* parent, const std::string& name, const UiPlace& place,
                       int columns, engine::Vec2 cellSize);
    // Back to the top of the list.
    static void ScrollToTop(engine::ScrollRect* scroll);
};
