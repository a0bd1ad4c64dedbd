// ChestContentCheck: the pictures the chest screen, its preview and the
// chest room draw (written by tools/match_art).
#pragma once

#include <vector>

#include "resources/ContentCheckRun.h"

class ChestContentCheck {
public:
    static const std::vector<const char*>& Sprites();
    static void Run(engine::ContentCheckRun& run);
};
