// The networks' banners and MRECs as the overlay draws them: a box per view
// at its place and size, its text, gone once hidden, under the full-screen
// ad, and taking taps on its own area only.
#include <algorithm>
#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "device/Device.h"
#include "testad/TestAdOverlay.h"
#include "testad/TestAdViewLayer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasWalker.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace testadtest {
namespace {

// The last value is the full-width flag. It starts false here, and the one case that wants it sets
// it on the finished box.
TestAdViewBox View(const char* network, const char* kind, const char* unit, TestAdViewPlace place,
                   float width, float height) {
    return {network, kind, unit, place, width, height, false};
}

TestAdViewBox Banner() {
    return View("AdMob", "banner", "unit/banner", TestAdViewPlace::BottomCenter, 320, 50);
}
TestAdViewBox Mrec() {
    return View("AppLovin", "mrec", "unit/mrec", TestAdViewPlace::BottomCenter, 300, 250);
}

class TestAdViewLayerTest : public OverlayFixture {
protected:
    // A 1080-pixel screen at 480 dpi is 360 points wide: 3 canvas units a point.
    TestAdViewLayerTest() : savedDpi_(Device::State().dpi) { Device::State().dpi = 480.0f; }
    // Puts back the dpi read before the constructor changed it. The device state is reached
    // statically and is no member of the fixture, so it does not go away with it.
    ~TestAdViewLayerTest() override { Device::State().dpi = savedDpi_; }
    // The active box of that name, or null.
    RectTransform* Box(const std::string& name) {
        GameObject* go = Find(name);
        // A box that still exists but is inactive, by itself or through a parent, counts as
        // absent, which is what a hidden view should look like.
        return go && go->activeInHierarchy() ? go->GetComponent<RectTransform>() : nullptr;
    }
    // The text written on the active box of that name.
    std::string LabelOn(const std::string& name) {
        // A missing box, label object or text component ends in the same placeholder string, so a
        // comparison fails with a readable message instead of dereferencing null.
        RectTransform* box = Box(name);
        GameObject* label = box ? box->gameObject()->FindInChildren("Text") : nullptr;
        Text* text = label ? label->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no box " + name + ">";
    }
    // Counts the direct children of the safe area that are switched on. With no safe area the
    // result is -1, so a layer that was never built cannot pass for one with no boxes.
    int ActiveBoxes() {
        GameObject* area = Find(TestAdViewLayer::SAFE_AREA_NAME);
        if (!area) return -1;
        int active = 0;
        for (int i = 0; i < area->childCount(); ++i) {
            // Inactive children are skipped, so a box that is only switched off does not count as
            // shown.
            if (GameObject* child = area->GetChild(i); child && child->activeSelf()) ++active;
        }
        return active;
    }
    // A full-screen game button under everything, counting its clicks.
    void AddGameButton() {
        RectTransform* canvas = RectTransform::Create("GameCanvas");
        // A high order on purpose: FullScreenAdCoversTheViews expects both ad canvases to be drawn
        // after a game canvas at 1000.
        canvas->gameObject()->AddComponent<Canvas>()->sortingOrder = 1000;
        RectTransform* under = RectTransform::Create("GameButton", canvas->gameObject());
        under->Stretch();
        under->gameObject()->AddComponent<Image>();
        // The listener holds this fixture, so the button may only be tapped while the test is
        // alive.
        under->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }

