/*
 * Drives a button, a slider and a toggle with pointer events and checks both their values and what
 * they show. Events are sent at canvas points, where (540, 960) is the centre, and the effects are
 * read straight after each event without stepping a frame. Listeners count or record the
 * notifications, so a missing or repeated one shows up as well as a wrong value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestFixture.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

using namespace engine;
using uitest::UiTest;

using SelectableControlsTest = UiTest;

TEST_F(SelectableControlsTest, ButtonShowsPressAndDisabledStates) {
    RectTransform* canvas = MakeCanvas();
    int clicks = 0;
    Button* b = MakeButton("Buy", canvas, {0, 0}, {200, 100}, &clicks);
    b->pressedScale = 0.9f;
    auto* img = b->gameObject()->GetComponent<Image>();
    engine.StepFrames(1);
    events().PointerDown({540, 960});
    // The press shows at once in tint and scale, before the release that counts as the click.
    EXPECT_EQ(img->stateTint(), b->pressedColor);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 0.9f);
    events().PointerUp({540, 960});
    EXPECT_EQ(img->stateTint(), b->normalColor);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.0f);
    EXPECT_EQ(clicks, 1);
    // The tint is kept apart from the colour, so colour tweens are untouched.
    EXPECT_EQ(img->color, (Color{}));
    b->SetInteractable(false);
    EXPECT_EQ(img->stateTint(), b->disabledColor);
    // A press from code has to respect the disabled state too, so the count stays at 1.
    b->Press();
    EXPECT_EQ(clicks, 1);

    // Switched off and on again, it looks usable at once, not a frame later.
    b->SetInteractable(true);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(img->stateTint(), b->disabledColor);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(img->stateTint(), b->normalColor);
}

TEST_F(SelectableControlsTest, SliderFollowsPressAndDrag) {
    RectTransform* canvas = MakeCanvas();
    Image* track = MakeImage("Volume", canvas, {0, 0}, {500, 40});  // canvas x 290 .. 790
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = RectTransform::Create("Fill", track->gameObject());
    fill->Stretch();
    slider->fillRect = fill;
    slider->SetRange(0, 10);
    std::vector<float> values;
    // Added after SetRange, so only changes made by the pointer are recorded.
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    events().PointerDown({390, 960});  // a fifth along
    // The track starts at x = 290 and is 500 wide: (390 - 290) / 500 = 0.2, and 0.2 of the range 0
    // to 10 is 2. The move to 395 gives 0.21, so 2.1.
    EXPECT_NEAR(slider->value(), 2.0f, 1e-4f);
    events().PointerMove({395, 960});  // follows at once, no drag threshold
    EXPECT_NEAR(slider->value(), 2.1f, 1e-4f);
    events().PointerMove({2000, 960});  // past the end: held at the maximum
    events().PointerUp({2000, 960});
    EXPECT_EQ(slider->value(), 10.0f);
    EXPECT_EQ(fill->anchorMax().x, 1.0f);
    // One entry each for 2, 2.1 and 10; the release at the same point changes nothing and adds no
    // fourth.
    EXPECT_EQ(values.size(), 3u);

    slider->SetWholeNumbers(true);
    // Rounded to 3 before the fill is placed, so the fill ends at 0.3 and not at 0.34.
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
    EXPECT_NEAR(fill->anchorMax().x, 0.3f, 1e-6f);
    slider->SetRange(5, 5);  // an empty range: no division by zero
    EXPECT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(SelectableControlsTest, ToggleFlipsAndShowsItsCheckMark) {
    RectTransform* canvas = MakeCanvas();
    Image* box = MakeImage("Music", canvas, {0, 0}, {100, 100});
    Image* check = MakeImage("Check", &box->rectTransform(), {0, 0}, {60, 60});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->graphic = check;
    // Starts on, so the first tap turns it off and the expected record begins with false.
    toggle->SetIsOnWithoutNotify(true);
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    TapCanvas({540, 960});
    EXPECT_FALSE(toggle->isOn());
    // The check mark is hidden by disabling its image; its object stays active.
    EXPECT_FALSE(check->enabled());
    TapCanvas({540, 960});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}
