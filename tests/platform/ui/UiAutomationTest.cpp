/*
 * Checks the calls that let a script look at the UI and operate it: listing objects with what is
 * visible of them, finding one by name or path, and tapping, dragging and typing. The listing test
 * builds one object for each reason something may be hidden or unusable. The other tests find
 * objects and act on them, then read the result from the real controls, or change the tree between
 * lookups to show that results are never stale.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestFixture.h"
#include "ui/CanvasGroup.h"
#include "ui/InputField.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/UiAutomation.h"

using namespace engine;
using uitest::UiTest;

namespace {

// Returns the first entry with this name, or null if there is none. The pointer reaches into the
// vector, so it is good only while the caller's list lives unchanged.
const UiObjectInfo* Named(const std::vector<UiObjectInfo>& all, const std::string& name) {
    for (const UiObjectInfo& i : all) {
        if (i.name == name) return &i;
    }
    return nullptr;
}

}  // namespace

using UiAutomationTest = UiTest;

TEST_F(UiAutomationTest, ListingReportsWhatThePlayerWouldSee) {
    RectTransform* canvas = MakeCanvas();
    int clicks = 0;
    Button* play = MakeButton("Play", canvas, {0, 0}, {300, 100}, &clicks);
    play->gameObject()->GetComponent<Image>()->sprite = "UI/button";
    auto* label =
        RectTransform::Create("Label", play->gameObject())->gameObject()->AddComponent<Text>();
    label->text = "Play";
    Image* bar = MakeImage("Bar", canvas, {0, 300}, {400, 40});
    bar->type = ImageType::Filled;
    bar->SetFillAmount(0.25f);
    Button* locked = MakeButton("Locked", canvas, {0, -300}, {300, 100}, &clicks);
    locked->SetInteractable(false);
    RectTransform* faded = MakeRect("Faded", canvas, {0, 600}, {100, 100});
    // The group hides its children without deactivating them, so InFaded must be listed as active
    // but not visible.
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    MakeImage("InFaded", faded, {0, 0}, {50, 50});
    MakeImage("Off", canvas, {0, 0}, {10, 10})->gameObject()->SetActive(false);
    // A list row scrolled out of its view.
    Image* view = MakeImage("View", canvas, {0, -700}, {400, 100});
    view->gameObject()->AddComponent<ScrollRect>();
    // Centred 500 below the middle of a view 100 tall, so no part of it overlaps the view.
    MakeImage("FarRow", &view->rectTransform(), {0, -500}, {400, 100});
    Image* field = MakeImage("Name", canvas, {0, 800}, {400, 80});
    field->gameObject()->AddComponent<InputField>()->SetText("Ann");

    auto all = UiAutomation::ListObjects(engine);
    const UiObjectInfo* p = Named(all, "Play");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->path, "Canvas/Play");
    EXPECT_TRUE(p->visible);
    EXPECT_EQ(p->sprite, "UI/button");
    ASSERT_TRUE(p->rect.has_value());
    // The button is 300 x 100 around (540, 960), so its corner is at 540 - 150 = 390 and 960 - 50
    // = 910.
    EXPECT_NEAR(p->rect->x, 390, 0.01f);
    EXPECT_NEAR(p->rect->y, 910, 0.01f);
    EXPECT_EQ(p->interactable, true);
    EXPECT_EQ(Named(all, "Label")->text, "Play");
    EXPECT_EQ(Named(all, "Bar")->fillAmount, 0.25f);
    // No value means the object has no control to use, which differs from false, a control that is
    // switched off.
    EXPECT_FALSE(Named(all, "Bar")->interactable.has_value());
    EXPECT_EQ(Named(all, "Locked")->interactable, false);
    EXPECT_FALSE(Named(all, "InFaded")->visible);
    EXPECT_TRUE(Named(all, "InFaded")->active);
    // Inactive objects are still listed, so a script can tell a switched-off object from one that
    // does not exist.
    EXPECT_FALSE(Named(all, "Off")->active);
    EXPECT_FALSE(Named(all, "Off")->visible);
    EXPECT_FALSE(Named(all, "FarRow")->visible);
    EXPECT_TRUE(Named(all, "View")->visible);
    EXPECT_EQ(Named(all, "Name")->text, "Ann");
}

TEST_F(UiAutomationTest, FindTapDragAndType) {
    RectTransform* canvas = MakeCanvas();
    int clicks = 0;
    // Two objects of one name: the visible one is found.
    MakeButton("Close", canvas, {300, 0}, {100, 100}, &clicks)->gameObject()->SetActive(false);
    MakeButton("Close", canvas, {-300, 0}, {100, 100}, &clicks);
    GameObject* close = UiAutomation::FindByName(engine, "Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->activeInHierarchy());
    EXPECT_TRUE(UiAutomation::Tap(*close));
    EXPECT_EQ(clicks, 1);
    // A path lookup does not prefer the visible object: it returns the first child of that name,
    // which is the inactive button that FindByName passed over.
    EXPECT_EQ(UiAutomation::FindByPath(engine, "Canvas/Close"), canvas->gameObject()->GetChild(0));
    EXPECT_EQ(UiAutomation::FindByPath(engine, "Canvas/Nope"), nullptr);
    EXPECT_EQ(UiAutomation::FindByName(engine, "Nope"), nullptr);

    // A drag over a scroll list moves it, stepping frames on the way.
    Image* view = MakeImage("List", canvas, {0, 400}, {400, 300});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("Content", view->gameObject());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    scroll->content = content;
    scroll->horizontal = false;
    // With inertia on, the content could glide on after the release and miss the exact distance
    // checked below.
    scroll->inertia = false;
    Vec2 centre = view->rectTransform().CanvasCenter();
    // Goes 200 up from the centre in 4 steps, with a frame after each. The content hides 1000 -
    // 300 = 700 units, so 200 stays inside the range and no edge holds it back.
    UiAutomation::Drag(*view->gameObject(), {centre.x, centre.y - 200}, 4,
                       [&] { engine.StepFrames(1); });
    EXPECT_NEAR(content->anchoredPosition().y, 200, 0.01f);

    Image* box = MakeImage("Name", canvas, {0, -400}, {400, 80});
    auto* field = box->gameObject()->AddComponent<InputField>();
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // The last argument ends the edit after typing, which is what fires onEndEdit.
    EXPECT_TRUE(UiAutomation::Type(*box->gameObject(), "Ivy", true));
    EXPECT_EQ(field->text(), "Ivy");
    EXPECT_EQ(ended, "Ivy");
    // The button has no input field, so typing is refused and reported as false.
    EXPECT_FALSE(UiAutomation::Type(*close, "x"));
}

TEST_F(UiAutomationTest, FindByNameFollowsRenamesMovesAndDestroys) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* first = RectTransform::Create("Row", canvas->gameObject());
    RectTransform* second = RectTransform::Create("Row", canvas->gameObject());
    // Neither visible (no graphic): the first in walk order.
    EXPECT_EQ(UiAutomation::FindByName(engine, "Row"), first->gameObject());
    // Only the sibling order changes, and the very next lookup has to follow it.
    second->gameObject()->SetAsFirstSibling();
    EXPECT_EQ(UiAutomation::FindByName(engine, "Row"), second->gameObject());

    // Renamed after it was made: found by the new name only.
    second->gameObject()->SetName("Header");
    EXPECT_EQ(UiAutomation::FindByName(engine, "Header"), second->gameObject());
    EXPECT_EQ(UiAutomation::FindByName(engine, "Row"), first->gameObject());

    // The kept objects come after the active scene, whenever they were made.
    GameObject* kept = GameObject::Create("Row");
    // Made before `later` but searched after it, so creation order cannot explain the results
    // below.
    DontDestroyOnLoad(kept);
    GameObject* later = GameObject::Create("Row");
    EXPECT_EQ(UiAutomation::FindByName(engine, "Row"), first->gameObject());
    // No frame is stepped before the lookup: the object must stop being found as soon as Destroy
    // returns.
    Destroy(first->gameObject());
    EXPECT_EQ(UiAutomation::FindByName(engine, "Row"), later);
    Destroy(later);
    engine.StepFrames(1);
    EXPECT_EQ(UiAutomation::FindByName(engine, "Row"), kept);

    // A new scene: the old one's objects are gone, the kept one stays.
    engine.scenes().LoadScene(0);
    // The lookups come after a frame has run with the load requested. Header lived under the old
    // scene's canvas and goes with it.
    engine.StepFrames(1);
    EXPECT_EQ(UiAutomation::FindByName(engine, "Header"), nullptr);
    EXPECT_EQ(UiAutomation::FindByName(engine, "Row"), kept);
}
