// SafeAreaTop: a top bar that moves down out of the notch. On a screen with
// a notch it takes its authored height for the banner's position; on other
// screens it stays where it was laid out. Home and dress-up top bars use it.
#pragma once

#include "runtime/Component.h"

class SafeAreaTop : public engine::Component {
public:
    float safeAnchorY = 0.0f;               // with the banner at the bottom
    float safeAnchorYWhenBannerTop = 0.0f;  // with the banner at the top

    void Start() override;
};
