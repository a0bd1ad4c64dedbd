/*
 * Drives the ad overlay, and the separate back-key guard, through fake networks. A test changes a
 * fake's view, steps the engine so that the change is picked up, then looks at the named scene
 * objects or sends taps and back presses. The order matters: without a frame after the change, the
 * overlay would still reflect the earlier view. Results are read from the texts on screen, the
 * fakes' close counts and the game's own click count.
 */
#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "testad/TestAdBackKey.h"
#include "testad/TestAdOverlay.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiAutomation.h"

namespace testadtest {
namespace {

class TestAdOverlayTest : public OverlayFixture {
protected:
    // False both when the button does not exist and when it or a parent is inactive, so it can be
    // asked before the first ad.
    bool CloseShown() {
        GameObject* close = Find(TestAdOverlay::CLOSE_BUTTON);
        return close && close->activeInHierarchy();
    }
    bool TapClose() {
        GameObject* close = Find(TestAdOverlay::CLOSE_BUTTON);
        return close && UiAutomation::Tap(*close);
    }
};

struct TextsCase {
    const char* what;
    TestAdView view;
    std::string kind, placement, countdown, hint;
};

TEST_F(TestAdOverlayTest, WritesTheAdOnTheScreenWhileItIsUpAndHidesAfter) {
    TestAdView rewarded = Interstitial();
    rewarded.network = "AdMob";
    rewarded.kind = "rewarded";
    // An empty placement must come out as "Placement: none", not as a bare prefix.
    rewarded.placement.clear();
    rewarded.rewarded = true;
    // Differs from the running ad just in its time and its watched flag, which should change the
    // countdown to "You can close it now" and the hint to "Reward earned".
    TestAdView watched = rewarded;
    watched.secondsLeft = 0.0f;
    watched.watched = true;
    TestAdView form;
    form.network = "AdMob";
    form.kind = "consent_form";
    form.label = "Consent Form";
    // Half a second is shown as "Ends in 1 s", so the countdown does not read 0 while time is
    // left.
    form.secondsLeft = 0.5f;
    const std::vector<TextsCase> cases = {
        {"interstitial", Interstitial(), "Interstitial", "Placement: match_end", "Ends in 3 s", ""},
        {"rewarded, running", rewarded, "Rewarded", "Placement: none", "Ends in 3 s",
         "Close now and the reward is lost"},
        {"rewarded, watched", watched, "Rewarded", "Placement: none", "You can close it now",
         "Reward earned"},
        {"consent form", form, "Consent form", "Placement: none", "Ends in 1 s", ""},
    };
    TestAdOverlay* overlay = TestAdOverlay::Install({admob});
    ASSERT_NE(overlay, nullptr);
    engine.StepFrames(1);
    EXPECT_FALSE(CloseShown()) << "nothing is showing yet";

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        admob->view = c.view;
        engine.StepFrames(1);
        ASSERT_TRUE(CloseShown());
        EXPECT_EQ(TextOf("TestAdLabel"), c.view.label);
        EXPECT_EQ(TextOf("TestAdNetwork"), c.view.network);
        EXPECT_EQ(TextOf("TestAdKind"), c.kind);
        EXPECT_EQ(TextOf("TestAdPlacement"), c.placement);
        EXPECT_EQ(TextOf("TestAdCountdown"), c.countdown);
        EXPECT_EQ(TextOf("TestAdHint"), c.hint);

        // The view ends here without a tap on the close button, as when an ad goes away by itself;
        // the overlay has to notice on the next frame.
        admob->view.reset();
        engine.StepFrames(1);
        EXPECT_FALSE(CloseShown());
        EXPECT_FALSE(overlay->shown());
    }
}

TEST_F(TestAdOverlayTest, CloseButtonClosesOnlyTheNetworkThatShows) {
    TestAdOverlay::Install({admob, max});
    // The ad is on the second network in the list, so an overlay that simply closed the first
    // would be caught by the counts.
    max->view = Interstitial();
    engine.StepFrames(1);
    ASSERT_TRUE(TapClose());
    EXPECT_EQ(max->closes, 1);
    EXPECT_EQ(admob->closes, 0);
    EXPECT_FALSE(CloseShown()) << "gone at the tap, not a frame later";

    // A network that is gone is skipped, not called.
    max.reset();
    // The fixture's pointer to max is null from here on, so its close count can no longer be read
    // and just admob's is checked.
    admob->view = Interstitial();
    engine.StepFrames(1);
    ASSERT_TRUE(TapClose());
    EXPECT_EQ(admob->closes, 1);
}

TEST_F(TestAdOverlayTest, TapsDoNotReachTheGameWhileAnAdIsUp) {
    TestAdOverlay::Install({admob});
    RectTransform* canvas = RectTransform::Create("GameCanvas");
    // A high sorting order makes the game's canvas a hard one to cover; the overlay must still lie
    // above it.
    canvas->gameObject()->AddComponent<Canvas>()->sortingOrder = 1000;
    RectTransform* under = RectTransform::Create("GameButton", canvas->gameObject());
    // The button fills its canvas, so a tap in the corner would hit it as well if the overlay let
    // it through.
    under->Stretch();
    under->gameObject()->AddComponent<Image>();
    int clicks = 0;
    under->gameObject()->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    engine.StepFrames(1);

    admob->view = Interstitial();
    engine.StepFrames(1);
    // Tap returns true even though the button gets no click, so its result says that a tap was
    // sent and not who received it. The click count decides.
    ASSERT_TRUE(UiAutomation::Tap(*under->gameObject()));
    // And a corner far from the close button.
    UiAutomation::TapAt({20.0f, 1900.0f});
    EventSystem::Get().KeyBack();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(admob->closes, 0);
    EXPECT_FALSE(EventSystem::Get().WasBackPressedThisFrame()) << "the back key belongs to the ad";

    admob->view.reset();
    engine.StepFrames(1);
    ASSERT_TRUE(UiAutomation::Tap(*under->gameObject()));
    EventSystem::Get().KeyBack();
    // The count is 1 and not more, so the earlier taps were swallowed and not held back until the
    // ad ended.
    EXPECT_EQ(clicks, 1) << "once the ad is gone the game takes taps again";
    EXPECT_TRUE(EventSystem::Get().WasBackPressedThisFrame());
}

TEST_F(TestAdOverlayTest, StaysAcrossSceneLoads) {
    TestAdOverlay::Install({admob});
    engine.scenes().LoadScene(1);
    engine.StepFrames(2);
    ASSERT_EQ(engine.scenes().GetActiveScene().buildIndex(), 1);
    // The overlay is looked up among the kept objects, which outlive the change to scene 1.
    GameObject* kept = engine.scenes().keptScene().FindRoot(TestAdOverlay::OBJECT_NAME);
    ASSERT_NE(kept, nullptr);

    admob->view = Interstitial();
    engine.StepFrames(1);
    EXPECT_TRUE(CloseShown());
    // A second install adds to the same overlay rather than stacking another.
    TestAdOverlay* again = TestAdOverlay::Install({max});
    EXPECT_EQ(again, kept->GetComponent<TestAdOverlay>());
    // Closing admob's ad after max was added shows that the second install extended the list of
    // networks and did not replace it.
    ASSERT_TRUE(TapClose());
    EXPECT_EQ(admob->closes, 1);
}

}  // namespace
}  // namespace testadtest

