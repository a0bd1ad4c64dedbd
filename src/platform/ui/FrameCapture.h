// FrameCapture: draws what the screen shows right now into a picture in
// memory, off-screen, at a size of the caller's choosing, and writes such a
// picture as a PNG file — the photo captures of the decor screens. The app
// installs the real one over its render backend (render/BackendFrameCapture);
// without one, a capture or a write reports that nothing can do it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "render/PixelImage.h"

namespace engine {

class FrameCapture {
public:
    virtual ~FrameCapture() = default;

    // The current frame at width x height; nullopt when it cannot be drawn.
    virtual std::optional<PixelImage> Capture(int width, int height) = 0;
    // False, with the reason in *error when given, when it cannot be written.
    virtual bool WritePng(const PixelImage& image, const std::filesystem::path& file,
                          std::string* error) = 0;

    // The capture in use; null when none is installed.
    static FrameCapture* Current();
    static void Install(std::shared_ptr<FrameCapture> capture);
};

}  // namespace engine
