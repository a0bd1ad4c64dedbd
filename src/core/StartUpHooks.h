// StartUpHooks: what GameManagerData's start-up and back key ask of features
// that come later (the daily sign-in and task checks, the dress-up screen's
// makeup mode). Each feature connects with itself as the
// owner, so nothing is called once it is gone; nobody connected does nothing
// (or reads false).
#pragma once

#include "runtime/Query.h"
#include "runtime/Signal.h"

struct StartUpHooks {
    engine::Signal<> checkDailyReward;       // daily sign-in, once per launch
    engine::Signal<> checkTaskRefreshDaily;  // daily tasks, at the home scene's start
    engine::Query<bool()> isMakeupModeOpen;  // the dress-up screen in makeup mode
};
