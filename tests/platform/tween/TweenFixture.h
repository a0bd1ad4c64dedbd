// A running engine with an empty scene 0, for the tween tests: frames of
// 1/60 s, tweens stepped by the engine's own loop.
#pragma once

#include <gtest/gtest.h>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "tween/TweenManager.h"

namespace tweentest {

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        engine.scenes().Register(0, "empty", [] {});
        engine.Boot(0);
    }

    // Steps whole frames until `seconds` have passed since boot.
    void RunUntil(double seconds) {
        while (engine.time().unscaledTime + 1e-4 < seconds) engine.StepFrames(1);
    }

    engine::TweenManager& tweens() { return engine.Module<engine::TweenManager>(); }

    engine::Engine engine;
};

}  // namespace tweentest
