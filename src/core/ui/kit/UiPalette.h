// UiPalette: the game's interface colours, so every screen's text and tints
// match.
#pragma once

#include "runtime/Math.h"

struct UiPalette {
    // Body text and headings on the pastel frames and panels.
    static constexpr engine::Color TEXT{0.42f, 0.27f, 0.31f, 1.0f};
    // Secondary text: descriptions, captions.
    static constexpr engine::Color TEXT_SOFT{0.55f, 0.45f, 0.48f, 1.0f};
    // Labels on the coloured buttons and badges.
    static constexpr engine::Color TEXT_ON_BUTTON{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    // How dark a popup's sheet dims the screen behind it.
    static constexpr float DIM_ALPHA = 0.6f;
};
