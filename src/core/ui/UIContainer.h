// UIContainer: a panel that must stay clear of a bottom banner (the home
// screen's bottom buttons, the dress-up bar). When it starts it lifts itself
// above the banner, higher on a screen with a notch; with the banner at the
// top it stays where it was laid out.
#pragma once

#include "runtime/Component.h"

class UIContainer : public engine::Component {
public:
    static constexpr float BANNER_CLEARANCE = 150.0f;
    static constexpr float BANNER_CLEARANCE_NOTCH = 250.0f;

    bool isDisable = false;  // leave this panel where it is

    void Start() override;
};
