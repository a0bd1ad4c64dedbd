// TutorialContentCheck: the tutorials' pictures (content/UI/Tutorial/
// TutorialArt.json lists them, written with the art by tools/tutorial_art):
// the list, every picture on it, and the kit pictures the panels name.
#pragma once

#include "resources/ContentCheckRun.h"

class TutorialContentCheck {
public:
    static constexpr const char* MANIFEST = "UI/Tutorial/TutorialArt";

    static void Run(engine::ContentCheckRun& run);
};