namespace testadtest {
namespace {

// Uses the plain fixture and installs no overlay, so the back key has to be held by TestAdBackKey
// alone.
TEST_F(OverlayFixture, WithoutAWindowTheBackKeyStillBelongsToTheAdWhileItIsUp) {
    TestAdBackKey::Install({admob});
    engine.StepFrames(1);
    admob->view = Interstitial();
    engine.StepFrames(1);
    EventSystem::Get().KeyBack();
    EXPECT_FALSE(EventSystem::Get().WasBackPressedThisFrame()) << "the back key belongs to the ad";
    engine.StepFrames(1);

    // With the ad gone the same key press must reach the game again, so the guard follows the
    // network's state and does not block for good.
    admob->view.reset();
    engine.StepFrames(1);
    EventSystem::Get().KeyBack();
    EXPECT_TRUE(EventSystem::Get().WasBackPressedThisFrame());
    // Across a scene load too.
    engine.scenes().LoadImmediately(1);
    admob->view = Interstitial();
    // No second install follows the scene load, so the guard from the first scene must still be at
    // work here.
    engine.StepFrames(2);
    EventSystem::Get().KeyBack();
    EXPECT_FALSE(EventSystem::Get().WasBackPressedThisFrame());
}

}  // namespace
}  // namespace testadtest
