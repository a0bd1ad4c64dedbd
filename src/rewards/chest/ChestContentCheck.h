// ChestContentCheck: the pictures the chest screen, its preview and the
// chest room draw (written by tools/match_art).
#pragma once

#include <vector>

#include "core/ContentProblem.h"

class ChestContentCheck {
public:
    static const std::vector<const char*>& Sprites();
    static void Run(std::vector<ContentProblem>& out);
};
