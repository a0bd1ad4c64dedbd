// MakeupToolType: the five makeup tools; each has one paint card and one
// tool picture, and belongs to one makeup tab.
#pragma once

enum class MakeupToolType { lipstick = 0, mascara = 1, eyePencil = 2, eyeCushion = 3, cushion = 4 };

inline constexpr int MAKEUP_TOOL_COUNT = 5;

// The tool of a makeup tab (slots 3 to 7), or -1 for any other tab.
inline int MakeupToolOfTab(int slot) {
    switch (slot) {
        case 7:
            return static_cast<int>(MakeupToolType::lipstick);
        case 4:
            return static_cast<int>(MakeupToolType::mascara);
        case 3:
            return static_cast<int>(MakeupToolType::eyePencil);
        case 5:
            return static_cast<int>(MakeupToolType::eyeCushion);
        case 6:
            return static_cast<int>(MakeupToolType::cushion);
        default:
            return -1;
    }
}
