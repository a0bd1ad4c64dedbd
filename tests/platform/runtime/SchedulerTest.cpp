/*
 * Checks work that is put off to a later time or frame: timers, next-frame and end-of-frame tasks,
 * coroutine sequences, posted work and phase hooks. Each test queues work on a fresh engine, moves
 * time with Advance or StepFrames, and looks at what has run. Sequences and delays started through
 * a component are bound to it, so several tests destroy or deactivate the object while a wait is
 * pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Sequence.h"

using namespace engine;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    SchedulerTest() {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
    }
    Engine engine;
};

struct Owner : Component {};

// Mixes a game-time wait, a frame wait and a real-time wait. The log is held by reference across
// suspensions, so the caller's vector must outlive the sequence.
Sequence Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await WaitForSeconds(0.5f);
    log.push_back("after 0.5 s");
    co_await NextFrame();
    log.push_back("next frame");
    co_await WaitForSecondsRealtime(0.25f);
    log.push_back("after 0.25 real s");
}

Sequence Outer(std::vector<std::string>& log) {
    log.push_back("outer");
    co_await Steps(log);
    log.push_back("outer done");
}

}  // namespace

TEST_F(SchedulerTest, GameTimeDelaysStopAtTimeScaleZeroRealTimeDelaysDoNot) {
    int scaled = 0, real = 0;
    engine.scheduler().After(0.5f, [&] { ++scaled; });
    engine.scheduler().After(
        0.5f, [&] { ++real; }, nullptr, TimeBase::Unscaled);
    // Game time now stands still while real time runs on. Both delays are 0.5 s, so after 1.0 s
    // only the unscaled one is due; the scaled one still needs its full 0.5 s, which the later 0.6
    // s covers.
    Time::SetTimeScale(0.0f);
    engine.Advance(1.0f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.0f);
    engine.Advance(0.6f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(SchedulerTest, TimersRunInDeadlineOrderAndCanBeCancelled) {
    std::vector<int> order;
    // Added in the order 3, 1, 2, so the result shows sorting by deadline and not by insertion.
    engine.scheduler().After(0.3f, [&] { order.push_back(3); });
    engine.scheduler().After(0.1f, [&] { order.push_back(1); });
    auto id = engine.scheduler().After(0.2f, [&] { order.push_back(2); });
    engine.scheduler().Cancel(id);
    engine.Advance(1.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(SchedulerTest, NextFrameAndEndOfFrame) {
    std::vector<std::string> log;
    engine.scheduler().NextFrame([&] { log.push_back("next"); });
    engine.scheduler().EndOfFrame([&] {
        log.push_back("end");
        // A task queued from within the end-of-frame pass waits for the next frame's pass; running
        // it in the same one would let a task that requeues itself loop forever.
        engine.scheduler().EndOfFrame([&] { log.push_back("end again"); });
    });
    engine.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"next", "end"}));
    engine.StepFrames(1);
    EXPECT_EQ(log.back(), "end again");
}

TEST_F(SchedulerTest, SequenceWaitsStepByStepAndNests) {
    std::vector<std::string> log;
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    owner->StartCoroutine(Outer(log));
    // Both sequences have run up to their first real wait inside StartCoroutine, before any frame.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "begin"}));
    engine.Advance(0.45f);
    EXPECT_EQ(log.size(), 2u);
    // Steps one frame at a time so as to stop on the very frame that resumes the sequence; a
    // larger advance could run past "next frame" too. The limit of 10 keeps a failure from hanging
    // the test.
    for (int i = 0; i < 10 && log.size() < 3; ++i) engine.StepFrames(1);
    EXPECT_EQ(log.back(), "after 0.5 s");
    EXPECT_GE(engine.time().time, 0.5);
    engine.StepFrames(1);
    EXPECT_EQ(log.back(), "next frame");
    Time::SetTimeScale(0.0f);
    // Game time is stopped, yet 0.3 s covers the 0.25 s real-time wait. The inner sequence then
    // ends and the outer one continues within the same advance.
    engine.Advance(0.3f);
    EXPECT_EQ(log.back(), "outer done");
    EXPECT_EQ(engine.coroutines().runningCount(), 0u);
}

TEST_F(SchedulerTest, SequenceOfDestroyedOwnerIsDroppedNotResumed) {
    std::vector<std::string> log;
    GameObject* go = GameObject::Create("o");
    auto* owner = go->AddComponent<Owner>();
    owner->StartCoroutine(Steps(log));
    Destroy(go);
    // Long enough for every wait in the sequence to have passed, so a log with only "begin" means
    // it was dropped.
    engine.Advance(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(engine.coroutines().runningCount(), 0u);
}

TEST_F(SchedulerTest, SequenceEndsWhenItsObjectIsDeactivatedButInvokeGoesOn) {
    std::vector<std::string> log;
    GameObject* go = GameObject::Create("o");
    auto* owner = go->AddComponent<Owner>();
    owner->StartCoroutine(Steps(log));
    int invoked = 0;
    owner->Invoke([&] { ++invoked; }, 0.2f);
    // Deactivating ends the sequence at its first wait, but the delayed call is tied to the
    // component's existence, not its active state, and still fires.
    go->SetActive(false);
    engine.Advance(1.0f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(invoked, 1);
}

TEST_F(SchedulerTest, WaitUntilPollsEachFrame) {
    bool ready = false;
    int done = 0;
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    // State goes in as parameters because they are stored in the coroutine frame. Captures would
    // stay in this temporary lambda, which is destroyed at the end of the statement while the
    // sequence is still suspended. The references stay valid because the locals outlive the
    // stepping.
    owner->StartCoroutine([](bool& ready, int& done) -> Sequence {
        co_await WaitUntil([&ready] { return ready; });
        ++done;
    }(ready, done));
    engine.StepFrames(5);
    EXPECT_EQ(done, 0);
    ready = true;
    engine.StepFrames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, StoppingASequenceFromInsideItselfIsSafe) {
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    int id = 0;
    int after = 0;
    // The id is taken by reference because it is assigned only once StartCoroutine returns. The
    // first NextFrame puts off reading it until then.
    id = owner->StartCoroutine([](Owner* o, int& id, int& after) -> Sequence {
        co_await NextFrame();
        o->StopCoroutine(id);
        co_await NextFrame();
        ++after;
    }(owner, id, after));
    engine.StepFrames(4);
    // Nothing past the await that follows the stop may run, even with frames to spare.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine.coroutines().runningCount(), 0u);
}

TEST_F(SchedulerTest, PostedWorkRunsOnTheNextFrame) {
    int ran = 0;
    engine.Post([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    engine.StepFrames(1);
    EXPECT_EQ(ran, 1);
}

// Frame-phase hooks may add and remove hooks, themselves included, while
// they run: removals take effect at once, additions from the next frame.
TEST_F(SchedulerTest, PhaseHooksChangingTheHookListWhileTheyRun) {
    std::vector<std::string> log;
    int self = 0, later = 0;
    // The id is captured by reference since it is known only after AddPhaseHook returns. In the
    // first frame this hook removes itself and the one after it, so the latter never logs, and the
    // hook it adds first runs in frame two.
    self = engine.AddPhaseHook(FramePhase::EndOfFrame, [&] {
        log.push_back("self");
        engine.RemovePhaseHook(self);
        engine.RemovePhaseHook(later);
        engine.AddPhaseHook(FramePhase::EndOfFrame, [&log] { log.push_back("added"); });
    });
    later = engine.AddPhaseHook(FramePhase::EndOfFrame,
                                [&log] { log.push_back("removed before it ran"); });
    // Registered last but logged first in each frame: the phase decides the order before
    // registration does.
    engine.AddPhaseHook(FramePhase::Input, [&log] { log.push_back("input"); });
    engine.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "self", "input", "added"}));
}
