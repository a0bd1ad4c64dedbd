// DeviceForm: whether the game runs on a tablet, from the device's screen
// size and density. Popup holders use it to pick a tablet layout.
#pragma once

class DeviceForm {
public:
    // A tablet has a diagonal above 6.5 inches and is less than twice as
    // long as it is wide.
    static constexpr float TABLET_MIN_DIAGONAL_INCHES = 6.5f;
    static constexpr float TABLET_MAX_ASPECT = 2.0f;

    static float DiagonalInches();
    static bool IsTablet();
};
