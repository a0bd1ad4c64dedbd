// The placed objects: the scale handle's arithmetic, rotation, flipping,
// the panel's grace after placing, touch areas, and what counts as a change.
#include <cmath>

#include "DecorFixture.h"
#include "ui/EventSystem.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/UiAutomation.h"

namespace {

class DecoreObjectTest : public DecorTest {
protected:
    // The view is opened afresh and one item of category 1 is placed, so Last() can only be that
    // sticker. The reference holds until the view is opened again or the object is deleted.
    DecoreObject& PlaceSticker() {
        OpenView();
        view->OnImageItemTapped(1, 0);
        engine.StepFrames(1);
        return *Last();
    }
    // A press and a release at a canvas point in one frame.
    void TapAt(engine::Vec2 point) {
        engine::UiAutomation::TapAt(point);
        engine.StepFrames(1);
    }
};

// The expected sizes lie on one line: the least scale plus the distance from the minimum point
// divided by 1000. At 650 px that is 0.35 + 0.65 = 1.0, at 750 px 1.1, at the point itself 0.35,
// and 100 px beyond it 0.45, since distance has no sign.
TEST_F(DecoreObjectTest, ScaleHandleContinuesFromTheSizeAndBottomsOutAtTheMinimumPoint) {
    DecoreObject& o = PlaceSticker();
    engine::Vec2 c = o.ScreenPosition();
    o.OnBeginScale({c.x + 300.0f, c.y});
    o.OnScale({c.x + 300.0f, c.y});
    EXPECT_NEAR(o.transform().localScale().x, 1.0f, 1e-4f)
        << "no jump when the pointer has not moved";
    o.OnScale({c.x + 400.0f, c.y});
    EXPECT_NEAR(o.transform().localScale().x, 1.1f, 1e-4f);
    // The minimum point lies 650 px from the handle towards (and past) the centre.
    EXPECT_NEAR(o.minScalePosition.x, c.x - 350.0f, 1e-2f);
    o.OnScale({o.minScalePosition.x, o.minScalePosition.y});
    EXPECT_NEAR(o.transform().localScale().x, DecoreObject::MIN_ZOOM_SCALE, 1e-4f);
    o.OnScale({o.minScalePosition.x - 100.0f, o.minScalePosition.y});
    EXPECT_NEAR(o.transform().localScale().x, 0.45f, 1e-4f) << "grows again past the minimum point";
    // This pointer is 2350 px from the minimum point, which would give 2.7. Such a size is dropped
    // and not cut to 1.5, so the last accepted 0.45 remains.
    o.OnScale({c.x + 2000.0f, c.y});
    EXPECT_NEAR(o.transform().localScale().x, 0.45f, 1e-4f)
        << "1.5 and beyond leaves the scale as it was";
    o.OnScaleEnd();
    EXPECT_FALSE(o.isScale);
}

// A flip is held as the sign of the x scale. Scaling must change the size alone: 1.1 written
// straight to both axes would turn the object back.
TEST_F(DecoreObjectTest, FlipIsKeptWhileScalingAndThePanelIsNeverMirrored) {
    DecoreObject& o = PlaceSticker();
    o.OnFlip();
    EXPECT_FLOAT_EQ(o.transform().localScale().x, -1.0f);
    engine::Vec2 c = o.ScreenPosition();
    o.OnBeginScale({c.x + 300.0f, c.y});
    o.OnScale({c.x + 400.0f, c.y});
    EXPECT_NEAR(o.transform().localScale().x, -1.1f, 1e-4f);
    EXPECT_NEAR(o.transform().localScale().y, 1.1f, 1e-4f);
    // The panel is compared after a frame has run. Object and panel scale are multiplied, so a
    // positive product means that the panel's own x scale is negative too and its text reads the
    // right way round.
    engine.StepFrames(1);
    EXPECT_GT(o.settingUI->transform().localScale().x * o.transform().localScale().x, 0.0f)
        << "the panel undoes the flip";
}

// The rotation is the pointer's angle less 130 degrees, the direction in which the handle rests:
// 220 gives 90 and 40 gives -90. The cases run on one object without a reset, so a rotation added
// to the previous one would fail.
TEST_F(DecoreObjectTest, RotationFollowsThePointerAbsolutely) {
    DecoreObject& o = PlaceSticker();
    engine::Vec2 c = o.ScreenPosition();
    struct Case {
        float pointerAngle;  // degrees, counter-clockwise from the right (y up)
        float rotation;
    };
    for (Case k : {Case{130.0f, 0.0f}, Case{220.0f, 90.0f}, Case{40.0f, -90.0f}}) {
        float a = k.pointerAngle * 3.14159265f / 180.0f;
        // Screen y grows downwards, so the sine is subtracted to keep the angles
        // counter-clockwise.
        o.OnRotate({c.x + 200.0f * std::cos(a), c.y - 200.0f * std::sin(a)});
        // The remainder folds the difference into -180 to 180, so a reading of 270 degrees matches
        // the expected -90.
        float got = std::remainder(o.transform().localEulerAngles().z - k.rotation, 360.0f);
        EXPECT_NEAR(got, 0.0f, 0.05f) << "pointer at " << k.pointerAngle;
    }
}

TEST_F(DecoreObjectTest, PanelSurvivesThePlacingTapButNotALaterTapElsewhere) {
    DecoreObject& o = PlaceSticker();
    ASSERT_TRUE(o.IsControlPanelShown());
    TapAt({60.0f, 1000.0f});  // the release of the tap that placed it
    EXPECT_TRUE(o.IsControlPanelShown());
    // Lets the grace after placing run out, so that the same tap now closes the panel.
    engine.Advance(0.3f);
    TapAt({60.0f, 1000.0f});
    EXPECT_FALSE(o.IsControlPanelShown());
    // ScreenPosition() is in screen units while TapAt() takes canvas units, so the point has to be
    // converted.
    engine::Vec2 canvas = engine::UiScreen::Get().ScreenToCanvas(o.ScreenPosition());
    TapAt(canvas);
    EXPECT_TRUE(o.IsControlPanelShown()) << "a tap on the object opens its panel again";
}

TEST_F(DecoreObjectTest, TapOnTheObjectBringsItToTheFront) {
    OpenView();
    view->OnImageItemTapped(1, 0);
    view->OnImageItemTapped(3, 0);
    engine.StepFrames(1);
    // The first entry is the rearmost object, here the sticker that was placed before the
    // furniture.
    DecoreObject* sticker = Placed().front();
    sticker->OnTapped();
    EXPECT_EQ(Placed().back(), sticker);
    sticker->OnLayerDown();
    EXPECT_EQ(Placed().front(), sticker);
}

TEST_F(DecoreObjectTest, ADollIsTappedOnlyThroughItsTouchArea) {
    OpenView();
    DecoreObject* doll = view->OnCharacterTapped(manager->userData().listCharacters.front());
    ASSERT_NE(doll, nullptr);
    engine.Advance(0.3f);
    // Placing opens the panel, so it is closed first; otherwise the last check would pass without
    // the tap having done anything.
    doll->OnDeselect();
    engine::Vec2 c = engine::UiScreen::Get().ScreenToCanvas(doll->ScreenPosition());
    // The doll picture is 540 wide around x, 100 below the object's centre;
    // its touch area is narrower.
    TapAt({c.x + 250.0f, c.y + 100.0f});
    // The point is 250 from the middle and the picture reaches 270, so the tap lands on the
    // picture and only the narrower touch area can turn it down.
    EXPECT_FALSE(doll->IsControlPanelShown()) << "the picture outside the touch area";
    TapAt({c.x, c.y + 100.0f});
    EXPECT_TRUE(doll->IsControlPanelShown());
}

TEST_F(DecoreObjectTest, PositionsAreStoredTruncatedTowardsZero) {
    DecoreObject& o = PlaceSticker();
    auto& rt = engine::RectTransform::Of(*o.gameObject());
    // Rounding would store 12.9 as 13 and flooring would store -12.9 as -13; both must lose just
    // the fraction. Since y is set to -x, each case tests both signs.
    for (auto [x, stored] :
         {std::pair{12.9f, 12}, std::pair{-12.9f, -12}, std::pair{0.5f, 0}, std::pair{-0.5f, 0}}) {
        rt.SetAnchoredPosition({x, -x});
        ImageDecoreItemData d = o.ToData();
        EXPECT_EQ(d.posX, stored) << x;
        EXPECT_EQ(d.posY, -stored) << x;
    }
}

TEST_F(DecoreObjectTest, EveryEditMarksThePhotoChanged) {
    OpenView();
    view->OnImageItemTapped(2, 0);
    engine.StepFrames(1);
    DecoreObject* bubble = Last();
    struct Edit {
        const char* name;
        std::function<void()> run;
    };
    engine::Vec2 c = bubble->ScreenPosition();
    // A bubble is used because the text edit needs its input field. Delete has to stay last, as
    // the other edits need the object.
    std::vector<Edit> edits{
        {"drag",
         [&] {
             bubble->OnStartDragging(c);
             bubble->OnDragged({c.x + 50.0f, c.y});
         }},
        {"scale",
         [&] {
             bubble->OnBeginScale({c.x + 300.0f, c.y});
             bubble->OnScale({c.x + 320.0f, c.y});
             bubble->OnScaleEnd();
         }},
        {"rotate",
         [&] {
             bubble->OnRotate({c.x, c.y - 200.0f});
         }},
        {"flip", [&] { bubble->OnFlip(); }},
        {"layer", [&] { bubble->OnLayerDown(); }},
        {"text", [&] { bubble->inputText->SetText("Hi there"); }},
        {"delete", [&] { bubble->OnDeleteTapped(); }},
    };
    for (const Edit& e : edits) {
        // Cleared before each edit, so that an edit cannot pass on the flag left by the one
        // before.
        view->hasChangeData = false;
        e.run();
        EXPECT_TRUE(view->hasChangeData) << e.name;
    }
    // Read before the next frame is stepped; the emptied list is checked after it.
    EXPECT_EQ(bubble->messageText, "Hi there");
    engine.StepFrames(1);
    EXPECT_TRUE(Placed().empty());
}

// Sizes are held between 0.01 and 10, and zero, NaN and infinity become 1. Only x keeps its sign,
// since that is the flip: -2 stays -2 in x, while -1e30 in y comes back as 10.
TEST_F(DecoreObjectTest, StoredScalesAndRotationsAreMadeSafe) {
    struct Case {
        float x, y;
        engine::Vec3 expected;
    };
    for (Case k : {Case{1.5f, 1.5f, {1.5f, 1.5f, 1}}, Case{-2.0f, 2.0f, {-2.0f, 2.0f, 1}},
                   Case{1e30f, -1e30f, {10.0f, 10.0f, 1}}, Case{NAN, INFINITY, {1.0f, 1.0f, 1}},
                   Case{0.0f, 1e-9f, {1.0f, 0.01f, 1}}}) {
        engine::Vec3 s = DecoreObject::SafeScale(k.x, k.y);
        EXPECT_FLOAT_EQ(s.x, k.expected.x) << k.x;
        EXPECT_FLOAT_EQ(s.y, k.expected.y) << k.y;
    }
    EXPECT_NEAR(DecoreObject::AngleOf(DecoreObject::RotationOf(75.0f)), 75.0f, 1e-3f);
    // Neither a NaN nor an all-zero quaternion describes a rotation, so both read as angle 0.
    EXPECT_FLOAT_EQ(DecoreObject::AngleOf({NAN, 0, 0, 1}), 0.0f);
    EXPECT_FLOAT_EQ(DecoreObject::AngleOf({0, 0, 0, 0}), 0.0f);
}

}  // namespace
