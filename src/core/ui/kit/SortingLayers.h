// SortingLayers: the canvas sort orders of the game's layers, lowest drawn
// first. A new layer takes its place here, never a literal number.
#pragma once

struct SortingLayers {
    // Scene canvases: screens of the current scene.
    static constexpr int SCREEN = 0;
    // The main UI layer while it follows the camera (the back-key popups).
    static constexpr int MAIN_CAMERA = 20;
    // The popup bridge's canvas: popups opened by resource path.
    static constexpr int GIFT = 25;  // the drifting gift: over the screens, under the popups
    // The tutorials' spotlight and panels: over the screen and the gift.
    static constexpr int TUTORIAL = 28;
    static constexpr int POPUPS = 30;
    // The start-up canvas: loading screen, notices, quit and rate popups.
    static constexpr int START_UP = 100;
    // The ad layer's canvas (loading cover, no-video toast), above everything
    // of the game; the sandbox's test ads sit above it.
    static constexpr int ADS = 1000;
};
