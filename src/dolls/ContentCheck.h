// ContentCheck: loads every content file the game can ask for and reports
// what is missing or malformed, naming the file and the field. The binary's
// --check-content mode and the tests run it, so broken content never ships.
// Each subsystem checks the files it owns; this runs them all.
#pragma once

#include <vector>

#include "core/ContentProblem.h"
#include "resources/ContentCheckRun.h"

class ContentCheck {
public:
    // Every check, over the content root in use.
    static std::vector<ContentProblem> Run();
    static void Run(engine::ContentCheckRun& run);
};
