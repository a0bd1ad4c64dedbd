// FrameCapture: draws what the screen shows right now into a picture in
// memory, off-screen, at a size of the caller's choosing — the photo
// captures of the decor screens. The app installs the real one over its
// render backend; without one a capture reports that nothing can be drawn.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "render/PixelImage.h"
#include "ui/DisplayList.h"

namespace engine {

class SdlRenderBackend;

class FrameCapture {
public:
    virtual ~FrameCapture() = default;

    // The current frame at width x height; nullopt when it cannot be drawn.
    virtual std::optional<PixelImage> Capture(int width, int height) = 0;

    // The capture in use; null when none is installed.
    static FrameCapture* Current();
    static void Install(std::shared_ptr<FrameCapture> capture);

    // A capture over a backend, drawing the list that frame() builds. The
    // backend keeps one off-screen target of the last size and reuses it,
    // so repeated captures do not add up.
    static std::shared_ptr<FrameCapture> OverBackend(SdlRenderBackend& backend,
                                                     std::function<DisplayList()> frame);
};

}  // namespace engine
