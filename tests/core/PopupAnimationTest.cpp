/*
 * Drives popups through opening and closing by advancing the engine's clock, and checks the
 * callbacks, sounds, open-popup count and native-ad hooks. Activating a popup's root starts the
 * open; OnHide starts the close, which ends with the root inactive or destroyed. An animated open
 * takes 0.15 s and its late callback comes 0.5 s after that, so a 0.3 s wait ends the animation
 * but not the late callback, while 1 s covers both. Opening callbacks must be set before
 * activation, because the first of them can run inside SetActive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "PopupTestFixture.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/GameSound.h"
#include "ui/Image.h"

using engine::Ref;

namespace {

// One step at 60 frames a second; the timing checks allow 1.5 of these, or 0.025 s, because
// callbacks can only come on a frame.
constexpr float FRAME = 1.0f / 60.0f;

}  // namespace

// The whole life of one popup, with the game running or frozen: popups
// animate in real time, so a time scale of 0 changes nothing.
class PopupTimelineTest : public PopupTest, public ::testing::WithParamInterface<float> {};

// Follows both callbacks of the open and of the close. onCompleted marks the end of the animation,
// while onAnimationCompleted comes later after an open but at the same moment after a close.
TEST_P(PopupTimelineTest, OpensAndClosesOnTime) {
    engine::Time::SetTimeScale(GetParam());
    PopupLayout::Parts popup = MakePopup(PopupAnimationType::scale);
    AnimationPopup& anim = *popup.animator;
    CallLog start, completed, animationCompleted;
    anim.onAnimationStart = start.Recorder();
    anim.onCompleted = completed.Recorder();
    anim.onAnimationCompleted = animationCompleted.Recorder();

    float opened = Now();
    popup.root->SetActive(true);
    // No frame has been stepped yet, so the start callback, the count, the native-ad hook and the
    // sound all have to come from within SetActive.
    EXPECT_EQ(start.Count(true), 1);
    EXPECT_FALSE(anim.isAnimationCompleted);
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 1);
    EXPECT_EQ(nativeHidden, 1);
    EXPECT_EQ(sounds, std::vector<int>{GameSound::POPUP_OPEN});

    engine.Advance(0.3f);
    ASSERT_EQ(completed.Count(true), 1);
    EXPECT_NEAR(completed.First(true) - opened, 0.15f, 1.5f * FRAME);
    EXPECT_TRUE(anim.isAnimationCompleted);
    EXPECT_FLOAT_EQ(popup.content->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup.background->color.a, PopupLayout::DIM_ALPHA);
    // At 0.3 s the animation is over, but the late callback is not due until 0.65 s.
    EXPECT_EQ(animationCompleted.Count(true), 0);

    engine.Advance(0.5f);
    ASSERT_EQ(animationCompleted.Count(true), 1);
    // 0.15 s of animation plus 0.5 s gives 0.65 s after the opening.
    EXPECT_NEAR(animationCompleted.First(true) - opened, 0.65f, 1.5f * FRAME);

    float closing = Now();
    anim.OnHide();
    EXPECT_EQ(start.Count(false), 1);
    EXPECT_EQ(sounds.back(), GameSound::POPUP_CLOSE);
    // The root stays active while the closing animation plays, and is switched off only at its
    // end.
    EXPECT_TRUE(popup.root->activeSelf());
    engine.Advance(0.3f);
    EXPECT_FALSE(popup.root->activeSelf());
    ASSERT_EQ(completed.Count(false), 1);
    EXPECT_NEAR(completed.First(false) - closing, 0.15f, 1.5f * FRAME);
    EXPECT_EQ(animationCompleted.Count(false), 1);
    EXPECT_FLOAT_EQ(animationCompleted.First(false), completed.First(false));
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);
    EXPECT_EQ(nativeShown, 1);
}

// The value 0 stands for a frozen game and must give the same times as 1.
INSTANTIATE_TEST_SUITE_P(TimeScales, PopupTimelineTest, ::testing::Values(1.0f, 0.0f));

using PopupAnimationTest = PopupTest;

// The second OnHide arrives 0.05 s into a close of 0.15 s. It must neither restart the close nor
// repeat its start callback and sound.
TEST_F(PopupAnimationTest, HideRequestsDuringACloseAreDropped) {
    PopupLayout::Parts popup = MakePopup(PopupAnimationType::moveLeft);
    CallLog start;
    popup.animator->onAnimationStart = start.Recorder();
    popup.root->SetActive(true);
    engine.Advance(0.5f);
    popup.animator->OnHide();
    engine.Advance(0.05f);
    popup.animator->OnHide();  // mid-close
    engine.Advance(0.3f);
    EXPECT_FALSE(popup.root->activeSelf());
    EXPECT_EQ(start.Count(false), 1);
    EXPECT_EQ(sounds, (std::vector<int>{GameSound::POPUP_OPEN, GameSound::POPUP_CLOSE}));
}

// A close asked for while the popup is still opening (twice, even): the open
// ends, then the popup closes once with every close callback, and the open's
// late callback never comes.
struct EarlyCloseCase {
    PopupAnimationType type;
    bool destroyOnHide;
};

class PopupEarlyCloseTest : public PopupTest,
                            public ::testing::WithParamInterface<EarlyCloseCase> {};

// The close is held back until the open has ended, so the open still reports its completion first.
// Asking twice has the same effect as asking once.
TEST_P(PopupEarlyCloseTest, ClosesOnceTheOpenEnds) {
    PopupLayout::Parts popup = MakePopup(GetParam().type);
    // An authored position other than the origin shows whether the slides return to where the
    // content was placed.
    popup.content->SetAnchoredPosition({0.0f, 100.0f});
    AnimationPopup& anim = *popup.animator;
    anim.destroyOnHide = GetParam().destroyOnHide;
    CallLog start, completed, animationCompleted;
    anim.onAnimationStart = start.Recorder();
    anim.onCompleted = completed.Recorder();
    anim.onAnimationCompleted = animationCompleted.Recorder();
    // This reference turns false once the object is destroyed. The plain pointer in popup.root
    // would dangle, so the destroyOnHide case must not use it after the close.
    Ref<engine::GameObject> root(popup.root);

    popup.root->SetActive(true);
    engine.Advance(0.05f);
    anim.OnHide();
    anim.OnHide();
    EXPECT_TRUE(popup.root->activeSelf());
    // The request came during the open, so the close has not started yet.
    EXPECT_EQ(start.Count(false), 0);

    engine.Advance(0.5f);  // the open's last 0.1 s, then the 0.15 s close
    EXPECT_EQ(completed.Count(true), 1);
    EXPECT_EQ(start.Count(false), 1);
    EXPECT_EQ(completed.Count(false), 1);
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);
    EXPECT_EQ(nativeShown, 1);
    EXPECT_EQ(sounds, (std::vector<int>{GameSound::POPUP_OPEN, GameSound::POPUP_CLOSE}));
    if (GetParam().destroyOnHide) {
        EXPECT_FALSE(root);
        // A popup destroyed on hide reports onCompleted but not the callback after it.
        EXPECT_EQ(animationCompleted.Count(false), 0);
        return;
    }
    EXPECT_FALSE(popup.root->activeSelf());
    EXPECT_EQ(animationCompleted.Count(false), 1);
    engine.Advance(1.0f);
    // The late callback would have been due at 0.65 s, long before now, so the close has cancelled
    // it and not merely overtaken it.
    EXPECT_EQ(animationCompleted.Count(true), 0);

    // Opened again, it stays open: the early close is not remembered.
    popup.root->SetActive(true);
    engine.Advance(1.0f);
    EXPECT_TRUE(popup.root->activeSelf());
    EXPECT_EQ(animationCompleted.Count(true), 1);
    // Position and scale are back at their authored values, so the cut-short round has left no
    // hidden state behind as the new resting place.
    EXPECT_FLOAT_EQ(popup.content->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(popup.content->anchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(popup.content->transform().localScale().x, 1.0f);
}

// The type's number and the hide mode together make each name unique, as scale appears twice.
INSTANTIATE_TEST_SUITE_P(Types, PopupEarlyCloseTest,
                         ::testing::Values(EarlyCloseCase{PopupAnimationType::scale, false},
                                           EarlyCloseCase{PopupAnimationType::moveLeft, false},
                                           EarlyCloseCase{PopupAnimationType::moveDown, false},
                                           EarlyCloseCase{PopupAnimationType::scale, true}),
                         [](const ::testing::TestParamInfo<EarlyCloseCase>& info) {
                             return "Type" + std::to_string(static_cast<int>(info.param.type)) +
                                    (info.param.destroyOnHide ? "Destroyed" : "Hidden");
                         });

// The timer starts anew with each opening and ends with the close, so it cannot reach into a later
// opening.
TEST_F(PopupAnimationTest, ShowDurationClosesThePopupUnlessItWasClosedBefore) {
    PopupLayout::Parts popup = MakePopup(PopupAnimationType::scale);
    popup.animator->showDuration = 3.0f;
    popup.root->SetActive(true);
    engine.Advance(2.9f);
    EXPECT_TRUE(popup.root->activeSelf());
    // The total is now 3.2 s, past the 3.15 s at which the closing animation ends.
    engine.Advance(0.3f);  // closes at 3 s, gone 0.15 s later
    EXPECT_FALSE(popup.root->activeSelf());

    // Closed by hand after 1 s and opened again: the first timer is gone.
    popup.root->SetActive(true);
    engine.Advance(1.0f);
    popup.animator->OnHide();
    engine.Advance(0.2f);
    ASSERT_FALSE(popup.root->activeSelf());
    popup.root->SetActive(true);
    // The reopening came 1.2 s after the first one, so 1.9 s more makes 3.1 s, just past the old
    // timer's 3 s.
    engine.Advance(1.9f);  // past where the first timer would have fired
    EXPECT_TRUE(popup.root->activeSelf());
    // Now 3.2 s have passed since the reopening, which covers its 3 s and the 0.15 s close.
    engine.Advance(1.3f);  // the new timer: 3 s after the reopening
    EXPECT_FALSE(popup.root->activeSelf());
}

// The hide hook runs for each popup that opens, but the show hook runs only when the count falls
// back to zero. Two openings therefore give two hides and one show.
TEST_F(PopupAnimationTest, NativeAdStaysHiddenUntilTheLastPopupCloses) {
    PopupLayout::Parts a = MakePopup(PopupAnimationType::scale, "PopupA");
    PopupLayout::Parts b = MakePopup(PopupAnimationType::moveRight, "PopupB");
    a.root->SetActive(true);
    b.root->SetActive(true);
    engine.Advance(0.3f);
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 2);
    EXPECT_EQ(nativeHidden, 2);

    a.animator->OnHide();
    engine.Advance(0.3f);
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 1);
    EXPECT_EQ(nativeShown, 0);

    b.animator->OnHide();
    engine.Advance(0.3f);
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);
    EXPECT_EQ(nativeShown, 1);
}

// Where the content starts (and ends up after a close) for each slide, with
// the content authored at (0, 100) on a 1080 x 1920 canvas.
struct SlideCase {
    PopupAnimationType type;
    // The anchored position of the content while it is off screen, the same before the open and
    // after the close.
    engine::Vec2 hidden;
};

class PopupSlideTest : public PopupTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(PopupSlideTest, ContentEntersFromItsSideAndLeavesTheSameWay) {
    PopupLayout::Parts popup = MakePopup(GetParam().type);
    popup.content->SetAnchoredPosition({0.0f, 100.0f});
    popup.root->SetActive(true);
    // Read before a frame is stepped: the content must already be at its hidden place, or it would
    // be seen for a moment at its final one.
    engine::Vec2 start = popup.content->anchoredPosition();
    EXPECT_FLOAT_EQ(start.x, GetParam().hidden.x);
    EXPECT_FLOAT_EQ(start.y, GetParam().hidden.y);

    engine.Advance(0.3f);
    EXPECT_FLOAT_EQ(popup.content->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(popup.content->anchoredPosition().y, 100.0f);

    popup.animator->OnHide();
    engine.Advance(0.3f);
    EXPECT_FALSE(popup.root->activeSelf());
    EXPECT_FLOAT_EQ(popup.content->anchoredPosition().x, GetParam().hidden.x);
    EXPECT_FLOAT_EQ(popup.content->anchoredPosition().y, GetParam().hidden.y);
}

// The sideways slides start two canvas widths away, 2 x 1080 = 2160, and keep the authored height.
// moveDown starts one canvas height lower, at 100 - 1920 = -1820.
INSTANTIATE_TEST_SUITE_P(
    Slides, PopupSlideTest,
    ::testing::Values(SlideCase{PopupAnimationType::moveLeft, {-2160.0f, 100.0f}},
                      SlideCase{PopupAnimationType::moveRight, {2160.0f, 100.0f}},
                      SlideCase{PopupAnimationType::moveDown, {0.0f, 100.0f - 1920.0f}}));

// Samples the scale on each frame, because the overshoot is gone again by the end and a single
// check after the animation could not see it.
TEST_F(PopupAnimationTest, ScaleOvershootsWhenOpeningAndPullsBackBeforeClosing) {
    PopupLayout::Parts popup = MakePopup(PopupAnimationType::scale);
    auto sample = [&](float& lowest, float& highest) {
        // The starting values lie far outside the scales reached, so the first sample replaces
        // both. Twelve frames make 0.2 s, which covers the 0.15 s animation.
        lowest = 10.0f;
        highest = -10.0f;
        for (int i = 0; i < 12; ++i) {
            engine.StepFrames(1);
            float s = popup.content->transform().localScale().x;
            lowest = std::min(lowest, s);
            highest = std::max(highest, s);
        }
    };
    float lowest = 0, highest = 0;
    popup.root->SetActive(true);
    EXPECT_FLOAT_EQ(popup.content->transform().localScale().x, 0.0f);
    sample(lowest, highest);
    EXPECT_GT(highest, 1.05f);  // the OutBack overshoot, about 1.09 half-way
    EXPECT_FLOAT_EQ(popup.content->transform().localScale().x, 1.0f);

    popup.animator->OnHide();
    sample(lowest, highest);
    EXPECT_GT(highest, 1.05f);  // InBack swells a little first
    // The small tolerance allows for float rounding around zero.
    EXPECT_GE(lowest, -1e-4f);  // and never turns inside out
    EXPECT_FLOAT_EQ(popup.content->transform().localScale().x, 0.0f);
    EXPECT_FALSE(popup.root->activeSelf());
}

// With showInterOnHide set, OnHide asks for an ad and the real close waits for the ad's callback,
// however long that takes. Until then the popup stays active and counted.
TEST_F(PopupAnimationTest, InterstitialOnHideKeepsThePopupUntilTheAdCloses) {
    std::vector<std::string> placements;
    std::function<void()> closeAd;
    // Stands in for the ad layer: it notes the placement and keeps the callback, so the test
    // chooses when the ad closes.
    PopupHooks::Get().showInterstitial = [&](const std::string& placement,
                                             std::function<void()> onClosed) {
        placements.push_back(placement);
        closeAd = std::move(onClosed);
    };
    PopupLayout::Parts popup = MakePopup(PopupAnimationType::scale);
    popup.animator->showInterOnHide = true;
    popup.root->SetActive(true);
    engine.Advance(0.3f);

    popup.animator->OnHide();
    EXPECT_EQ(placements, std::vector<std::string>{AnimationPopup::HIDE_PLACEMENT});
    engine.Advance(2.0f);
    popup.animator->OnHide();  // the ad is still up: not asked for twice
    EXPECT_EQ(placements.size(), 1u);
    EXPECT_TRUE(popup.root->activeSelf());
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 1);

    ASSERT_TRUE(closeAd);
    closeAd();
    engine.Advance(0.3f);
    EXPECT_FALSE(popup.root->activeSelf());
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);

    // An ad that closes after its popup was switched off does nothing.
    popup.root->SetActive(true);
    engine.Advance(0.3f);
    popup.animator->OnHide();
    // Switched off from outside while the ad is up, so the popup is already closed and no longer
    // counted when the callback arrives.
    popup.root->SetActive(false);
    CallLog completed;
    // Set after the switch-off, so anything recorded could only come from the late ad callback.
    popup.animator->onCompleted = completed.Recorder();
    // The second OnHide stored a new callback here, so this is the one belonging to the popup just
    // switched off.
    closeAd();
    engine.Advance(0.3f);
    EXPECT_EQ(completed.calls.size(), 0u);
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);
}

// With no hook set there is nobody to call back, so OnHide has to start the close itself instead
// of waiting.
TEST_F(PopupAnimationTest, WithoutAnAdLayerTheInterstitialCloseGoesAtOnce) {
    PopupHooks::Get().showInterstitial = nullptr;
    PopupLayout::Parts popup = MakePopup(PopupAnimationType::moveDown);
    popup.animator->showInterOnHide = true;
    popup.root->SetActive(true);
    engine.Advance(0.3f);
    popup.animator->OnHide();
    engine.Advance(0.3f);
    EXPECT_FALSE(popup.root->activeSelf());
}

// Hooks are tied to the component that set them. Once that owner is destroyed they count as unset,
// and the popup closes as if there were no ad layer.
TEST_F(PopupAnimationTest, AnAdLayerThatIsGoneIsNeverAskedAndThePopupClosesAtOnce) {
    struct AdLayer : engine::Component {};
    auto* adLayer = engine::GameObject::Create("AdLayer")->AddComponent<AdLayer>();
    int asked = 0, hidden = 0;
    PopupHooks::Get().showInterstitial.Set(
        adLayer, [&](const std::string&, std::function<void()>) { ++asked; });
    PopupHooks::Get().hideHomeNativeAd.Connect(adLayer, [&] { ++hidden; });
    // No frame is stepped between this call and the opening, so the hooks must respect a
    // destruction that was only just asked for.
    engine::Destroy(adLayer->gameObject());  // gone in this very frame, before the popup opens

    PopupLayout::Parts popup = MakePopup(PopupAnimationType::moveDown);
    popup.animator->showInterOnHide = true;
    popup.root->SetActive(true);
    engine.Advance(0.3f);
    popup.animator->OnHide();
    engine.Advance(0.3f);
    EXPECT_FALSE(popup.root->activeSelf());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(nativeHidden, 1);  // the fixture's own listener still hears it
}

// Destruction replaces the switch-off at the end of the close, but the count and the native-ad
// hook must still be settled as usual.
TEST_F(PopupAnimationTest, DestroyOnHideDestroysThePopup) {
    PopupLayout::Parts popup = MakePopup(PopupAnimationType::scale);
    popup.animator->destroyOnHide = true;
    CallLog completed, animationCompleted;
    popup.animator->onCompleted = completed.Recorder();
    popup.animator->onAnimationCompleted = animationCompleted.Recorder();
    Ref<engine::GameObject> root(popup.root);
    popup.root->SetActive(true);
    // One second lets the open's late callback pass, so the close begins with nothing pending.
    engine.Advance(1.0f);
    popup.animator->OnHide();
    engine.Advance(0.3f);
    EXPECT_FALSE(root);
    EXPECT_EQ(completed.Count(false), 1);
    EXPECT_EQ(animationCompleted.Count(false), 0);
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);
    EXPECT_EQ(nativeShown, 1);
}

// During the delay the popup is active but unseen and silent, and the start callback waits until
// the delay is over. delayInitOnly limits this to the first opening.
TEST_F(PopupAnimationTest, ShowDelayHoldsTheContentHiddenOnTheFirstOpeningOnly) {
    PopupLayout::Parts popup = MakePopup(PopupAnimationType::scale);
    popup.animator->showDelay = 0.5f;
    popup.animator->delayInitOnly = true;
    CallLog start;
    popup.animator->onAnimationStart = start.Recorder();
    popup.root->SetActive(true);
    EXPECT_FLOAT_EQ(popup.content->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(popup.background->color.a, 0.0f);
    // 0.45 s is just short of the 0.5 s delay, and the next 0.1 s takes it past.
    engine.Advance(0.45f);
    EXPECT_EQ(start.Count(true), 0);
    EXPECT_TRUE(sounds.empty());
    engine.Advance(0.1f);
    EXPECT_EQ(start.Count(true), 1);

    engine.Advance(0.3f);
    popup.animator->OnHide();
    engine.Advance(0.3f);
    popup.root->SetActive(true);
    // Checked without stepping a frame, so the second opening starts inside SetActive with no
    // delay.
    EXPECT_EQ(start.Count(true), 2);
}

// Without an animation both callbacks come inside the call that opens or closes, with no 0.5 s
// gap, and no sound is played. muteSound silences a popup that does animate.
TEST_F(PopupAnimationTest, NoneAppearsAndGoesAtOnceAndMuteSilences) {
    PopupLayout::Parts plain = MakePopup(PopupAnimationType::none, "PopupPlain");
    CallLog completed, animationCompleted;
    plain.animator->onCompleted = completed.Recorder();
    plain.animator->onAnimationCompleted = animationCompleted.Recorder();
    plain.root->SetActive(true);
    EXPECT_EQ(completed.Count(true), 1);
    EXPECT_EQ(animationCompleted.Count(true), 1);
    EXPECT_TRUE(sounds.empty());
    plain.animator->OnHide();
    EXPECT_FALSE(plain.root->activeSelf());
    EXPECT_EQ(animationCompleted.Count(false), 1);

    sounds.clear();
    PopupLayout::Parts muted = MakePopup(PopupAnimationType::scale, "PopupMuted");
    muted.animator->muteSound = true;
    muted.root->SetActive(true);
    engine.Advance(0.3f);
    muted.animator->OnHide();
    engine.Advance(0.3f);
    EXPECT_FALSE(muted.root->activeSelf());
    EXPECT_TRUE(sounds.empty());
}

// A popup destroyed from inside each of its callbacks, at once or at the end
// of the frame: nothing after the callback touches it, and it is no longer
// counted as open.
struct DestroyCase {
    // Picks the callback by a short key: "start", "completed" or "animationCompleted".
    std::string callback;
    // Tells whether the destruction falls in the opening or the closing round, as the same
    // callback serves both.
    bool isShow;
    bool immediate;
};

class PopupDestroyedInCallbackTest : public PopupTest,
                                     public ::testing::WithParamInterface<DestroyCase> {};

// Exactly one callback destroys the popup, and both rounds are then played out. The count must
// reach zero and the native ad must be shown once, whichever way the popup ended.
TEST_P(PopupDestroyedInCallbackTest, IsSafe) {
    const DestroyCase& c = GetParam();
    PopupLayout::Parts popup = MakePopup(PopupAnimationType::scale);
    Ref<engine::GameObject> root(popup.root);
    int calls = 0;
    // The case is captured by copy and the rest by reference, so the callback depends on this
    // function's locals and must not outlive it.
    auto destroyer = [&, c](bool isShow) {
        // Ignores the other round, and does nothing if the popup is already gone.
        if (isShow != c.isShow || !root) return;
        ++calls;
        if (c.immediate) {
            engine.DestroyImmediate(root.get());
        } else {
            engine::Destroy(root.get());
        }
    };
    if (c.callback == "start") popup.animator->onAnimationStart = destroyer;
    if (c.callback == "completed") popup.animator->onCompleted = destroyer;
    if (c.callback == "animationCompleted") popup.animator->onAnimationCompleted = destroyer;

    popup.root->SetActive(true);
    engine.Advance(1.0f);
    // When the open destroyed the popup, the animator is gone with it and must not be called; only
    // the closing cases get here with a live popup.
    if (root) popup.animator->OnHide();
    engine.Advance(1.0f);
    // One call shows that the chosen callback really ran, so the checks below cannot pass on a
    // popup that simply closed.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(root);
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);
    EXPECT_EQ(nativeShown, 1);
}

// The names join callback, round and mode, such as "startOpenImmediate", which keeps the eight
// cases distinct.
INSTANTIATE_TEST_SUITE_P(
    Callbacks, PopupDestroyedInCallbackTest,
    ::testing::Values(DestroyCase{"start", true, true}, DestroyCase{"start", true, false},
                      DestroyCase{"completed", true, true}, DestroyCase{"completed", true, false},
                      DestroyCase{"animationCompleted", true, true},
                      DestroyCase{"start", false, true}, DestroyCase{"completed", false, true},
                      DestroyCase{"completed", false, false}),
    [](const ::testing::TestParamInfo<DestroyCase>& info) {
        return info.param.callback + (info.param.isShow ? "Open" : "Close") +
               (info.param.immediate ? "Immediate" : "Deferred");
    });
