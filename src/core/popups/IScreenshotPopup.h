// IScreenshotPopup: the screenshot flash, given the picture just captured by
// MainPopupBridge::OnScreenshotFz. The photo code implements it.
#pragma once

#include <memory>

#include "render/PixelImage.h"

class IScreenshotPopup {
public:
    virtual ~IScreenshotPopup() = default;
    virtual void SetPicture(std::shared_ptr<const engine::PixelImage> picture) = 0;
};
