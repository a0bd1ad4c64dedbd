/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * single tween. Each test builds a timeline, lets the engine run to chosen times and compares
 * positions, scales and callback counts with the timeline worked out by hand. Further tests cover
 * loops in both directions, sequences within sequences, the end of a sequence along with its
 * target, and additions that are refused. An item belongs to its sequence once added, and items
 * can be added only until the sequence begins.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "log/Debug.h"
#include "runtime/Time.h"
#include "tween/TweenHandle.h"
#include "tween/Tweens.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

class TweenSequenceTest : public TweenFixture {
protected:
    GameObject* go = GameObject::Create("popup");
    Transform& t = go->transform();
};

}  // namespace

TEST_F(TweenSequenceTest, AppendJoinIntervalInsertAndCallbackKeepTheirTimes) {
    // Minus one marks a value never written: at 0.2 s the inserted tween, due at 0.25 s, must not
    // have touched it.
    float counted = -1.0f;
    int callbackFrame = -1;
    int callbacks = 0;
    int completed = 0;
    NewSequence()
        .Append(DOLocalMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear))  // 0 .. 1
        .Join(DOScale(t, 2.0f, 0.5f).SetEase(Ease::Linear))              // 0 .. 0.5
        .AppendInterval(0.5f)                                            // 1 .. 1.5
        .AppendCallback([&] {                                            // 1.5
            callbackFrame = Time::frameCount();
            ++callbacks;
        })
        .Append(DOLocalMove(t, {10, 5, 0}, 1.0f).SetEase(Ease::Linear))  // 1.5 .. 2.5
        .Insert(0.25f, DOVirtualFloat(nullptr, 0.0f, 1.0f, 0.5f, [&](float v) { counted = v; })
                           .SetEase(Ease::Linear))  // 0.25 .. 0.75
        .OnComplete([&] { ++completed; });
    EXPECT_EQ(tweens().activeCount(), 1);  // the nested tweens are the sequence's

    struct Sample {
        double at;
        Vec3 position;
        float scale;
        float counted;
        int callbacks;
    };
    // At 0.2 s the scale is 1 + 0.2 / 0.5 = 1.4. At 0.5 s the inserted tween is 0.25 s into its
    // 0.5 s, so it gives 0.5. At 2.0 s the second move is halfway, so y is 2.5.
    const Sample samples[] = {
        {0.2, {2, 0, 0}, 1.4f, -1.0f, 0},  {0.5, {5, 0, 0}, 2.0f, 0.5f, 0},
        {1.25, {10, 0, 0}, 2.0f, 1.0f, 0}, {2.0, {10, 2.5f, 0}, 2.0f, 1.0f, 1},
        {2.6, {10, 5, 0}, 2.0f, 1.0f, 1},
    };
    for (const auto& s : samples) {
        // Time only runs forward, so the samples must be in rising order.
        RunUntil(s.at);
        EXPECT_NEAR(t.localPosition().x, s.position.x, 1e-3f) << "at " << s.at;
        EXPECT_NEAR(t.localPosition().y, s.position.y, 1e-3f) << "at " << s.at;
        EXPECT_NEAR(t.localScale().x, s.scale, 1e-3f) << "at " << s.at;
        EXPECT_NEAR(counted, s.counted, 1e-3f) << "at " << s.at;
        EXPECT_EQ(callbacks, s.callbacks) << "at " << s.at;
    }
    // 1.5 s at 60 frames a second is frame 90, with one frame allowed either way.
    EXPECT_NEAR(callbackFrame, 90, 1);  // the frame that passed 1.5 s
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenSequenceTest, LoopsRewindTheTimelineOrPlayItBack) {
    // Move x 0 → 10 over 0 .. 1, a callback at 1, scale 1 → 2 over 1 .. 2; twice.
    struct Case {
        LoopType type;
        double at;
        float x;
        float scale;
        int callbacks;
    };
    // One cycle takes 2 s. Yoyo at 2.5 s stands at 1.5 on the timeline, where the scale is half
    // done. At 3.5 s it stands at 0.5, having passed the callback at 1 again on its way.
    const Case cases[] = {
        {LoopType::Restart, 0.5, 5.0f, 1.0f, 0},
        {LoopType::Restart, 1.5, 10.0f, 1.5f, 1},
        {LoopType::Restart, 2.25, 2.5f, 1.0f, 1},  // the scale was rewound with the rest
        {LoopType::Restart, 4.1, 10.0f, 2.0f, 2},
        {LoopType::Yoyo, 2.5, 10.0f, 1.5f,
         1},  // played back from the end: no second call at the turn
        {LoopType::Yoyo, 3.5, 5.0f, 1.0f, 2},  // passed again on the way back
        {LoopType::Yoyo, 4.1, 0.0f, 1.0f, 2},
    };
    for (const auto& c : cases) {
        GameObject* obj = GameObject::Create("looper");
        Transform& ot = obj->transform();
        int callbacks = 0;
        int steps = 0;
        int completed = 0;
        NewSequence()
            .Append(DOLocalMove(ot, {10, 0, 0}, 1.0f).SetEase(Ease::Linear))
            .AppendCallback([&callbacks] { ++callbacks; })
            .Append(DOScale(ot, 2.0f, 1.0f).SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnStepComplete([&steps] { ++steps; })
            .OnComplete([&completed] { ++completed; });
        // The clock runs on across the cases, so each measures from its own start.
        double begin = engine.time().unscaledTime;
        RunUntil(begin + c.at);
        const char* name = c.type == LoopType::Yoyo ? "yoyo" : "restart";
        EXPECT_NEAR(ot.localPosition().x, c.x, 1e-3f) << name << " at " << c.at;
        EXPECT_NEAR(ot.localScale().x, c.scale, 1e-3f) << name << " at " << c.at;
        EXPECT_EQ(callbacks, c.callbacks) << name << " at " << c.at;
        // A step is a finished cycle of 2 s: none at 1.5, one at 2.25, two at 4.1.
        EXPECT_EQ(steps, static_cast<int>(c.at / 2.0)) << name << " at " << c.at;
        EXPECT_EQ(completed, c.at > 4.0 ? 1 : 0) << name << " at " << c.at;
        // Ends sequences stopped midway before the counters their callbacks refer to go out of
        // scope. The step is needed because the destruction is deferred.
        Destroy(obj);
        engine.StepFrames(1);
    }
}

TEST_F(TweenSequenceTest, PlayingBackRewindsLaterTweensFirstAndTurnsFireOnce) {
    int atZero = 0;
    NewSequence()
        .AppendCallback([&atZero] { ++atZero; })
        .Append(DOLocalMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .Append(DOLocalMove(t, {20, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .SetLoops(3, LoopType::Yoyo);
    // One cycle takes 2 s, so 2.5 s is 0.5 s into the way back, at 1.5 on the timeline: halfway
    // between 10 and 20.
    RunUntil(2.5);  // on the way back, in the second move
    EXPECT_NEAR(t.localPosition().x, 15.0f, 1e-3f);
    engine.Step(1.0f);  // one long frame back past the second move into the first
    // The play head is now at 0.5. Were the first move rewound before the second, the second would
    // write its start of 10 last and leave x there.
    EXPECT_NEAR(t.localPosition().x, 5.0f, 1e-3f);
    RunUntil(6.1);
    EXPECT_EQ(t.localPosition().x, 20.0f);
    // The turn at 4 s both arrives at 0 and leaves it, yet counts as one pass.
    EXPECT_EQ(atZero, 2);  // at the start, and once where the play head turned at 0
}

TEST_F(TweenSequenceTest, NestedSequencesAndNestedDelaysPlayInOrder) {
    TweenSequence& inner = NewSequence();
    inner.Append(DOLocalMove(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(DOLocalMove(t, {4, 4, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f));
    // The inner timeline is shifted by 0.5 s: x moves from 0.5 to 1.0 s, the nested delay holds it
    // to 1.5 s, and y moves until 2.0 s.
    NewSequence().AppendInterval(0.5f).Append(inner);
    struct Sample {
        double at;
        Vec3 position;
    };
    const Sample samples[] = {{0.4, {0, 0, 0}},
                              {0.75, {2, 0, 0}},
                              {1.25, {4, 0, 0}},
                              {1.75, {4, 2, 0}},
                              {2.1, {4, 4, 0}}};
    for (const auto& s : samples) {
        RunUntil(s.at);
        EXPECT_NEAR(t.localPosition().x, s.position.x, 1e-3f) << "at " << s.at;
        EXPECT_NEAR(t.localPosition().y, s.position.y, 1e-3f) << "at " << s.at;
    }
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenSequenceTest, ASequenceDiesWithItsTargetAndCanBeKilledFromItsOwnCallback) {
    int late = 0;
    int completed = 0;
    TweenHandle first = NewSequence()
                            .Append(DOScale(t, 2.0f, 0.5f))
                            .AppendCallback([&late] { ++late; })
                            .OnComplete([&completed] { ++completed; });
    RunUntil(0.25);
    // Destroyed halfway through the scale, before the callback at 0.5 s is due. Neither that
    // callback nor the completion may follow.
    Destroy(go);
    RunUntil(1.0);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(late, 0);

    GameObject* other = GameObject::Create("other");
    // Declared before it is assigned because the callback refers to it. The callback runs in a
    // later frame, when the handle already holds the sequence.
    TweenHandle second;
    second = NewSequence()
                 .AppendCallback([&second] { second.Kill(); })
                 .Append(DOLocalMove(other->transform(), {5, 0, 0}, 0.5f))
                 .OnComplete([&completed] { ++completed; });
    RunUntil(2.0);
    // The kill came at time 0, so the move behind it on the timeline never began.
    EXPECT_EQ(other->transform().localPosition().x, 0.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenSequenceTest, RefusesWhatItCannotPlay) {
    // Counts the warnings, which are the visible sign of a refusal here: the calls themselves
    // carry on.
    LogCapture log;
    TweenHandle running = DOScale(t, 2.0f, 1.0f);
    engine.StepFrames(1);
    TweenSequence& seq = NewSequence();
    // This tween has already begun on its own, so it cannot be placed on a timeline. The next line
    // is refused because a sequence cannot contain itself.
    seq.Append(*running.get());
    seq.Append(seq);
    EXPECT_EQ(seq.itemCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    Tween& nested = DOLocalMove(t, {1, 0, 0}, 0.5f);
    seq.Append(nested);
    TweenHandle nestedHandle = nested;
    nestedHandle.Kill();  // the sequence drives it, not the caller
    EXPECT_TRUE(nestedHandle.IsActive());
    engine.StepFrames(1);
    seq.AppendInterval(1.0f);  // too late: the sequence has begun
    EXPECT_EQ(seq.Duration(), 0.5f);
    // Two more than before: one for killing the nested tween through its handle and one for the
    // late interval, which left the duration at 0.5 s.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_EQ(seq.itemCount(), 1);
    seq.Kill();
    EXPECT_FALSE(nestedHandle.IsActive());  // ends with its sequence
}