    // Taps that reached the game button. A tap taken by something above it leaves this unchanged.
    int clicks = 0;

private:
    float savedDpi_;
};

// Compares in canvas units, with y growing downwards from the top: a banner on the bottom edge of
// a 1920-unit canvas has y 1770. Half a unit is allowed for rounding.
void ExpectBounds(const RectTransform& rt, CanvasRect expected) {
    CanvasRect got = rt.CanvasBounds();
    EXPECT_NEAR(got.x, expected.x, 0.5f);
    EXPECT_NEAR(got.y, expected.y, 0.5f);
    EXPECT_NEAR(got.w, expected.w, 0.5f);
    EXPECT_NEAR(got.h, expected.h, 0.5f);
}

TEST_F(TestAdViewLayerTest, ShowsABoxPerViewWithItsTextAndDropsWhatIsHidden) {
    TestAdOverlay* overlay = TestAdOverlay::Install({admob, max});
    admob->adViews = {Banner()};
    max->adViews = {Mrec()};
    // The views set above are drawn during a frame, so each change to adViews in this test is
    // followed by one step before anything is read.
    engine.StepFrames(1);

    RectTransform* banner = Box("TestBanner");
    RectTransform* mrec = Box("TestMrec");
    ASSERT_TRUE(banner && mrec);
    // 1080 canvas units across 360 points: 3 units a point, both on the bottom edge.
    ExpectBounds(*banner, {60, 1770, 960, 150});
    // 300 x 250 points become 900 x 750 units, so x is (1080 - 900) / 2 = 90 and y is 1920 - 750 =
    // 1170. The banner lies within the same strip; neither box pushes the other away.
    ExpectBounds(*mrec, {90, 1170, 900, 750});
    EXPECT_EQ(LabelOn("TestBanner"), "Test Banner · AdMob · unit/banner");
    EXPECT_EQ(LabelOn("TestMrec"), "Test MREC · AppLovin · unit/mrec");
    EXPECT_EQ(overlay->shownAdViews(), (std::vector<TestAdViewBox>{Banner(), Mrec()}));

    // A view that changes is drawn anew, not left as it was.
    TestAdViewBox collapsible = Banner();
    // The box is named after the kind, so this change must also make it findable under a new name,
    // while the unit in its text stays the same.
    collapsible.kind = "collapsible_banner";
    collapsible.place = TestAdViewPlace::TopCenter;
    admob->adViews = {collapsible};
    engine.StepFrames(1);
    ASSERT_TRUE(Box("TestCollapsibleBanner"));
    ExpectBounds(*Box("TestCollapsibleBanner"), {60, 0, 960, 150});
    EXPECT_EQ(LabelOn("TestCollapsibleBanner"), "Test Collapsible Banner · AdMob · unit/banner");

    admob->adViews.clear();
    engine.StepFrames(1);
    EXPECT_FALSE(Box("TestCollapsibleBanner")) << "a hidden banner leaves the screen";
    ASSERT_TRUE(Box("TestMrec"));
    // Hiding one network's view must not move or drop the other's.
    ExpectBounds(*Box("TestMrec"), {90, 1170, 900, 750});
    EXPECT_EQ(ActiveBoxes(), 1);

    max->adViews.clear();
    engine.StepFrames(1);
    // Zero and not -1: the safe area object outlives its last box.
    EXPECT_EQ(ActiveBoxes(), 0);
    EXPECT_TRUE(overlay->shownAdViews().empty());
}

// One view with the bounds it should get. Cases that leave out the safe area use the whole screen.
struct PlaceCase {
    const char* what;
    TestAdViewBox view;
    CanvasRect expected;
    CanvasRect safeArea{0, 0, 1080, 1920};  // screen pixels; the screen is 1080 x 1920
};

TEST_F(TestAdViewLayerTest, PlacesEachViewAtItsAnchorInsideTheSafeArea) {
    using P = TestAdViewPlace;
    // A width of 0 points would give an empty box; the flag makes it span the safe area instead,
    // 1080 units.
    TestAdViewBox smart = View("AdMob", "banner", "u", P::TopCenter, 0, 50);
    smart.fullWidth = true;
    // At 3 units a point, centring 750 units in 1920 gives y 585, and a 300-unit box on the right
    // starts at 780. A width of 728 points would be 2184 units and is cut to 1080. The inset safe
    // area runs from y 100 to 1820, so a 150-unit banner starts at 100 at its top or at 1670 at
    // its bottom.
    const std::vector<PlaceCase> cases = {
        {"top left", View("AppLovin", "banner", "u", P::TopLeft, 320, 50), {0, 0, 960, 150}},
        {"top right", View("AppLovin", "banner", "u", P::TopRight, 320, 50), {120, 0, 960, 150}},
        {"centre", View("AppLovin", "mrec", "u", P::Center, 300, 250), {90, 585, 900, 750}},
        {"centre left",
         View("AppLovin", "banner", "u", P::CenterLeft, 100, 50),
         {0, 885, 300, 150}},
        {"bottom right",
         View("AppLovin", "banner", "u", P::BottomRight, 100, 50),
         {780, 1770, 300, 150}},
        {"full width", smart, {0, 0, 1080, 150}},
        {"wider than the screen",
         View("AppLovin", "banner", "u", P::BottomCenter, 728, 90),
         {0, 1650, 1080, 270}},
        {"below a notch",
         View("AdMob", "banner", "u", P::TopCenter, 320, 50),
         {60, 100, 960, 150},
         {0, 100, 1080, 1720}},
        {"above a home bar",
         View("AdMob", "banner", "u", P::BottomCenter, 320, 50),
         {60, 1670, 960, 150},
         {0, 100, 1080, 1720}},
    };
    TestAdOverlay::Install({admob});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the step, so that the frame which draws the new view already sees the new
        // area.
        UiScreen::Get().SetSafeArea(c.safeArea);
        admob->adViews = {c.view};
        engine.StepFrames(1);
        GameObject* area = Find(TestAdViewLayer::SAFE_AREA_NAME);
        ASSERT_TRUE(area && area->childCount() > 0);
        // The box is taken by position, not by name, because the cases mix banners and MRECs. It
        // must therefore be the first child each time.
        ExpectBounds(*area->GetChild(0)->GetComponent<RectTransform>(), c.expected);
    }
}

