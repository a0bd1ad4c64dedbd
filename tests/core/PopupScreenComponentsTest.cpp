/*
 * Drives small screen components on the headless engine and checks where they place things, what
 * they show and how fast they move. A test builds a UI object, adds the component, sets its public
 * fields and then steps a frame or activates the object to set it going. The banner and hair icon
 * tests take their inputs from tables and pass shared state through GameManagerData. The others
 * follow the canvas mode, a growing backdrop, a tap effect and two spinners, using simulated taps
 * and advanced time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PopupTestFixture.h"
#include "core/GameManagerData.h"
#include "core/ui/AnimationRotate.h"
#include "core/ui/BlurResize.h"
#include "core/ui/MainCanvas.h"
#include "core/ui/OverlayPanel.h"
#include "core/ui/RotateLoop.h"
#include "core/ui/SafeAreaTop.h"
#include "core/ui/ScreenLayout.h"
#include "core/ui/TapFX.h"
#include "core/ui/UIContainer.h"
#include "core/ui/UpdateIconDefaultHair.h"
#include "ui/Camera.h"
#include "ui/Image.h"
#include "ui/ParticleBurst.h"

class ScreenComponentsTest : public PopupTest {
protected:
    // The manager is created on first use, so a test that never calls this does not bring one into
    // being. The NoManager icon case depends on that.
    GameManagerData* Manager() {
        if (!GameManagerData::Instance()) {
            engine::GameObject::Create("GameManagerData")->AddComponent<GameManagerData>();
        }
        return GameManagerData::Instance();
    }

    // Both branches write the safe area, so a case never inherits the one an earlier test set.
    void SetNotch(bool notch) {
        engine::UiScreen& screen = engine::UiScreen::Get();
        screen.SetScreenSize(1080.0f, 1920.0f);
        if (notch) {
            screen.SetSafeArea({0.0f, 90.0f, 1080.0f, 1830.0f});
        } else {
            screen.ClearSafeArea();
        }
    }

    engine::RectTransform* MakeAt(const std::string& name, engine::Vec2 pos) {
        engine::RectTransform* rt = engine::RectTransform::Create(name, Canvas()->gameObject());
        rt->SetAnchoredPosition(pos);
        return rt;
    }
};

// Where the bottom container and the top bar end up, by banner and notch.
struct BannerCase {
    bool bannerBottom;
    bool notch;
    // Switches off only the container's shift; the top bar still moves.
    bool disabled;
    float containerY;
    float topBarY;
};

class BannerLayoutTest : public ScreenComponentsTest,
                         public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerLayoutTest, PanelsKeepClearOfTheBannerAndTheNotch) {
    const BannerCase& c = GetParam();
    Manager()->isBannerBottom = c.bannerBottom;
    SetNotch(c.notch);
    engine::RectTransform* container = MakeAt("BottomButtons", {10.0f, 40.0f});
    container->gameObject()->AddComponent<UIContainer>()->isDisable = c.disabled;
    engine::RectTransform* topBar = MakeAt("TopBar", {10.0f, 900.0f});
    auto* top = topBar->gameObject()->AddComponent<SafeAreaTop>();
    top->safeAnchorY = 820.0f;
    top->safeAnchorYWhenBannerTop = 700.0f;
    // Both components are fully configured before this first frame, after which the panels must
    // already be in place.
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(container->anchoredPosition().y, c.containerY);
    EXPECT_FLOAT_EQ(topBar->anchoredPosition().y, c.topBarY);
    // Only the height may change; x keeps the 10 it was given.
    EXPECT_FLOAT_EQ(container->anchoredPosition().x, 10.0f);
}

// A bottom banner lifts the container by 110, from 40 to 150, and a notch on top of that adds 100
// more, giving 250. A notch alone leaves it at 40. The top bar moves only when there is a notch:
// to safeAnchorYWhenBannerTop, 700, when the banner is not at the bottom, and to safeAnchorY, 820,
// when it is. In the last row the disabled container stays at 40 while the bar still goes to 820.
INSTANTIATE_TEST_SUITE_P(Screens, BannerLayoutTest,
                         ::testing::Values(BannerCase{false, false, false, 40.0f, 900.0f},
                                           BannerCase{false, true, false, 40.0f, 700.0f},
                                           BannerCase{true, false, false, 150.0f, 900.0f},
                                           BannerCase{true, true, false, 250.0f, 820.0f},
                                           BannerCase{true, true, true, 40.0f, 820.0f}));

TEST_F(ScreenComponentsTest, MainCanvasStartsOnTheCameraAndOverlayPanelsSwitchIt) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::RectTransform* ui = engine::RectTransform::Create("MainUI");
    auto* canvasComponent = ui->gameObject()->AddComponent<engine::Canvas>();
    auto* main = ui->gameObject()->AddComponent<MainCanvas>();
    engine.StepFrames(1);
    ASSERT_EQ(MainCanvas::Current(), main);
    EXPECT_TRUE(main->IsCameraMode());
    // The test never assigns worldCamera itself, so this holds only if the canvas was connected to
    // the camera created above.
    EXPECT_EQ(canvasComponent->worldCamera.get(), camera);
    EXPECT_EQ(canvasComponent->sortingOrder, MainCanvas::CAMERA_SORTING_ORDER);

    engine::RectTransform* panel = engine::RectTransform::Create("ColorPicker", ui->gameObject());
    // The panel is inactive while OverlayPanel is added, so the SetActive(true) below is its first
    // activation. The mode is read straight after each switch with no frame in between, so the
    // change has to be immediate.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->AddComponent<OverlayPanel>();
    panel->gameObject()->SetActive(true);
    EXPECT_FALSE(main->IsCameraMode());
    panel->gameObject()->SetActive(false);
    EXPECT_TRUE(main->IsCameraMode());

    // In makeup mode the layer stays an overlay after the panel goes.
    main->isMakeUpMode = true;
    panel->gameObject()->SetActive(true);
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(main->IsCameraMode());
}

TEST_F(ScreenComponentsTest, BlurResizeGrowsInAfterAShortWait) {
    engine::RectTransform* parent = MakeAt("Blur", {0.0f, 0.0f});
    engine::RectTransform* backdrop =
        engine::RectTransform::Create("Backdrop", parent->gameObject());
    backdrop->SetSizeDelta({100.0f, 100.0f});
    backdrop->SetAnchoredPosition({300.0f, 200.0f});
    // Keeps the backdrop off until both the image and BlurResize are attached, because activation
    // must make the image transparent at once.
    backdrop->gameObject()->SetActive(false);
    auto* image = backdrop->gameObject()->AddComponent<engine::Image>();
    backdrop->gameObject()->AddComponent<BlurResize>();
    backdrop->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);

    engine.Advance(0.25f);
    EXPECT_FLOAT_EQ(backdrop->sizeDelta().x, 100.0f);
    // The wait ends shortly after 0.25 seconds, not on a known frame. The loop stops at the first
    // frame that changes the width, so the starting scale of 10 can be read before it shrinks, and
    // the counter keeps it from running forever.
    int frames = 0;
    while (backdrop->sizeDelta().x == 100.0f && frames++ < 10) engine.StepFrames(1);
    EXPECT_FLOAT_EQ(backdrop->sizeDelta().x, 2160.0f);
    // Twice the height of 1920 plus 300 gives 4140, while the width above is just twice 1080.
    EXPECT_FLOAT_EQ(backdrop->sizeDelta().y, 2.0f * 1920.0f + 300.0f);
    EXPECT_FLOAT_EQ(parent->transform().localScale().x, 10.0f);
    engine::Vec2 centre = backdrop->CanvasCenter();
    // The backdrop began at an anchored position of (300, 200), so it must have been moved to the
    // middle of the 1080 by 1920 canvas.
    EXPECT_NEAR(centre.x, 540.0f, 0.5f);
    EXPECT_NEAR(centre.y, 960.0f, 0.5f);

    engine.Advance(0.35f);
    EXPECT_FLOAT_EQ(parent->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(image->color.a, BlurResize::END_ALPHA);
}

TEST_F(ScreenComponentsTest, TapFXRestartsItsEffectAtTheTouchedPoint) {
    engine::RectTransform* holder = MakeAt("TapFX", {0.0f, 0.0f});
    engine::RectTransform* effect = engine::RectTransform::Create("Sparkle", holder->gameObject());
    auto* burst = effect->gameObject()->AddComponent<engine::ParticleBurst>();
    auto* tap = holder->gameObject()->AddComponent<TapFX>();
    tap->effect = effect->gameObject();
    tap->burstCount = 5;
    // A frame without a tap comes first, to show that the effect stays silent until the screen is
    // touched.
    engine.StepFrames(1);
    EXPECT_EQ(burst->aliveCount(), 0);

    engine::UiAutomation::TapAt({200.0f, 300.0f});
    engine.StepFrames(1);
    effect->SyncTransform();
    engine::Vec2 at = effect->CanvasCenter();
    EXPECT_NEAR(at.x, 200.0f, 0.5f);
    EXPECT_NEAR(at.y, 300.0f, 0.5f);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(burst->aliveCount(), 5);

    // The five particles of the first tap are still alive here, so adding to them would give 10.
    engine::UiAutomation::TapAt({900.0f, 1500.0f});
    engine.StepFrames(1);
    effect->SyncTransform();
    EXPECT_NEAR(effect->CanvasCenter().x, 900.0f, 0.5f);
    EXPECT_EQ(burst->aliveCount(), 5);  // restarted, not added to
}

TEST_F(ScreenComponentsTest, SpinnersTurnClockwiseAtTheirSpeed) {
    auto* loop = MakeAt("Spinner", {})->gameObject()->AddComponent<RotateLoop>();
    auto* stepper = MakeAt("Rays", {})->gameObject()->AddComponent<AnimationRotate>();
    engine.StepFrames(1);  // Start
    // The starting angles are taken after the first frame, so any turn made during it is not
    // counted in the second measured below.
    float loopStart = loop->transform().localEulerAngles().z;
    float stepStart = stepper->transform().localEulerAngles().z;
    engine.Advance(1.0f);
    // Clockwise is a falling z angle, here 200 degrees in one second. The stepper turns about one
    // degree at a time, so its wider tolerance allows for one step landing outside the measured
    // second.
    EXPECT_NEAR(loop->transform().localEulerAngles().z - loopStart, -200.0f, 0.1f);
    EXPECT_NEAR(stepper->transform().localEulerAngles().z - stepStart, -50.0f,
                1.0f);  // 50 steps a second
}

// The default hair icon follows the current doll's model (slot 1).
struct HairIconCase {
    std::string name;
    bool withManager;
    // An index into icons. A value outside the list, such as -1, or 5 with two icons, must leave
    // the sprite as it was.
    int model;
    std::vector<std::string> icons;
    std::string expected;
};

class DefaultHairIconTest : public ScreenComponentsTest,
                            public ::testing::WithParamInterface<HairIconCase> {};

TEST_P(DefaultHairIconTest, ShowsTheModelsIconOrKeepsItsOwn) {
    const HairIconCase& c = GetParam();
    if (c.withManager) {
        // The doll is selected before the icon component is added, because the sprite is checked
        // after a single frame.
        DollDecoreData doll(1, "Ann");
        doll.listSelectedItemId[UpdateIconDefaultHair::MODEL_SLOT] = c.model;
        Manager()->SetSelectedCharacter(doll);
    }
    engine::RectTransform* cell = MakeAt("IconDefaultHair", {});
    auto* image = cell->gameObject()->AddComponent<engine::Image>();
    // No icon list contains this value, so finding it afterwards shows that the component left the
    // image alone.
    image->sprite = "authored";
    cell->gameObject()->AddComponent<UpdateIconDefaultHair>()->listIcons = c.icons;
    engine.StepFrames(1);
    EXPECT_EQ(image->sprite, c.expected);
}

// SecondModel takes entry 1 of three, hair1, and FirstModel shows that 0 is a valid model and not
// a sign for none. NoIcons asks for entry 0 of an empty list, so even the lowest index needs the
// range check.
INSTANTIATE_TEST_SUITE_P(
    Dolls, DefaultHairIconTest,
    ::testing::Values(HairIconCase{"SecondModel", true, 1, {"hair0", "hair1", "hair2"}, "hair1"},
                      HairIconCase{"FirstModel", true, 0, {"hair0", "hair1"}, "hair0"},
                      HairIconCase{"ModelPastTheList", true, 5, {"hair0", "hair1"}, "authored"},
                      HairIconCase{"NoModel", true, -1, {"hair0"}, "authored"},
                      HairIconCase{"NoIcons", true, 0, {}, "authored"},
                      HairIconCase{"NoManager", false, 0, {"hair0"}, "authored"}),
    [](const ::testing::TestParamInfo<HairIconCase>& info) { return info.param.name; });
