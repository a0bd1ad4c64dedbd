// HomeContentCheck: the content of the home screen, the fashion events, the
// daily spin and the trophy road: the road and event schedules, and every
// picture under Home/, Events/, Spin/ and TrophyRoad/ that the screens ask for.
#pragma once

#include <vector>

#include "core/ContentProblem.h"
#include "resources/ContentCheckRun.h"

class HomeContentCheck {
public:
    static void Run(engine::ContentCheckRun& run);
    static std::vector<ContentProblem> Run();
};
