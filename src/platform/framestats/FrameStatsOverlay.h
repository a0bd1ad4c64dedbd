// FrameStatsOverlay: the frame-time overlay — a small panel in the top-left
// corner, above every canvas, with the last frame's work, the 99th
// percentile over the last seconds, frames per second, draw calls and
// memory (FrameStats). Toggled by a key in the window and by the driver;
// it lets taps through and lives with the kept objects.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {

class Text;

class FrameStatsOverlay : public Component {
public:
    // Above the test-ad overlay.
    static constexpr int SORTING_ORDER = 30100;
    static constexpr const char* OBJECT_NAME = "FrameStatsOverlay";
    static constexpr float REFRESH_SECONDS = 0.5f;

    // Shows the overlay (made on first call) or hides it; true when shown.
    static bool Toggle();
    static void SetShown(bool shown);
    static bool IsShown();
    // The figures as the overlay writes them.
    static std::string Describe();

    void LateUpdate() override;

private:
    static FrameStatsOverlay* Find();
    static FrameStatsOverlay* Make();
    void Refresh();

    Ref<Text> text_;
    float sinceRefresh_ = 0.0f;
};

}  // namespace engine
