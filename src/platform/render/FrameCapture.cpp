/*
 * Holds one process-wide capture and supplies the kind that asks for a new display list on each
 * call and has the render backend draw it off-screen.
 */
#include "render/FrameCapture.h"

#include "render/SdlRenderBackend.h"

namespace engine {

namespace {

std::shared_ptr<FrameCapture>& Installed() {
    static std::shared_ptr<FrameCapture> capture;
    return capture;
}

class BackendCapture : public FrameCapture {
public:
    // Only a reference to the backend is kept, so the backend must outlive this object.
    BackendCapture(SdlRenderBackend& backend, std::function<DisplayList()> frame)
        : backend_(backend), frame_(std::move(frame)) {}

    std::optional<PixelImage> Capture(int width, int height) override {
        // Calling an empty std::function would throw, so it becomes nullopt.
        if (!frame_) return std::nullopt;
        return backend_.RenderToPixels(frame_(), width, height);
    }

private:
    SdlRenderBackend& backend_;
    std::function<DisplayList()> frame_;
};

}  // namespace

FrameCapture* FrameCapture::Current() { return Installed().get(); }

void FrameCapture::Install(std::shared_ptr<FrameCapture> capture) { Installed() = std::move(capture); }

std::shared_ptr<FrameCapture> FrameCapture::OverBackend(SdlRenderBackend& backend, std::function<DisplayList()> frame) {
    return std::make_shared<BackendCapture>(backend, std::move(frame));
}

}  // namespace engine