TEST_F(TestAdViewLayerTest, PointsScaleWithTheCanvasWidth) {
    // A wider window that keeps the reference height: the canvas is 1440
    // units across the same 360 points.
    UiScreen::Get().SetScreenSize(1440, 1920);
    // Matching on height alone keeps the scale at 1 when only the width grows.
    UiScreen::Get().SetScaleMode(CanvasScaleMode::MatchWidthOrHeight, 1.0f);
    TestAdOverlay::Install({admob});
    admob->adViews = {Banner()};
    engine.StepFrames(1);
    ASSERT_TRUE(Box("TestBanner"));
    // 1440 / 360 = 4 units a point: 320 x 50 becomes 1280 x 200, at x (1440 - 1280) / 2 = 80 and y
    // 1920 - 200 = 1720.
    ExpectBounds(*Box("TestBanner"), {80, 1720, 1280, 200});

    // And when the window changes under a box that stays.
    UiScreen::Get().SetScreenSize(1080, 1920);
    // The view itself has not changed, so the new window size alone must lead to a new layout at 3
    // units a point.
    engine.StepFrames(1);
    ExpectBounds(*Box("TestBanner"), {60, 1770, 960, 150});
}

TEST_F(TestAdViewLayerTest, FullScreenAdCoversTheViews) {
    AddGameButton();
    TestAdOverlay::Install({admob});
    admob->adViews = {Banner()};
    admob->view = Interstitial();
    engine.StepFrames(1);
    ASSERT_TRUE(Box("TestBanner"));

    std::vector<Canvas*> order = CanvasWalker::CanvasesInDrawingOrder(engine);
    // Gives the canvas's index in drawing order, or the list's size when no canvas has that name.
    auto at = [&order](const std::string& name) {
        auto it = std::find_if(order.begin(), order.end(),
                               [&name](Canvas* c) { return c->gameObject()->name() == name; });
        return it - order.begin();
    };
    auto game = at("GameCanvas"), views = at(TestAdViewLayer::OBJECT_NAME),
         fullScreen = at(TestAdOverlay::OBJECT_NAME);
    // A missing full-screen canvas would get the highest index and pass the last check by
    // accident. A missing game or view canvas fails the comparisons below by itself.
    ASSERT_LT(fullScreen, static_cast<long>(order.size()));
    EXPECT_LT(game, views);
    EXPECT_LT(views, fullScreen) << "the full-screen ad draws over the banner";
}

TEST_F(TestAdViewLayerTest, BoxTakesTapsOnItsOwnAreaOnly) {
    AddGameButton();
    TestAdOverlay::Install({admob});
    admob->adViews = {Banner()};
    engine.StepFrames(1);
    ASSERT_TRUE(Box("TestBanner"));

    // The banner covers x 60 to 1020 and y 1770 to 1920. The game button fills the canvas beneath
    // it, so a tap the banner does not take adds a click.
    UiAutomation::TapAt({540, 1845});  // the banner's centre
    UiAutomation::TapAt({70, 1780});   // just inside its corner
    EXPECT_EQ(clicks, 0) << "the banner takes taps on its area";
    UiAutomation::TapAt({540, 1765});  // just above it
    UiAutomation::TapAt({30, 1900});   // beside it, on the same row
    UiAutomation::TapAt({540, 960});
    EXPECT_EQ(clicks, 3) << "the rest of the screen is the game's";
}

}  // namespace
}  // namespace testadtest
