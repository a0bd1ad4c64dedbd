/*
 * Draws the list the frame callback returns at the size asked for; an empty callback gives no
 * image, as calling it would throw.
 */
#include "render/BackendFrameCapture.h"

#include "render/PngFile.h"
#include "render/SdlRenderBackend.h"

namespace engine {

std::optional<PixelImage> BackendFrameCapture::Capture(int width, int height) {
    if (!frame_) return std::nullopt;
    return backend_.RenderToPixels(frame_(), width, height);
}

bool BackendFrameCapture::WritePng(const PixelImage& image, const std::filesystem::path& file,
                                   std::string* error) {
    return PngFile::Write(image, file, error);
}

}  // namespace engine
