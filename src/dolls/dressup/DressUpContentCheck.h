// DressUpContentCheck: the pictures of the dress-up screen and the daily
// tasks (content/UI/DressUp/DressUpArt.json lists them, written with the art
// by tools/dressup_art): the list itself, every picture on it, and every
// picture the screen names.
#pragma once

#include <vector>

#include "core/ContentProblem.h"
#include "resources/ContentCheckRun.h"

class DressUpContentCheck {
public:
    static constexpr const char* MANIFEST = "UI/DressUp/DressUpArt";

    static void Run(engine::ContentCheckRun& run);
    static std::vector<ContentProblem> Run();
};
