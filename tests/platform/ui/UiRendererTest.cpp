/*
 * Builds small canvas trees, asks UiRenderer for a frame and compares the resulting display list
 * with what the tree should produce. Named images use their sprite as a label, so Drawn can build
 * a frame and return its order as a list of strings, while Find looks up one command in the frame
 * already built. Find therefore needs a Build or a Drawn after the latest change to the tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "ui/Camera.h"
#include "ui/CameraImage.h"
#include "ui/CanvasGroup.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/UiRenderer.h"

using namespace engine;
using uitest::UiTest;

namespace {

class UiRendererTest : public UiTest {
protected:
    // Images named by their sprite, so the list reads as names.
    Image* Named(const std::string& name, RectTransform* parent) {
        Image* img = MakeImage(name, parent, {0, 0}, {100, 100});
        img->sprite = name;
        return img;
    }
    // Builds a fresh frame on each call, so it also refreshes what Find sees. An image without a
    // sprite shows up as an empty string.
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const DrawCommand& c : UiRenderer::Get().Build().commands)
            names.push_back(c.kind == DrawCommand::Kind::Text ? c.text : c.sprite);
        return names;
    }
    // Returns the first match or null. The pointer leads into the renderer's own list, so look the
    // command up again after another build.
    const DrawCommand* Find(const std::string& sprite) {
        for (const DrawCommand& c : UiRenderer::Get().last().commands) {
            if (c.sprite == sprite) return &c;
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(UiRendererTest, DrawsCanvasesBySortOrderAndTreesInChildOrder) {
    RectTransform* hud = MakeCanvas("Hud", 1);
    RectTransform* back = MakeCanvas("Back", 0);
    RectTransform* world = MakeCanvas("World", 50);
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->backgroundColor = {0, 0, 1, 1};
    auto* worldCanvas = world->gameObject()->GetComponent<Canvas>();
    // Camera mode puts this canvas behind the others: by its sorting order of 50 alone it would
    // come after the Hud at 1, yet room is drawn first.
    worldCanvas->renderMode = RenderMode::Camera;
    worldCanvas->worldCamera = cam;

    Image* panel = Named("panel", hud);
    Named("panelChild", &panel->rectTransform());
    Named("hidden", hud)->gameObject()->SetActive(false);
    Named("switchedOff", hud)->SetEnabled(false);
    Named("last", hud);
    Named("backdrop", back);
    Named("room", world);
    // A nested canvas that sorts itself above everything else.
    RectTransform* popupCanvas = RectTransform::Create("Popup", back->gameObject());
    auto* popup = popupCanvas->gameObject()->AddComponent<Canvas>();
    popup->overrideSorting = true;
    popup->sortingOrder = 10;
    Named("popupWindow", popupCanvas);
    Text* label =
        RectTransform::Create("Label", hud->gameObject())->gameObject()->AddComponent<Text>();
    label->text = "Play";

    // Within the Hud the order is depth first: panel, its child, then the next siblings, with text
    // taking its turn like an image. popupWindow sits under Back, which sorts at 0, but its own
    // canvas overrides that with 10 and lands after the Hud.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"room", "backdrop", "panel", "panelChild", "last",
                                                 "Play", "popupWindow"}));
    EXPECT_EQ(UiRenderer::Get().last().clearColor, (Color{0, 0, 1, 1}));

    // Reordering siblings reorders drawing; a disabled canvas hides its tree.
    panel->gameObject()->SetAsLastSibling();
    // This takes popupWindow away too: overriding the sorting doesn't detach a nested canvas from
    // its disabled parent.
    back->gameObject()->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"room", "last", "Play", "panel", "panelChild"}));
}

TEST_F(UiRendererTest, CanvasGroupAlphaMultipliesIntoColours) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {500, 500});
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    Image* img = Named("card", panel);
    img->color = {1, 0.5f, 0.25f, 0.8f};
    RectTransform* inner = MakeRect("Inner", panel, {0, 0}, {100, 100});
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Named("nested", inner);
    RectTransform* own = MakeRect("Own", panel, {0, 0}, {100, 100});
    auto* ignoring = own->gameObject()->AddComponent<CanvasGroup>();
    ignoring->alpha = 0.9f;
    ignoring->ignoreParentGroups = true;
    Named("ownGroup", own);

    UiRenderer::Get().Build();
    ASSERT_NE(Find("card"), nullptr);
    EXPECT_EQ(Find("card")->color.r, 1.0f);
    EXPECT_EQ(Find("card")->color.g, 0.5f);
    // The image's 0.8 times the outer group's 0.5 gives 0.4. For nested both groups apply, 0.5 x
    // 0.5 = 0.25, while ownGroup ignores its parents and keeps 0.9 instead of 0.45.
    EXPECT_NEAR(Find("card")->color.a, 0.4f, 1e-6f);
    EXPECT_NEAR(Find("nested")->color.a, 0.25f, 1e-6f);
    EXPECT_NEAR(Find("ownGroup")->color.a, 0.9f, 1e-6f);

    outer->alpha = 0.0f;  // a faded-out popup draws nothing of its own
    // card and nested are multiplied by zero and give no command at all, rather than a transparent
    // one.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"ownGroup"}));
}

TEST_F(UiRendererTest, CommandsCarryPlacementFillTilesSlicesAndClip) {
    auto fake = InstallFake();
    // The tile size is worked out from this 64 x 32, divided by the multiplier of 2 set below. The
    // empty second member is the alpha function, which the fake then treats as opaque.
    fake->sprites["UI/stripe"] = {{64, 32}, {}};
    RectTransform* canvas = MakeCanvas();
    Image* turned = Named("turned", canvas);
    turned->rectTransform().SetSizeDelta({200, 100});
    turned->transform().SetLocalEulerAngles({0, 0, 30});
    // A negative x scale should come out as flipX, not as a negative width or a changed rotation.
    turned->transform().SetLocalScale({-1, 1, 1});
    Image* bar = Named("bar", canvas);
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(1.7f);  // clamped
    Image* tiles = MakeImage("Tiles", canvas, {0, 0}, {300, 300});
    tiles->sprite = "UI/stripe";
    tiles->type = ImageType::Tiled;
    tiles->pixelsPerUnitMultiplier = 2.0f;
    Image* frame = Named("frame", canvas);
    frame->type = ImageType::Sliced;
    frame->border = {12, 12, 8, 8};
    frame->transform().SetLocalScale({2, 2, 1});
    Image* unsliced = Named("unsliced", canvas);
    unsliced->type = ImageType::Sliced;  // no border: drawn plain
    Image* view = MakeImage("View", canvas, {0, 500}, {400, 200});
    view->sprite = "view";
    view->gameObject()->AddComponent<ScrollRect>();
    Image* row = Named("row", &view->rectTransform());
    row->rectTransform().SetSizeDelta({600, 50});
    bar->SetFillAmount(0.0f);  // empty bar: nothing drawn
    // Called only for its build, because Find reads the last frame. The bar is filled again
    // afterwards for the checks further down.
    Drawn();
    EXPECT_EQ(Find("bar"), nullptr);
    bar->SetFillAmount(1.7f);
    UiRenderer::Get().Build();

    const DrawCommand* t = Find("turned");
    ASSERT_NE(t, nullptr);
    // The canvas is 1080 x 1920 with its centre at (540, 960), so a 200 x 100 image starts at 540
    // - 100 = 440 and 960 - 50 = 910. The rect is the unrotated box; the turn travels separately
    // as pivot and rotation.
    EXPECT_NEAR(t->rect.x, 440, 0.01f);
    EXPECT_NEAR(t->rect.y, 910, 0.01f);
    EXPECT_NEAR(t->rect.w, 200, 0.01f);
    EXPECT_EQ(t->pivot, (Vec2{540, 960}));
    EXPECT_NEAR(t->rotation, -30.0f,
                1e-4f);  // counter-clockwise in the world is negative on screen
    EXPECT_TRUE(t->flipX);
    EXPECT_FALSE(t->flipY);

    const DrawCommand* b = Find("bar");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->filled);
    EXPECT_EQ(b->fillAmount, 1.0f);
    EXPECT_EQ(b->fillMethod, FillMethod::Horizontal);

    const DrawCommand* tile = Find("UI/stripe");
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->tiled);
    EXPECT_EQ(tile->tileWidth, 32.0f);
    EXPECT_EQ(tile->tileHeight, 16.0f);

    const DrawCommand* f = Find("frame");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->sliced);
    // The border stays as it was set, and the object's scale of 2 travels beside it in sliceScale.
    EXPECT_EQ(f->sliceBorder.left, 12.0f);
    EXPECT_EQ(f->sliceBorder.top, 8.0f);
    EXPECT_EQ(f->sliceScale, 2.0f);
    ASSERT_NE(Find("unsliced"), nullptr);
    EXPECT_FALSE(Find("unsliced")->sliced);

    // The viewport clips the row; the viewport's own image is clipped to itself.
    const DrawCommand* r = Find("row");
    ASSERT_NE(r, nullptr);
    // The view's centre is 500 above the canvas centre and y runs down here: 960 - 500 = 460.
    // Taking off half of 400 x 200 gives the corner (340, 360). The row is 600 wide, so without
    // the clip it would stick out by 100 on both sides.
    EXPECT_NEAR(r->clip.x, 340, 0.01f);
    EXPECT_NEAR(r->clip.y, 360, 0.01f);
    EXPECT_NEAR(r->clip.w, 400, 0.01f);
    EXPECT_NEAR(r->clip.h, 200, 0.01f);
    // A width of zero or less marks a command without a clip.
    EXPECT_LE(Find("turned")->clip.w, 0.0f);
}

TEST_F(UiRendererTest, AFrameLikeTheLastReusesItsCommandsAndDropsWhatIsGone) {
    RectTransform* hud = MakeCanvas("Hud", 0);
    // The path is long on purpose: a short string is usually kept inside the string object, where
    // an unchanged data pointer would say nothing about allocation.
    Image* first = Named("UI/a_long_sprite_path_for_the_panel", hud);
    Image* second = Named("UI/another_long_sprite_path", hud);
    auto* label =
        RectTransform::Create("Label", hud->gameObject())->gameObject()->AddComponent<Text>();
    label->rectTransform().SetSizeDelta({600, 100});
    label->text = "A label long enough to live on the heap";

    // Later builds rewrite this same list, so the reference shows the newest frame each time.
    const DisplayList& list = UiRenderer::Get().Build();
    ASSERT_EQ(list.commands.size(), 3u);
    const char* spriteStorage = list.commands[0].sprite.data();
    const char* textStorage = list.commands[2].text.data();
    UiRenderer::Get().Build();
    EXPECT_EQ(list.commands[0].sprite.data(), spriteStorage)
        << "the sprite path was allocated again";
    EXPECT_EQ(list.commands[2].text.data(), textStorage) << "the text was allocated again";
    EXPECT_EQ(Drawn(), (std::vector<std::string>{first->sprite, second->sprite, label->text}));

    // Written over in place, each command still says only what this frame does.
    second->gameObject()->SetActive(false);
    label->text = "Short";
    EXPECT_EQ(Drawn(), (std::vector<std::string>{first->sprite, "Short"}));
    // Slot 1 held the second image and now holds the label, so the old sprite path has to be
    // cleared along with the change of kind.
    EXPECT_EQ(list.commands[1].kind, DrawCommand::Kind::Text);
    EXPECT_TRUE(list.commands[1].sprite.empty());
    EXPECT_TRUE(list.commands[0].text.empty());
}

// A camera with a target draws its canvas only inside the CameraImage's
// rectangle, scaled to fit its view, and nothing once it lets go.
TEST_F(UiRendererTest, ATargetCameraDrawsOnlyIntoItsImage) {
    RectTransform* stage = MakeCanvas("Stage");
    auto* cam = stage->gameObject()->AddComponent<Camera>();
    cam->rendersToTarget = true;
    cam->viewSize = {400, 200};
    cam->backgroundColor = {0, 1, 0, 1};
    auto* stageCanvas = stage->gameObject()->GetComponent<Canvas>();
    stageCanvas->renderMode = RenderMode::Camera;
    stageCanvas->worldCamera = cam;
    Named("Chest", stage);  // 100 x 100 in the middle of the view

    RectTransform* screen = MakeCanvas("Screen");
    Named("Panel", screen);
    RectTransform* holder = MakeRect("Holder", screen, {0, 0}, {200, 200});
    auto* image = holder->gameObject()->AddComponent<CameraImage>();
    // Nothing named: neither the stage nor its camera show on the screen.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Panel"}));
    EXPECT_EQ(UiRenderer::Get().last().clearColor, DisplayList{}.clearColor);

    image->camera = cam;
    // The camera's background is a command without a sprite, hence the empty name. It and the
    // Chest follow Panel because the holder is the later sibling.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Panel", "", "Chest"}));
    // The 400 x 200 view fits the 200 x 200 target at half size, centred.
    const CanvasRect target = holder->CanvasBounds();
    const DrawCommand* chest = Find("Chest");
    ASSERT_NE(chest, nullptr);
    // The scale is the smaller of 200 / 400 and 200 / 200, so the Chest's 100 becomes 50.
    EXPECT_NEAR(chest->rect.w, 50.0f, 0.01f);
    EXPECT_NEAR(chest->rect.x + chest->rect.w / 2, target.x + target.w / 2, 0.01f);
    EXPECT_NEAR(chest->rect.y + chest->rect.h / 2, target.y + target.h / 2, 0.01f);
    EXPECT_NEAR(chest->clip.w, target.w, 0.01f);
    const DrawCommand& background = UiRenderer::Get().last().commands[1];
    // The background covers the scaled view, 200 x 0.5 = 100 high, and not the full 200 of the
    // target.
    EXPECT_NEAR(background.rect.h, 100.0f, 0.01f);
    EXPECT_EQ(background.color, (Color{0, 1, 0, 1}));

    image->camera = nullptr;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Panel"}));
}
