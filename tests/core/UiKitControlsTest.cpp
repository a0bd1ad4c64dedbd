// The UI kit's pieces with behaviour: balance counters follow the stored
// balance while they exist, the tab bar's selection, the toggle and slider
// rows' values, badges and the progress bar's range.
#include <cmath>
#include <limits>
#include <vector>

#include "UiKitFixture.h"
#include "core/ui/kit/UiBadge.h"
#include "core/ui/kit/UiBalanceCounter.h"
#include "core/ui/kit/UiProgressBar.h"
#include "core/ui/kit/UiSliderRow.h"
#include "core/ui/kit/UiTabBar.h"
#include "core/ui/kit/UiToggleRow.h"
#include "ui/Button.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using Kind = UiBalanceCounter::Kind;

// The first write comes before the counter is built and the second after it, so both the initial
// read and the refresh on change are covered for each currency.
TEST_F(UiKitTest, BalanceCountersShowTheStoredBalanceAndFollowItsChanges) {
    struct Case {
        Kind kind;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*set)(int);
    };
    const Case cases[] = {
        {Kind::Coin, [](int v) { UserData::coin(v); }},
        {Kind::Ticket, [](int v) { UserData::ticket(v); }},
        {Kind::Key, [](int v) { UserData::currentKey(v); }},
        {Kind::Trophy, [](int v) { UserData::currentTrophy(v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        c.set(12);
        UiBalanceCounter* counter =
            UiBalanceCounter::Build(canvas, "Counter", c.kind, UiPlace::At({0, 0}, {260, 96}));
        EXPECT_EQ(counter->value->text, "12");
        c.set(40);
        EXPECT_EQ(counter->value->text, "40");
        EXPECT_EQ(counter->shown(), 40);
        // Removed at once rather than at the end of the frame, so the next currency starts without
        // the previous counter still on the canvas.
        engine.DestroyImmediate(counter->gameObject());
    }
}

TEST_F(UiKitTest, ABalanceCounterIgnoresOtherCurrencies) {
    UserData::coin(5);
    UiBalanceCounter* coins =
        UiBalanceCounter::Build(canvas, "CoinCounter", Kind::Coin, UiPlace::At({0, 0}, {260, 96}));
    UiBalanceCounter* keys =
        UiBalanceCounter::Build(canvas, "KeyCounter", Kind::Key, UiPlace::At({0, 0}, {260, 96}));
    // Keys changed behind the profile's back: only a key write would show them.
    store.SetInt("keyCurrentKey", 9);
    UserData::ticket(3);
    // The store already holds 9, so a refresh set off by the ticket write would show it. The text
    // staying at 0 proves that the key counter was not called, and the coin write below is checked
    // the same way.
    EXPECT_EQ(keys->value->text, "0");
    UserData::coin(6);
    EXPECT_EQ(coins->value->text, "6");
    EXPECT_EQ(keys->value->text, "0");
}

TEST_F(UiKitTest, ABalanceCounterIsNotCalledAfterItIsDestroyed) {
    UiBalanceCounter* counter =
        UiBalanceCounter::Build(canvas, "CoinCounter", Kind::Coin, UiPlace::At({0, 0}, {260, 96}));
    // Taken before the destroy so the text can still be inspected afterwards. The Ref turns false
    // once the text is gone, which is what the check after the frame step relies on.
    engine::Ref<engine::Text> text = counter->value;
    // Destroyed this frame: the refresh is already dropped before the object goes.
    engine::Destroy(counter->gameObject());
    UserData::coin(70);
    // Still in the frame of the Destroy call: the text object exists but no longer follows the
    // balance.
    EXPECT_EQ(text->text, "0");
    engine.StepFrames(1);
    EXPECT_FALSE(text);
    UserData::coin(80);  // the sanitizer catches a call into the freed counter
    // Counts the subscriptions left on the hook, so a handler that stayed registered but did
    // nothing would fail here too.
    EXPECT_EQ(UserData::hooks().refreshCoin.count(), 0u);
}

// Of the four Select calls only the first raises, and the tap adds the second event, giving 1 then
// 2. Nothing is selected after Build, so the first tab also has to be chosen explicitly.
TEST_F(UiKitTest, TabBarSelectsByTapOrCallAndRaisesOnlyOnAChange) {
    UiTabBar* tabs =
        UiTabBar::Build(canvas, "TabBar", UiPlace::At({0, 0}, {900, 120}),
                        {{"TabHair", "Hair"}, {"TabDress", "Dress"}, {"TabShoes", "Shoes"}});
    std::vector<int> raised;
    tabs->onTabSelected.Subscribe([&](int i) { raised.push_back(i); });
    EXPECT_EQ(tabs->selected(), -1);
    EXPECT_EQ(tabs->tabCount(), 3);

    tabs->Select(1);
    tabs->Select(1);  // already selected
    tabs->Select(7);  // out of range
    tabs->Select(-1);
    EXPECT_EQ(tabs->tab(3), nullptr);
    Layout();
    // Layout runs first so that the tab has its place on the canvas when the tap is aimed at it.
    ASSERT_TRUE(engine::UiAutomation::Tap(*tabs->tab(2)->gameObject()));
    EXPECT_EQ(raised, (std::vector<int>{1, 2}));
    EXPECT_EQ(tabs->selected(), 2);
    // Only the selected tab wears the selected frame.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs->tab(i)->gameObject()->GetComponent<engine::Image>()->sprite,
                  i == 2 ? UiTabBar::SELECTED_SPRITE : UiTabBar::UNSELECTED_SPRITE);
    }
    // Moves the selection without raising: the event list keeps its two entries.
    tabs->SelectWithoutNotify(0);
    EXPECT_EQ(tabs->selected(), 0);
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(UiKitTest, ToggleRowStartsAtItsValueAndReportsTaps) {
    std::vector<bool> changes;
    engine::Toggle* toggle =
        UiToggleRow::Build(canvas, "ToggleSound", "Sound", UiPlace::At({0, 0}, {760, 120}), false,
                           [&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(toggle->isOn());
    // The graphic's enabled state mirrors the value, so it starts disabled for a row built as off.
    EXPECT_FALSE(toggle->graphic->enabled());
    Layout();
    ASSERT_TRUE(engine::UiAutomation::Tap(*toggle->gameObject()));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic->enabled());
    toggle->SetIsOn(false);
    // Exactly two entries: building the row at its starting value reported nothing, while the tap
    // and the SetIsOn call from code each reported once.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(UiKitTest, SliderRowKeepsItsValueInRangeAndFollowsADrag) {
    std::vector<float> changes;
    engine::Slider* slider =
        UiSliderRow::Build(canvas, "SliderMusic", "Music", UiPlace::At({0, 0}, {760, 120}), 0.0f,
                           10.0f, 4.0f, [&](float v) { changes.push_back(v); });
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    EXPECT_TRUE(changes.empty());
    // 25 is above the maximum of 10. The callback must receive the clamped 10, which is checked
    // through changes.front() at the end.
    slider->SetValue(25.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    Layout();
    // Dragged to the track's left end.
    auto* track = slider->gameObject()->GetComponent<engine::RectTransform>();
    engine::CanvasRect r = track->CanvasBounds();
    // The target lies 50 units left of the track, so the drag also has to clamp at the minimum
    // instead of running below 0.
    ASSERT_TRUE(engine::UiAutomation::Drag(*slider->gameObject(), {r.x - 50.0f, r.y + r.h / 2}));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.front(), 10.0f);
    // Only the first and last values are compared, since a drag may report values in between.
    EXPECT_FLOAT_EQ(changes.back(), 0.0f);
}

TEST_F(UiKitTest, BadgesShowOnlyForACountAndTheBarStaysWithinItsRange) {
    engine::RectTransform* button =
        engine::RectTransform::Create("ButtonSpin", canvas->gameObject());
    UiBadge* count = UiBadge::Count(button, "Badge");
    UiBadge* dot = UiBadge::Dot(button, "NotiDot");
    EXPECT_FALSE(count->gameObject()->activeSelf());
    EXPECT_FALSE(dot->gameObject()->activeSelf());
    struct Case {
        int count;
        bool shown;
        const char* text;
    };
    // Counts above 99 are shortened, so 150 reads 99+. Zero and negative counts hide both badges
    // and leave the text at 0, not at the value of the previous case.
    for (Case c :
         {Case{3, true, "3"}, Case{150, true, "99+"}, Case{0, false, "0"}, Case{-2, false, "0"}}) {
        SCOPED_TRACE(c.count);
        count->SetCount(c.count);
        dot->SetCount(c.count);
        EXPECT_EQ(count->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(dot->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(count->text->text, c.text);
    }

    UiProgressBar* bar = UiProgressBar::Build(canvas, "Progress", UiPlace::At({0, 0}, {600, 48}));
    // NaN needs its own case: each ordered comparison with it is false, so a clamp built from
    // simple comparisons can let it through to the fill amount. Here it must become 0, as -1 does,
    // while 1.5 becomes 1.
    for (auto [in, out] : {std::pair{0.25f, 0.25f}, std::pair{1.5f, 1.0f}, std::pair{-1.0f, 0.0f},
                           std::pair{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        bar->SetValue(in);
        EXPECT_FLOAT_EQ(bar->value(), out);
        EXPECT_FLOAT_EQ(bar->fill->fillAmount(), out);
    }
}
