// BackendFrameCapture: the frame capture over the SDL render backend — the
// list that frame() builds, drawn by the backend's off-screen target (one
// target of the last size, reused, so repeated captures do not add up), and
// PNG files written by PngFile.
#pragma once

#include <functional>
#include <memory>

#include "ui/DisplayList.h"
#include "ui/FrameCapture.h"

namespace engine {

class SdlRenderBackend;

class BackendFrameCapture : public FrameCapture {
public:
    BackendFrameCapture(SdlRenderBackend& backend, std::function<DisplayList()> frame)
        : backend_(backend), frame_(std::move(frame)) {}

    std::optional<PixelImage> Capture(int width, int height) override;
    bool WritePng(const PixelImage& image, const std::filesystem::path& file,
                  std::string* error) override;

private:
    SdlRenderBackend& backend_;
    std::function<DisplayList()> frame_;
};

}  // namespace engine
