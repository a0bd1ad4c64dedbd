/*
 * Tests single tweens as the engine's frame loop drives them: easing, delays, loops, callbacks,
 * killing, pausing and unusual durations. A test starts a tween through one of the shortcut
 * functions, steps frames to a given time and compares the changed value and the callback counts.
 * Most of the care goes into order: the start value is read when the delay ends, tweens run in the
 * order they were made, and callbacks may kill or destroy things while that loop is still running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "TweenFixture.h"
#include "runtime/Time.h"
#include "tween/TweenHandle.h"
#include "tween/Tweens.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

class TweenTest : public TweenFixture {
protected:
    GameObject* go = GameObject::Create("doll");
    Transform& t = go->transform();
};

// Counts every callback of a tween.
struct Calls {
    int start = 0;
    int update = 0;
    int step = 0;
    int complete = 0;

    // The callbacks hold this object's address, so it must stay in place for as long as the tween
    // can still call them. The tween is returned so that a caller can go on chaining or keep a
    // handle.
    Tween& Watch(Tween& tween) {
        return tween.OnStart([this] { ++start; })
            .OnUpdate([this] { ++update; })
            .OnStepComplete([this] { ++step; })
            .OnComplete([this] { ++complete; });
    }
};

}  // namespace

TEST_F(TweenTest, MoveFollowsItsEaseThroughTheFrameLoop) {
    struct Case {
        bool setEase;
        Ease ease;
        double at;
        float x;
    };
    // OutQuad at half time gives 0.75, hence 7.5 for the rows that set no ease; their ease field
    // is only printed on failure. The back curves leave the range, past 10 or below 0.
    const Case cases[] = {
        {true, Ease::Linear, 0.25, 2.5f},       {true, Ease::Linear, 0.5, 5.0f},
        {true, Ease::Linear, 1.0, 10.0f},       {false, Ease::Linear, 0.5, 7.5f},
        {false, Ease::Linear, 1.0, 10.0f},  // OutQuad when none is set
        {true, Ease::OutBack, 0.5, 10.876975f}, {true, Ease::InBack, 0.5, -0.876975f},
    };
    for (const auto& c : cases) {
        GameObject* obj = GameObject::Create("mover");
        Tween& tween = DOMove(obj->transform(), {10.0f, 0.0f, 0.0f}, 1.0f);
        if (c.setEase) tween.SetEase(c.ease);
        // Frames pass from case to case, so the times are taken from here.
        double begin = engine.time().unscaledTime;
        RunUntil(begin + c.at);
        EXPECT_NEAR(obj->transform().position().x, c.x, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.at;
        Destroy(obj);
        engine.StepFrames(1);
    }
}

TEST_F(TweenTest, MoveIsInWorldSpaceAndLocalMoveIsNot) {
    GameObject* child = GameObject::Create("child", go);
    // The parent moves after the child is attached and takes it along to world x 100. A world end
    // of 110 is therefore a local 10.
    t.SetLocalPosition({100.0f, 0.0f, 0.0f});
    DOMove(child->transform(), {110.0f, 0.0f, 0.0f}, 0.5f);
    GameObject* other = GameObject::Create("other", go);
    DOLocalMove(other->transform(), {0.0f, 20.0f, 0.0f}, 0.5f);
    RunUntil(0.6);
    EXPECT_EQ(child->transform().position(), (Vec3{110.0f, 0.0f, 0.0f}));
    EXPECT_EQ(child->transform().localPosition(), (Vec3{10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(other->transform().localPosition(), (Vec3{0.0f, 20.0f, 0.0f}));
}

TEST_F(TweenTest, DelayIsUsedUpFirstAndTheStartIsReadWhenItEnds) {
    Calls calls;
    calls.Watch(DOMove(t, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f));
    RunUntil(0.25);
    t.SetPosition({4.0f, 0.0f, 0.0f});  // moved by something else during the delay
    RunUntil(0.4);
    EXPECT_EQ(t.position().x, 4.0f);  // untouched during the delay
    EXPECT_EQ(calls.start, 0);
    RunUntil(1.0);
    EXPECT_EQ(calls.start, 1);
    EXPECT_NEAR(t.position().x, 7.0f, 1e-4f);  // halfway from 4, not from 0
    // 0.5 s of delay and 1 s of movement end at 1.5 s.
    RunUntil(1.6);
    EXPECT_EQ(t.position().x, 10.0f);
    EXPECT_EQ(calls.complete, 1);
}

TEST_F(TweenTest, TheFrameThatEndsTheDelayPlaysItsRemainder) {
    DOMove(t, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetDelay(0.1f);
    engine.StepFrames(7);  // 0.1167 s: 0.0167 s past the delay
    // Were the rest of the frame dropped, x would still be 0 here; with it, 0.0167 s at 10 units a
    // second gives about 0.167.
    EXPECT_NEAR(t.position().x, (7.0f / 60.0f - 0.1f) * 10.0f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartOrPlayOddCyclesBackwards) {
    struct Case {
        LoopType type;
        double at;
        float value;
    };
    // Cycles last 1 s. Yoyo at 1.25 s is a quarter into a backward cycle, so the value is 1 - 0.25
    // = 0.75.
    const Case cases[] = {
        {LoopType::Restart, 0.25, 0.25f},
        {LoopType::Restart, 1.25, 0.25f},
        {LoopType::Restart, 2.75, 0.75f},
        {LoopType::Yoyo, 0.25, 0.25f},
        {LoopType::Yoyo, 1.25, 0.75f},
        {LoopType::Yoyo, 2.25, 0.25f},
        {LoopType::Yoyo, 3.75, 0.25f},
        {LoopType::Yoyo, 4.5, 0.0f},  // even loop count ends at the start
    };
    for (const auto& c : cases) {
        float value = -1.0f;
        DOVirtualFloat(nullptr, 0.0f, 1.0f, 1.0f, [&value](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(4, c.type);
        double begin = engine.time().unscaledTime;
        RunUntil(begin + c.at);
        EXPECT_NEAR(value, c.value, 1e-4f)
            << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " at " << c.at;
        // These tweens have no target whose destruction would end them. They are killed here,
        // before the value their setter writes to goes out of scope.
        tweens().KillAll();
    }
}

TEST_F(TweenTest, StepCompleteFiresPerCycleAndCompleteOnce) {
    Calls finite;
    Calls infinite;
    finite.Watch(DOScale(t, 2.0f, 0.5f).SetLoops(3, LoopType::Yoyo));
    GameObject* other = GameObject::Create("other");
    TweenHandle forever =
        infinite.Watch(DOScale(other->transform(), 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo));
    // Cycles end at 0.5, 1.0 and 1.5 s, so two are done and the last is still running.
    RunUntil(1.2);
    EXPECT_EQ(finite.step, 2);
    EXPECT_EQ(finite.complete, 0);
    RunUntil(5.2);
    EXPECT_EQ(finite.start, 1);
    EXPECT_EQ(finite.step, 3);
    EXPECT_EQ(finite.complete, 1);
    EXPECT_EQ(t.localScale(), (Vec3{2.0f, 2.0f, 2.0f}));  // odd count: ends at the end
    // 5.2 s hold ten full cycles of 0.5 s; the eleventh has not ended.
    EXPECT_EQ(infinite.step, 10);
    EXPECT_EQ(infinite.complete, 0);
    EXPECT_TRUE(forever.IsActive());
    forever.Complete();  // an infinite tween has no end to jump to
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(infinite.complete, 0);
}

TEST_F(TweenTest, LoopsZeroMeansOnceAndABigStepFiresEveryCycle) {
    Calls once;
    Calls many;
    once.Watch(DOVirtualFloat(nullptr, 0.0f, 1.0f, 0.1f, [](float) {}).SetLoops(0));
    many.Watch(DOVirtualFloat(nullptr, 0.0f, 1.0f, 0.01f, [](float) {}).SetLoops(5));
    engine.Step(0.5f);  // a long hitch: many cycles in one frame
    EXPECT_EQ(once.step, 1);
    EXPECT_EQ(once.complete, 1);
    // Five cycles of 0.01 s fit into the one frame. Each reports its own end, but the update
    // callback runs once per frame and not once per cycle.
    EXPECT_EQ(many.step, 5);
    EXPECT_EQ(many.complete, 1);
    EXPECT_EQ(many.update, 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsFrozenAndPausedTimeIsNotCounted) {
    GameObject* other = GameObject::Create("other");
    // SetUpdate(true) puts this tween on unscaled time; the one below follows the time scale.
    DOLocalMove(t, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    DOLocalMove(other->transform(), {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Time::SetTimeScale(0.0f);
    // RunUntil watches unscaled time, so it still returns when the time scale is 0.
    RunUntil(0.5);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(other->transform().localPosition().x, 0.0f);

    engine.SetPaused(true);
    // These 30 frames would be 0.5 s and bring x to 1 if paused time were counted.
    engine.StepFrames(30);
    engine.SetPaused(false);
    engine.StepFrames(1);  // the first frame after a resume has no delta
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutFurtherCallbacks) {
    Calls calls;
    // Two cycles of 1 s, so at 0.5 s not even the first has ended and no step may be counted
    // later.
    TweenHandle handle = calls.Watch(DOScale(t, 3.0f, 1.0f).SetLoops(2));
    RunUntil(0.5);
    int updates = calls.update;
    Destroy(go);  // deferred: the object still exists until the frame ends
    RunUntil(3.0);
    // Not even the rest of the destroying frame may bring another update.
    EXPECT_EQ(calls.update, updates);
    EXPECT_EQ(calls.step, 0);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenTest, ACallbackThatDestroysTheTargetEndsTheTweenSafely) {
    Calls first;
    Calls destroyer;
    // Made before the other tween on the same object, so it is stepped first and gets its single
    // update in before the target goes.
    first.Watch(DOLocalMove(t, {5.0f, 0.0f, 0.0f}, 1.0f).SetLoops(3));
    destroyer.Watch(DOLocalMove(t, {0.0f, 5.0f, 0.0f}, 1.0f)).OnStart([this] {
        engine.DestroyImmediate(go);  // the setter's transform is gone from here on
    });
    // The extra frames would show any call into the destroyed transform by a tween left behind.
    engine.StepFrames(10);
    EXPECT_EQ(first.update, 1);  // it ran before the other tween destroyed the target
    EXPECT_EQ(destroyer.update, 0);
    EXPECT_EQ(first.complete + destroyer.complete, 0);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenTest, KillByTargetAndKillWithOrWithoutCompleting) {
    GameObject* other = GameObject::Create("other");
    Calls mine;
    Calls theirs;
    mine.Watch(DOLocalMove(t, {10.0f, 0.0f, 0.0f}, 1.0f));
    mine.Watch(DOScale(t, 2.0f, 1.0f));
    theirs.Watch(DOScale(other->transform(), 2.0f, 1.0f));
    RunUntil(0.5);
    Vec3 stoppedAt = t.localPosition();
    // Returns how many tweens it ended: the move and the scale on this object, but not the scale
    // on the other.
    EXPECT_EQ(KillTweensOf(go), 2);
    RunUntil(1.5);
    EXPECT_EQ(t.localPosition(), stoppedAt);
    EXPECT_EQ(mine.complete, 0);
    EXPECT_EQ(theirs.complete, 1);

    Calls plain;
    Calls completed;
    TweenHandle a = plain.Watch(DOLocalMove(t, {-5.0f, 0.0f, 0.0f}, 1.0f));
    TweenHandle b = completed.Watch(DOScale(other->transform(), 4.0f, 1.0f).SetLoops(2));
    // Both tweens are now 0.2 s in, so neither has finished a cycle by itself.
    RunUntil(1.7);
    a.Kill();
    // Killing with completion plays to the end of both loops first, hence two steps, one
    // completion and the final scale of 4. The plain kill above leaves its value where it is and
    // reports nothing.
    b.Kill(true);
    EXPECT_EQ(plain.complete, 0);
    EXPECT_EQ(completed.complete, 1);
    EXPECT_EQ(completed.step, 2);
    EXPECT_EQ(other->transform().localScale(), (Vec3{4.0f, 4.0f, 4.0f}));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    b.Kill(true);  // a second kill does nothing
    EXPECT_EQ(completed.complete, 1);
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsStillReadsTheStart) {
    t.SetLocalScale({0.5f, 0.5f, 0.5f});
    Calls calls;
    TweenHandle h = calls.Watch(DOScale(t, 1.0f, 1.0f).SetDelay(2.0f));
    // No frame has run yet and the 2 s delay is untouched. Completing must skip it but still go
    // through the start, so the start callback fires before the end value is written.
    h.Complete();
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(t.localScale(), Vec3::One());
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillMakeAndChainTweensMidLoop) {
    GameObject* other = GameObject::Create("other");
    // Empty at first, as the killer's callback refers to it and is made before the victim. Both
    // handles are filled by the time the first frame runs.
    TweenHandle victim;
    int selfKilledUpdates = 0;
    bool selfKilledCompleted = false;
    // Made first, so it runs first in the loop and kills one later in it.
    TweenHandle killer = DOVirtualFloat(nullptr, 0.0f, 1.0f, 1.0f, [](float) {})
                             .OnUpdate([&] {
                                 victim.Kill();
                                 ++selfKilledUpdates;
                                 killer.Kill();  // and itself
                             })
                             .OnComplete([&] { selfKilledCompleted = true; });
    victim = DOLocalMove(other->transform(), {9.0f, 0.0f, 0.0f}, 1.0f);

    int chained = 0;
    // The second tween is made inside the completion callback of the first, while the loop is
    // still going over its tweens. The scale goes to 2 and back to 1.
    DOScale(t, 2.0f, 0.1f).OnComplete([&] {
        DOScale(t, 1.0f, 0.1f).OnComplete([&] { ++chained; });
    });
    engine.StepFrames(1);
    EXPECT_EQ(other->transform().localPosition().x, 0.0f);  // never stepped
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(killer.IsActive());
    RunUntil(1.0);
    EXPECT_EQ(selfKilledUpdates, 1);
    // A kill without completion stays silent even when it comes from the tween's own update.
    EXPECT_FALSE(selfKilledCompleted);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(t.localScale(), Vec3::One());
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenTest, HandlesOutliveTheirTweensAndPauseHolds) {
    TweenHandle handle = DOLocalMove(t, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
    EXPECT_TRUE(handle.IsPlaying());
    RunUntil(0.25);
    handle.Pause();
    float x = t.localPosition().x;
    RunUntil(1.0);
    EXPECT_EQ(t.localPosition().x, x);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_TRUE(handle.IsActive());
    // The 0.75 s spent paused are not counted, so after Play the move needs another 0.25 s and is
    // done by 1.25 s.
    EXPECT_NEAR(handle.Elapsed(), 0.25f, 1e-4f);
    handle.Play();
    RunUntil(1.5);
    EXPECT_EQ(t.localPosition().x, 1.0f);
    EXPECT_FALSE(handle.IsActive());
    // The handle notices that its tween is gone and gives null, which is why the calls below can
    // do nothing.
    EXPECT_EQ(handle.get(), nullptr);
    handle.Kill(true);  // harmless on a finished tween
    handle.Pause();
}

TEST_F(TweenTest, ZeroOrNonsenseTimesEndAtOnceWithoutCrashing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Calls zero;
    Calls bad;
    zero.Watch(DOLocalMove(t, {3.0f, 0.0f, 0.0f}, 0.0f));
    GameObject* other = GameObject::Create("other");
    // NaN as duration or delay acts as 0, so all three cycles end at once and completion is
    // reported a single time.
    bad.Watch(DOScale(other->transform(), 2.0f, nan).SetDelay(nan).SetLoops(3));
    float infinite = 0.0f;
    DOVirtualFloat(nullptr, 0.0f, 1.0f, -1.0f, [&infinite](float v) { infinite = v; }).SetLoops(-1);
    engine.StepFrames(2);
    EXPECT_EQ(t.localPosition().x, 3.0f);
    EXPECT_EQ(zero.complete, 1);
    EXPECT_EQ(zero.step, 1);
    EXPECT_EQ(other->transform().localScale(), (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(bad.complete, 1);
    EXPECT_EQ(infinite, 1.0f);  // an endless zero-length tween sits at its end
    // Only the endless tween is left. With no length and no last cycle it never finishes, but it
    // must not trap the frame in a loop either.
    EXPECT_EQ(tweens().activeCount(), 1);
}

TEST_F(TweenTest, RelativeEndsAndShortRotations) {
    t.SetLocalScale({2.0f, 2.0f, 2.0f});
    // The end is taken as an offset from the start: 2 + 1, 2 + 0.5 and 2 + 0 give the (3, 2.5, 2)
    // checked below.
    DOScale(t, Vec3{1.0f, 0.5f, 0.0f}, 0.5f).SetRelative();
    t.SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    DOLocalRotate(t, {0.0f, 0.0f, 10.0f}, 0.5f).SetEase(Ease::Linear);
    // 15 frames are 0.25 s, half of the rotation: 350 + 10 = 360.
    engine.StepFrames(15);
    EXPECT_NEAR(t.localEulerAngles().z, 360.0f, 1e-3f);  // +20 the short way, not -340
    RunUntil(0.6);
    EXPECT_EQ(t.localScale(), (Vec3{3.0f, 2.5f, 2.0f}));

    GameObject* spinner = GameObject::Create("spinner");
    // By the short way a turn from 0 to 360 would be no movement at all. This mode keeps the full
    // turn, which is at 180 halfway through.
    DOLocalRotate(spinner->transform(), {0.0f, 0.0f, 360.0f}, 0.5f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    RunUntil(0.85);
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 180.0f, 0.5f);
}

TEST_F(TweenTest, GenericToCoversEveryValueType) {
    float f = 0.0f;
    Vec2 v2;
    Color c{1.0f, 1.0f, 1.0f, 1.0f};
    // The start comes from the getter, so each variable's value when the tween begins is what it
    // moves away from. The object passed first is only the target the tween is tied to.
    To<float>(
        go, [&] { return f; }, [&](float v) { f = v; }, 4.0f, 0.5f)
        .SetEase(Ease::Linear);
    To<Vec2>(
        go, [&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{2.0f, -2.0f}, 0.5f)
        .SetEase(Ease::Linear);
    To<Color>(
        go, [&] { return c; }, [&](Color v) { c = v; }, Color{1.0f, 0.0f, 0.0f, 0.0f}, 0.5f)
        .SetEase(Ease::Linear);
    RunUntil(0.25);
    // Halfway through a linear tween, each value is the mean of its start and end: 0 and 4 give 2,
    // 0 and -2 give -1, and alpha 1 and 0 give 0.5.
    EXPECT_NEAR(f, 2.0f, 1e-4f);
    EXPECT_NEAR(v2.y, -1.0f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    RunUntil(0.6);
    // Exact comparison from here on: the last write must be the end value itself, with no rounding
    // left over from the interpolation.
    EXPECT_EQ(f, 4.0f);
    EXPECT_EQ(v2, (Vec2{2.0f, -2.0f}));
    EXPECT_EQ(c, (Color{1.0f, 0.0f, 0.0f, 0.0f}));
}
