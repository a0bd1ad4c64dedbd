/*
 * Drives the event system with simulated taps, drags and keys and checks who receives them: which
 * of several overlapping targets wins, what blocks or lets through a tap, when a press becomes a
 * drag, and what the per-frame queries report. The tests build canvases and buttons through the
 * UiTest fixture, and each button counts its clicks in a local int. Taps use coordinates with y
 * running down and the canvas centre at {540, 960}, while element positions are offsets from that
 * centre with y running up, so an element at {0, 600} is tapped at {540, 360}.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "ui/Camera.h"
#include "ui/CanvasGroup.h"
#include "ui/IBeginDragHandler.h"
#include "ui/IDragHandler.h"
#include "ui/IEndDragHandler.h"

using namespace engine;
using uitest::UiTest;

namespace {

// Logs the drag events it receives.
class DragLog : public Component,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
public:
    // One list shared by the three callbacks, so a test can check their order as well as their
    // number.
    std::vector<std::string> log;
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

// Records in Update what the frame queries say.
class FrameProbe : public Component {
public:
    std::vector<std::string> seen;
    void Update() override {
        EventSystem& e = EventSystem::Get();
        // The flags are joined in a fixed order, so a frame with several of them has one
        // predictable string, and a quiet frame adds an empty one.
        std::string s;
        if (e.WasPressedThisFrame()) s += "pressed ";
        if (e.WasReleasedThisFrame()) s += "released ";
        if (e.WasBackPressedThisFrame()) s += "back ";
        seen.push_back(s);
    }
};

}  // namespace

using EventSystemTest = UiTest;

TEST_F(EventSystemTest, LaterDrawnTargetGetsTheTap) {
    // Canvases are created out of their sort order on purpose.
    RectTransform* top = MakeCanvas("Top", 5);
    RectTransform* bottom = MakeCanvas("Bottom", 0);
    RectTransform* behindCamera = MakeCanvas("World", 99);
    GameObject* camObject = GameObject::Create("Camera");
    auto* cam = camObject->AddComponent<Camera>();
    // Sort order 99 would put this canvas on top if it were compared with the overlays directly;
    // camera mode is what places it below them.
    behindCamera->gameObject()->GetComponent<Canvas>()->renderMode = RenderMode::Camera;
    behindCamera->gameObject()->GetComponent<Canvas>()->worldCamera = cam;

    int first = 0, second = 0, onTopCanvas = 0, onLowCanvas = 0, onCameraCanvas = 0;
    // First covers x from 390 to 690 and Second from 440 to 740, so x = 560 hits both and x = 420
    // hits First alone.
    MakeButton("First", bottom, {0, 0}, {300, 300}, &first);
    MakeButton("Second", bottom, {50, 0}, {300, 300}, &second);
    MakeButton("High", top, {0, 600}, {300, 300}, &onTopCanvas);
    MakeButton("Low", bottom, {0, 600}, {300, 300}, &onLowCanvas);
    // A camera canvas draws below every overlay, whatever its sort order.
    MakeButton("Cam", behindCamera, {0, -600}, {300, 300}, &onCameraCanvas);
    int overCamera = 0;
    MakeButton("OverCam", bottom, {0, -600}, {300, 300}, &overCamera);

    TapCanvas({560, 960});   // both First and Second: Second is the later child
    TapCanvas({540, 360});   // High and Low overlap: the higher sort order wins
    TapCanvas({540, 1560});  // camera canvas under an overlay
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(onTopCanvas, 1);
    EXPECT_EQ(onLowCanvas, 0);
    EXPECT_EQ(onCameraCanvas, 0);
    EXPECT_EQ(overCamera, 1);

    TapCanvas({420, 960});  // only First is there
    EXPECT_EQ(first, 1);
}

TEST_F(EventSystemTest, TransparentPixelsBelowTheThresholdLetTheTapThrough) {
    auto fake = InstallFake();
    // A round-ish sprite: clear on its left half, solid on its right half.
    fake->sprites["UI/half"] = {{100, 100}, [](float u, float) { return u < 0.5f ? 0.0f : 1.0f; }};
    RectTransform* canvas = MakeCanvas();
    int back = 0, front = 0;
    MakeButton("Back", canvas, {0, 0}, {400, 400}, &back);
    // Front spans x from 440 to 640. A tap at 480 samples the sprite at u = 0.2, where alpha is 0,
    // and one at 600 at u = 0.8, where alpha is 1.
    Button* frontButton = MakeButton("Front", canvas, {0, 0}, {200, 200}, &front);
    auto* img = frontButton->gameObject()->GetComponent<Image>();
    img->sprite = "UI/half";
    img->alphaHitTestMinimumThreshold = 0.5f;

    TapCanvas({480, 960});  // clear half
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 0);
    TapCanvas({600, 960});  // solid half
    EXPECT_EQ(front, 1);

    img->alphaHitTestMinimumThreshold = 0.0f;  // every pixel counts again
    TapCanvas({480, 960});
    EXPECT_EQ(front, 2);
    EXPECT_EQ(back, 1);
}

TEST_F(EventSystemTest, BlockedOrSkippedTargets) {
    // Front must never be clicked in these cases; what differs is whether the tap stops there or
    // carries on to Back. A target that can't be interacted with still swallows the tap, while one
    // that is hidden from raycasts does not.
    enum class Expect { Nobody, Back };
    struct Case {
        const char* what;
        std::function<void(Button& front)> setUp;
        Expect expect;
    };
    const Case cases[] = {
        {"not interactable: the tap is taken and dropped",
         [](Button& b) { b.SetInteractable(false); }, Expect::Nobody},
        {"group not interactable",
         [](Button& b) { b.gameObject()->AddComponent<CanvasGroup>()->interactable = false; },
         Expect::Nobody},
        {"invisible group letting taps through",
         [](Button& b) {
             auto* g = b.gameObject()->AddComponent<CanvasGroup>();
             g->alpha = 0.0f;
             g->blocksRaycasts = false;
         },
         Expect::Back},
        {"inactive", [](Button& b) { b.gameObject()->SetActive(false); }, Expect::Back},
        {"not a raycast target",
         [](Button& b) { b.gameObject()->GetComponent<Image>()->raycastTarget = false; },
         Expect::Back},
        {"image switched off",
         [](Button& b) { b.gameObject()->GetComponent<Image>()->SetEnabled(false); }, Expect::Back},
        {"scaled to nothing",
         [](Button& b) {
             b.transform().SetLocalScale({0, 0, 1});
         },
         Expect::Back},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* canvas = MakeCanvas();
        int back = 0, front = 0;
        MakeButton("Back", canvas, {0, 0}, {400, 400}, &back);
        Button* frontButton = MakeButton("Front", canvas, {0, 0}, {200, 200}, &front);
        // Applied after both buttons exist, so the change is the one difference from a plain stack
        // in which Front would take the tap.
        c.setUp(*frontButton);
        TapCanvas({540, 960});
        EXPECT_EQ(front, 0);
        EXPECT_EQ(back, c.expect == Expect::Back ? 1 : 0);
        // Removed at once, so that this case's buttons can't take the next case's tap at the same
        // spot.
        engine.DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(EventSystemTest, MovingPastTheThresholdIsADragNotAClick) {
    RectTransform* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Button", canvas, {0, 0}, {400, 400}, &clicks);
    events().dragThreshold = 10.0f;

    // Moves 6, which is under the threshold of 10, so the release still counts as a click.
    events().PointerDown({540, 960});
    events().PointerMove({546, 960});  // a shaky finger
    events().PointerUp({546, 960});
    EXPECT_EQ(clicks, 1);

    events().PointerDown({540, 960});
    events().PointerMove({600, 960});
    // Only 5 from the start, but the earlier move of 60 already passed the threshold, and coming
    // back doesn't restore the click.
    events().PointerMove({545, 960});  // back near the start: still no tap
    events().PointerUp({545, 960});
    EXPECT_EQ(clicks, 1);

    // A drag handler up the chain takes the drag; the button lets go.
    auto* drag = canvas->gameObject()->AddComponent<DragLog>();
    events().PointerDown({540, 960});
    EXPECT_TRUE(button->IsPressed());
    // Moving 40 passes the threshold: the canvas gets begin and the first drag from this one move,
    // and the button loses its pressed state before any release.
    events().PointerMove({540, 1000});
    EXPECT_FALSE(button->IsPressed());
    events().PointerMove({540, 1050});
    events().PointerUp({540, 1050});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drag->log, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
}

TEST_F(EventSystemTest, ClickHandlerMayDestroyItsOwnPopup) {
    RectTransform* canvas = MakeCanvas();
    // Both ways of destroying are tried because they differ in timing: the immediate one removes
    // the button while its own click is still being delivered, the other leaves it alive until the
    // frame ends.
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the end of the frame");
        RectTransform* popup = MakeRect("Popup", canvas, {0, 0}, {600, 600});
        int clicks = 0, later = 0;
        Button* close = MakeButton("Close", popup, {0, 0}, {200, 200}, &clicks);
        close->onClick.AddListener([&, immediate] {
            if (immediate) {
                engine.DestroyImmediate(popup->gameObject());
            } else {
                Destroy(popup->gameObject());
            }
        });
        close->onClick.AddListener([&] { ++later; });  // still runs: listeners were copied
        // The raw popup pointer can't be tested once the object is gone; the Ref turns false
        // instead.
        Ref<GameObject> popupRef(popup->gameObject());
        TapCanvas({540, 960});
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(later, 1);
        // Gives the deferred Destroy its end of frame; in the immediate case the popup is already
        // gone.
        engine.StepFrames(1);
        EXPECT_FALSE(popupRef);
        TapCanvas({540, 960});  // nothing there now
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(EventSystemTest, FrameQueriesLastUntilTheFrameEnds) {
    auto* probe = GameObject::Create("Probe")->AddComponent<FrameProbe>();
    // Gives the probe one frame without input, recorded as the empty first entry.
    engine.StepFrames(1);
    events().PointerDown({10, 10});
    events().PointerUp({10, 10});  // a tap on nothing still counts as pressed
    events().KeyBack();
    // The first of these frames sees the input sent above, the second shows that the flags were
    // cleared in between.
    engine.StepFrames(2);
    // An assert, since the indexing below needs all three entries.
    ASSERT_EQ(probe->seen.size(), 3u);
    EXPECT_EQ(probe->seen[0], "");
    EXPECT_EQ(probe->seen[1], "pressed released back ");
    EXPECT_EQ(probe->seen[2], "");
}

TEST_F(EventSystemTest, DisabledEventSystemDeliversNothing) {
    RectTransform* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("Button", canvas, {0, 0}, {400, 400}, &clicks);
    events().enabled = false;
    TapCanvas({540, 960});
    EXPECT_EQ(clicks, 0);
    // Disabling stops delivery to targets, but the press itself is still recorded for the frame
    // queries.
    EXPECT_TRUE(events().WasPressedThisFrame());
    events().enabled = true;
    TapCanvas({540, 960});
    // One click, not two: the tap made while disabled was dropped, not held back for later.
    EXPECT_EQ(clicks, 1);
}
