/*
 * Follows the wear effect from the item tap to the end of its last punch, on a clock the tests
 * step themselves. A tap raises the playing flag and then changes the doll's item; an object flies
 * from the button to the slot's layer, and on landing the layer shows its sprite, a burst starts
 * and the layer punches. The flag drops when the last punch ends, while the bursts run on a little
 * longer. Flying and burst objects wait inactive in two pools for the next effect, so the tests
 * look at both pool size and active count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DollFixture.h"
#include "dolls/GetPosFlyEffect.h"

using dolltest::Ids;
using dolltest::TestSprite;

namespace {

class WearEffectTest : public dolltest::DollTest {
protected:
    WearEffectTest() : DollTest(true) { doll->UpdateSkinWithData(DollImage::EmptyDoll()); }

    // The item tap that starts an effect, as the item buttons make it.
    void Wear(int slot, int item) {
        // Each call starts from the empty look and fills one slot, so an item from an earlier call
        // is not carried along.
        auto ids = Ids(DollImage::EmptyDoll());
        (*ids)[static_cast<std::size_t>(slot)] = item;
        // The flag goes up before the change, because a change that needs no flight lowers it
        // again within the call.
        effect->IsEffectPlaying = true;
        doll->ChangeSpriteItem(ids, slot, true);
    }
    // Counts the objects in use. A pool entry can refer to an object that has been destroyed, so
    // the reference is tested before it is asked for its state.
    static int Active(const std::vector<engine::Ref<engine::GameObject>>& pool) {
        return static_cast<int>(
            std::count_if(pool.begin(), pool.end(), [](auto& r) { return r && r->activeSelf(); }));
    }
};

}  // namespace

TEST_F(WearEffectTest, EarringFliesToBothEarsAndTheLastPunchEndsTheEffect) {
    const int earring = S(DollItemType::earring);
    engine::GameObject& layer = *Layer(earring).gameObject();
    // The earring layer has one child per ear, and these are the two landing places. The assertion
    // guards the GetChild calls below.
    ASSERT_EQ(layer.childCount(), 2);
    engine::Vec2 ears[2] = {CanvasPoint(*layer.GetChild(0)), CanvasPoint(*layer.GetChild(1))};
    engine::Vec2 start = engine::UiScreen::Get().WorldToCanvas(effect->PosButtonItem);

    Wear(earring, 2);
    ASSERT_EQ(effect->poolFlies.size(), 2u);
    EXPECT_EQ(Active(effect->poolFlies), 2);
    EXPECT_FALSE(Layer(earring).enabled());  // drawn on arrival, not before

    // The flight takes about 0.35 s, so 0.2 s is a little over half way; the wide bounds below
    // leave room for easing.
    engine.Advance(0.2f);
    for (int i = 0; i < 2; ++i) {
        engine::Vec2 at = CanvasPoint(*effect->poolFlies[static_cast<std::size_t>(i)]);
        // On the straight line from the button towards its own ear, part way.
        float dx = ears[i].x - start.x, dy = ears[i].y - start.y;
        // The share of the way covered, by projecting onto the line: 0 at the button, 1 at the
        // ear. With the ear at (30, 40) from the button and the object at (15, 20), it is (450 +
        // 800) / 2500 = 0.5.
        float t = ((at.x - start.x) * dx + (at.y - start.y) * dy) / (dx * dx + dy * dy);
        EXPECT_GT(t, 0.3f) << i;
        EXPECT_LT(t, 0.8f) << i;
        // The distance from the line, as cross product over length. For the same numbers it is |15
        // * 40 - 20 * 30| / 50 = 0.
        float off = std::abs((at.x - start.x) * dy - (at.y - start.y) * dx) / std::hypot(dx, dy);
        EXPECT_LT(off, 1.0f) << i;
    }
    EXPECT_TRUE(effect->IsEffectPlaying);

    engine.Advance(0.2f);  // both arrived, the punch is running
    EXPECT_EQ(Active(effect->poolFlies), 0);
    EXPECT_TRUE(Layer(earring).enabled());
    EXPECT_EQ(Layer(earring).sprite, TestSprite(earring, 2));
    ASSERT_EQ(effect->poolExplodes.size(), 2u);  // one burst per arrival, at each ear
    for (int i = 0; i < 2; ++i) {
        engine::Vec2 at = CanvasPoint(*effect->poolExplodes[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(at.x, ears[i].x, 0.5f) << i;
        EXPECT_NEAR(at.y, ears[i].y, 0.5f) << i;
    }
    EXPECT_TRUE(effect->IsEffectPlaying);

    // Now 0.7 s after the tap: the punches are over and the flag is down, but both bursts are
    // still showing.
    engine.Advance(0.3f);
    EXPECT_FALSE(effect->IsEffectPlaying);
    EXPECT_EQ(layer.transform().localScale(), engine::Vec3::One());
    EXPECT_EQ(Active(effect->poolExplodes), 2);
    engine.Advance(1.0f);
    EXPECT_EQ(Active(effect->poolExplodes), 0);
}

TEST_F(WearEffectTest, SkinAndMakeupNeverPlayTheEffect) {
    const DollItemType slots[] = {DollItemType::skin,    DollItemType::eyebrow,
                                  DollItemType::mascara, DollItemType::eyeshadow,
                                  DollItemType::cushion, DollItemType::lip};
    for (DollItemType t : slots) {
        // Wear raises the flag, and with no flight there is no punch to lower it later, so the
        // change itself has to.
        Wear(S(t), 1);
        EXPECT_TRUE(Layer(S(t)).enabled()) << DollItemTypeName(S(t));
        EXPECT_EQ(Layer(S(t)).sprite, doll->decoreConfig->listDecoreSprites[S(t)].sprites[1]);
        EXPECT_FALSE(effect->IsEffectPlaying) << DollItemTypeName(S(t));
        EXPECT_TRUE(GetPosFlyEffect::IdChild(S(t), 1).empty());
    }
    EXPECT_TRUE(effect->poolFlies.empty());
    // Hiding with the effect asked for is immediate too.
    Wear(S(DollItemType::hat), -1);
    EXPECT_FALSE(Layer(S(DollItemType::hat)).enabled());
    EXPECT_FALSE(effect->IsEffectPlaying);
    EXPECT_TRUE(effect->poolFlies.empty());
}

TEST_F(WearEffectTest, PunchSizeBySlotAndTheLayerSettlesAtItsOwnScale) {
    // punch is the most the layer may grow beyond restScale, the scale it had before the tap.
    struct Row {
        DollItemType slot;
        float punch;
        float restScale;
    };
    // The bag rests at 0.5 to show that the punch is added, not multiplied: it should peak near
    // 0.568, where a multiplied one would reach only 0.534.
    const Row rows[] = {
        {DollItemType::dress, 0.034f, 1.0f},
        {DollItemType::hat, 0.068f, 1.0f},
        {DollItemType::bag, 0.068f, 0.5f},
    };
    for (const Row& r : rows) {
        engine::Transform& t = Layer(S(r.slot)).transform();
        t.SetLocalScale({r.restScale, r.restScale, 1.0f});
        Wear(S(r.slot), 1);
        float peak = 0.0f;
        // The scale is read once a frame and can miss the very top of the punch, hence the lower
        // bound of 85 percent below.
        for (int frame = 0; frame < 90; ++frame) {
            engine.StepFrames(1);
            peak = std::max(peak, t.localScale().x - r.restScale);
        }
        EXPECT_GT(peak, 0.85f * r.punch) << DollItemTypeName(S(r.slot));
        EXPECT_LE(peak, r.punch + 1e-4f) << DollItemTypeName(S(r.slot));
        // Compared exactly, since even a small remainder would add up over many items.
        EXPECT_EQ(t.localScale().x, r.restScale) << DollItemTypeName(S(r.slot));
        EXPECT_FALSE(effect->IsEffectPlaying);
    }
}

TEST_F(WearEffectTest, ASecondItemLandingMidPunchDoesNotLeaveTheLayerGrown) {
    const int hat = S(DollItemType::hat);
    Wear(hat, 1);
    engine.Advance(0.1f);
    Wear(hat, 2);  // lands at 0.45 s, while the first punch (0.35 to 0.6 s) runs
    // The clock is at 0.48 s, just after the second landing. If the second punch took the grown
    // scale as its resting one, the layer would stay too large.
    engine.Advance(0.38f);
    ASSERT_GT(Layer(hat).transform().localScale().x, 1.0f);  // mid punch
    engine.Advance(1.0f);
    EXPECT_EQ(Layer(hat).transform().localScale(), engine::Vec3::One());
    EXPECT_EQ(Layer(hat).sprite, TestSprite(hat, 2));
    EXPECT_FALSE(effect->IsEffectPlaying);
}

TEST_F(WearEffectTest, PoolsReuseInactiveEffectObjects) {
    Wear(S(DollItemType::hat), 1);
    // Long enough for the flight, the punch and the burst to finish, so both objects are inactive
    // and free to be used again.
    engine.Advance(1.5f);
    ASSERT_EQ(effect->poolFlies.size(), 1u);
    ASSERT_EQ(effect->poolExplodes.size(), 1u);
    engine::GameObject* fly = effect->poolFlies[0].get();
    engine::GameObject* explode = effect->poolExplodes[0].get();

    Wear(S(DollItemType::bag), 1);
    EXPECT_EQ(effect->poolFlies.size(), 1u);
    EXPECT_EQ(effect->poolFlies[0].get(), fly);
    // Started again from the button, not from where it last landed.
    engine::Vec2 at = CanvasPoint(*fly);
    EXPECT_NEAR(at.x, 100.0f, 0.5f);
    EXPECT_NEAR(at.y, 1800.0f, 0.5f);
    engine.Advance(0.4f);
    EXPECT_EQ(effect->poolExplodes.size(), 1u);
    EXPECT_EQ(effect->poolExplodes[0].get(), explode);

    // Effects at the same time need objects of their own; they are kept.
    engine.Advance(1.5f);
    // Two taps without a step between them: the first object is still flying, so the pool has to
    // grow to two. The single tap later finds a free one and adds none.
    Wear(S(DollItemType::shoe), 1);
    Wear(S(DollItemType::glass), 1);
    EXPECT_EQ(effect->poolFlies.size(), 2u);
    engine.Advance(1.5f);
    Wear(S(DollItemType::neckbow), 1);
    EXPECT_EQ(effect->poolFlies.size(), 2u);
    EXPECT_EQ(effect->poolExplodes.size(), 2u);

    // An effect object destroyed by someone else is replaced, not touched.
    engine.Advance(1.5f);
    // Both entries now refer to destroyed objects. The next tap drops them and makes one new
    // object, so the size is 1 and not 3.
    engine.DestroyImmediate(effect->poolFlies[0].get());
    engine.DestroyImmediate(effect->poolFlies[1].get());
    Wear(S(DollItemType::hat), 2);
    EXPECT_EQ(effect->poolFlies.size(), 1u);
    engine.Advance(1.0f);
    EXPECT_EQ(Layer(S(DollItemType::hat)).sprite, TestSprite(S(DollItemType::hat), 2));
    EXPECT_FALSE(effect->IsEffectPlaying);
}

TEST_F(WearEffectTest, ADollGoneDuringTheFlightEndsTheEffect) {
    Wear(S(DollItemType::dress), 1);
    engine.Advance(0.1f);
    // The doll goes at 0.1 s, well before the landing, so there is no layer left to punch. The
    // flag must still come down, or the effect would count as playing for good.
    engine.DestroyImmediate(doll->gameObject());
    engine.Advance(1.0f);
    EXPECT_FALSE(effect->IsEffectPlaying);
    EXPECT_EQ(effect->poolExplodes.size(), 1u);  // the burst still plays where it landed
}
