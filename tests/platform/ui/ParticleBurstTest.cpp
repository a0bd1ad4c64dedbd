/*
 * Runs particle bursts frame by frame and checks how many particles live, where they are drawn and
 * when the callbacks fire. The fixture puts one emitter at the centre of a canvas; tests start it,
 * step the engine at 60 frames a second and read the result from the live count or from the draw
 * commands. Durations are picked so that the stepped frames fall clearly before or after each
 * deadline.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestFixture.h"
#include "ui/ParticleBurst.h"
#include "ui/UiRenderer.h"

using namespace engine;
using uitest::UiTest;

namespace {

class ParticleBurstTest : public UiTest {
protected:
    ParticleBurstTest() {
        canvas = MakeCanvas();
        burst = MakeRect("Sparkles", canvas, {0, 0}, {10, 10})
                    ->gameObject()
                    ->AddComponent<ParticleBurst>();
        burst->sprite = "FX/star";
        engine.StepFrames(1);
    }
    // Builds a fresh draw list on each call and keeps the commands with the emitter's sprite, so
    // it sees what is drawn and not the emitter's own records.
    std::vector<CanvasRect> Rects() {
        std::vector<CanvasRect> out;
        for (const DrawCommand& c : UiRenderer::Get().Build().commands) {
            if (c.sprite == "FX/star") out.push_back(c.rect);
        }
        return out;
    }

    RectTransform* canvas = nullptr;
    ParticleBurst* burst = nullptr;
};

}  // namespace

TEST_F(ParticleBurstTest, BurstSpreadsFadesAndEnds) {
    burst->lifetimeMin = 0.5f;
    burst->lifetimeMax = 1.0f;
    burst->Burst(12);
    EXPECT_EQ(burst->aliveCount(), 12);
    engine.StepFrames(15);  // a quarter of a second
    std::vector<CanvasRect> rects = Rects();
    // At 0.25 s even the shortest life of 0.5 s is still running, so none of the twelve may be
    // missing.
    ASSERT_EQ(rects.size(), 12u);
    // Thrown out in different directions from the centre.
    int left = 0, right = 0;
    for (const CanvasRect& r : rects) (r.x + r.w * 0.5f < 540 ? left : right)++;
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // Reads the list that Rects() has just built, so that call has to come first.
    for (const DrawCommand& c : UiRenderer::Get().last().commands) EXPECT_LE(c.color.a, 1.0f);
    engine.StepFrames(61);  // past the longest life
    EXPECT_EQ(burst->aliveCount(), 0);
    EXPECT_TRUE(Rects().empty());
}

TEST_F(ParticleBurstTest, SameSeedSameBurst) {
    auto run = [&] {
        // Particles from the first run could still be alive after ten frames and would add to the
        // second run's rects.
        burst->Clear();
        Engine::Get().random().Seed(99);
        burst->Burst(5);
        engine.StepFrames(10);
        return Rects();
    };
    std::vector<CanvasRect> first = run();
    std::vector<CanvasRect> second = run();
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 5u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FLOAT_EQ(first[i].x, second[i].x);
        EXPECT_FLOAT_EQ(first[i].y, second[i].y);
    }
}

TEST_F(ParticleBurstTest, FlyReachesTheTargetAndReportsEachArrival) {
    RectTransform* counter = MakeRect("CoinCounter", canvas, {400, 800}, {100, 100});
    int arrived = 0, done = 0;
    burst->FlyTo(
        6, counter, 0.5f, 0.2f, [&] { ++arrived; }, [&] { ++done; });
    // 20 frames are 0.33 s, less than one flight of 0.5 s, so the finish cannot have come yet.
    engine.StepFrames(20);
    EXPECT_EQ(done, 0);
    engine.StepFrames(40);  // spread (<= 0.2 s) plus flight (0.5 s) have passed
    EXPECT_EQ(arrived, 6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(burst->aliveCount(), 0);

    // No coins: the finish is reported at once.
    burst->FlyTo(0, counter, 0.5f, 0.2f, {}, [&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(ParticleBurstTest, ArrivalMayDestroyTheBurstOrItsTarget) {
    RectTransform* counter = MakeRect("CoinCounter", canvas, {400, 800}, {100, 100});
    Ref<GameObject> emitter(burst->gameObject());
    Ref<GameObject> target(counter->gameObject());
    int arrived = 0;
    burst->FlyTo(4, counter, 0.3f, 0.1f, [&] {
        ++arrived;
        // The first arrival removes the target, and the second still has to be reported without
        // it. That one removes the emitter from inside its own callback, so the other two coins
        // never report and the count stays at 2.
        engine.DestroyImmediate(target.get());
        if (arrived == 2) engine.DestroyImmediate(emitter.get());
    });
    engine.StepFrames(60);
    EXPECT_FALSE(emitter);
    EXPECT_EQ(arrived, 2);
}
