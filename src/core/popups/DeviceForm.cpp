/*
 * Judges the device by physical diagonal and aspect ratio together.
 */
#include "core/popups/DeviceForm.h"

#include <algorithm>
#include <cmath>

#include "device/Device.h"

float DeviceForm::DiagonalInches() {
    float dpi = engine::Device::dpi();
    // Written as a negation so that a NaN density also gives 0, which IsTablet treats as not a
    // tablet.
    if (!(dpi > 0.0f)) return 0.0f;
    float w = static_cast<float>(engine::Device::screenWidth()) / dpi;
    float h = static_cast<float>(engine::Device::screenHeight()) / dpi;
    return std::sqrt(w * w + h * h);
}

bool DeviceForm::IsTablet() {
    float w = static_cast<float>(engine::Device::screenWidth());
    float h = static_cast<float>(engine::Device::screenHeight());
    float shorter = std::min(w, h), longer = std::max(w, h);
    if (shorter <= 0.0f) return false;
    // 2048 x 1536 at 264 dpi gives about 9.7 inches and a ratio of 1.33, so it passes both tests.
    return DiagonalInches() > TABLET_MIN_DIAGONAL_INCHES && longer / shorter < TABLET_MAX_ASPECT;
}
