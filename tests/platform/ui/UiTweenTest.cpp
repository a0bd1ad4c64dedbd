/*
 * Runs tweens on rects, images and canvas groups by stepping the engine at 60 frames to the
 * second, and checks where the values end up. A test starts its tweens, steps the engine and only
 * then reads the values.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "ui/CanvasGroup.h"
#include "ui/UiTween.h"

using namespace engine;
using uitest::UiTest;

using UiTweenTest = UiTest;

TEST_F(UiTweenTest, UiValuesReachTheirEnds) {
    RectTransform* canvas = MakeCanvas();
    Image* img = MakeImage("Panel", canvas, {0, 0}, {100, 100});
    RectTransform& rt = img->rectTransform();
    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    img->type = ImageType::Filled;
    img->SetFillAmount(0.0f);

    DOAnchorPos(rt, {200, -100}, 0.5f).SetEase(Ease::Linear);
    DOSizeDelta(rt, {300, 50}, 0.5f);
    DOFade(*group, 0.0f, 0.5f);
    DOColor(*img, {1, 0, 0, 1}, 0.5f);
    DOFillAmount(*img, 1.0f, 0.5f);
    engine.StepFrames(15);  // a quarter of a second: half way along a linear move
    EXPECT_NEAR(rt.anchoredPosition().x, 100.0f, 1.0f);
    // Only the position tween was given a linear ease here, so the fill is checked for being under
    // way, not for one half.
    EXPECT_GT(img->fillAmount(), 0.0f);
    EXPECT_LT(img->fillAmount(), 1.0f);
    engine.StepFrames(30);
    // 45 frames are 0.75 seconds, past the 0.5 of each tween. The ends must be exact, with no
    // rounding left over.
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{200, -100}));
    EXPECT_EQ(rt.sizeDelta(), (Vec2{300, 50}));
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(img->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(img->fillAmount(), 1.0f);

    // Single axes leave the other one alone; a fade keeps the colour.
    DOAnchorPosY(rt, 0.0f, 0.2f);
    // Both axes run at once on one position, so neither tween may write back an old value for the
    // other.
    DOAnchorPosX(rt, 50.0f, 0.2f);
    DOFade(*img, 0.5f, 0.2f);
    engine.StepFrames(20);
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{50, 0}));
    EXPECT_EQ(img->color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(UiTweenTest, TweenDiesWithItsObject) {
    RectTransform* canvas = MakeCanvas();
    Image* img = MakeImage("Toast", canvas, {0, 0}, {100, 100});
    DOFade(*img, 0.0f, 1.0f);
    DOAnchorPosY(img->rectTransform(), 500.0f, 1.0f);
    // After five of sixty frames both tweens are still running when their object goes.
    engine.StepFrames(5);
    Destroy(img->gameObject());
    engine.StepFrames(60);  // stepping on must not touch the destroyed image
    EXPECT_EQ(TweenManager::Get().activeCount(), 0);
}
