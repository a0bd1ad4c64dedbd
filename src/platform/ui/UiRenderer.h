// UiRenderer: turns the UI into this frame's display list, one per engine.
// The render backend calls Build once a frame (after LateUpdate) and draws
// the list; nothing here knows how drawing is done.
#pragma once

#include "ui/DisplayList.h"

namespace engine {

class Engine;

class UiRenderer {
public:
    explicit UiRenderer(Engine& engine) : engine_(engine) {}
    static UiRenderer& Get();

    // Lays out the canvases, then lists what they draw, back to front.
    const DisplayList& Build();
    // The list the last Build made.
    const DisplayList& last() const { return list_; }

private:
    Engine& engine_;
    DisplayList list_;
};

}  // namespace engine
