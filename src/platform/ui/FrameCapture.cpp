/*
 * Keeps one shared capture for the whole process; installing another, or null, drops this holder's
 * reference to the previous one.
 */
#include "ui/FrameCapture.h"

namespace engine {

namespace {

std::shared_ptr<FrameCapture>& Installed() {
    static std::shared_ptr<FrameCapture> capture;
    return capture;
}

}  // namespace

FrameCapture* FrameCapture::Current() {
    return Installed().get();
}

void FrameCapture::Install(std::shared_ptr<FrameCapture> capture) {
    Installed() = std::move(capture);
}

}  // namespace engine
