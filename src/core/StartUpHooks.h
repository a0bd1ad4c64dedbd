// StartUpHooks: what GameManagerData's start-up and back key ask of features
// that come later (the daily sign-in and task checks, the dress-up screen's
// makeup mode, the main UI layer). Each feature sets its member while it
// exists; an empty member does nothing (or reads false).
#pragma once

#include <functional>

struct StartUpHooks {
    std::function<void()> checkDailyReward;          // daily sign-in, once per launch
    std::function<void()> checkTaskRefreshDaily;     // daily tasks, at the home scene's start
    std::function<bool()> isMakeupModeOpen;          // the dress-up screen in makeup mode
    std::function<void()> changeMainCanvasToCamera;  // the main UI layer, for the back-key popups
};
