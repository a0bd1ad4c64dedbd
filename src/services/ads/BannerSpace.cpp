/*
 * Takes the taller of the adaptive and the standard banner height in points, then scales it by
 * canvas width over screen width.
 */
#include "services/ads/BannerSpace.h"

#include <algorithm>

#include "admob/AdMobTypes.h"
#include "device/Device.h"

float BannerSpace::HeightPoints() {
    const float width = engine::Device::screenWidthPoints();
    const auto adaptive = engine::admob::AdSize::Adaptive(static_cast<int>(width));
    return std::max(static_cast<float>(adaptive.height), STANDARD_HEIGHT_POINTS);
}

float BannerSpace::HeightOnCanvas(float canvasWidth) {
    const float points = engine::Device::screenWidthPoints();
    if (points <= 0.0f || canvasWidth <= 0.0f) return 0.0f;
    // A 50-point banner on a 360-point screen takes 150 units of a 1080-unit canvas.
    return HeightPoints() * canvasWidth / points;
}
