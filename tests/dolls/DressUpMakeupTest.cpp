// Makeup tabs: the paint cards, the tool, the tutorial's release rule and the
// colour panel.
#include "dolls/DressUpFixture.h"
#include "dolls/makeup/ColorPickerHair.h"
#include "dolls/makeup/ColorPickerPanel.h"
#include "dolls/makeup/MakeupTool.h"
#include "dolls/makeup/PaintCard.h"
#include "resources/PixelSurface.h"
#include "ui/Slider.h"
#include "ui/UiScreen.h"

namespace {

class DressUpMakeupTest : public DressUpFixture {
protected:
    // The flag is static and would otherwise stay on for later tests in the same process.
    ~DressUpMakeupTest() override { MakeupTool::tutorialRunning() = false; }
    // The middle of a card, in canvas points.
    engine::Vec2 Middle(PaintCard& card) {
        auto& rt = engine::RectTransform::Of(*card.gameObject());
        // Brings the rectangles up the parent chain up to date first, so the centre is not read
        // from an old layout.
        rt.SyncChain();
        return rt.CanvasCenter();
    }
};

TEST_F(DressUpMakeupTest, ACardIsFullRightAfterAFillAndWipesUnderThePointer) {
    Open();
    Tab(7);
    // Each of these makeup tabs paints its own card: tab 7 uses card 0, tab 4 card 1 and tab 3
    // card 2.
    PaintCard* card = skin->GetScratch(0);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->gameObject()->activeInHierarchy()) << "the lip tab shows the lipstick's card";
    EXPECT_FALSE(skin->GetScratch(1)->gameObject()->activeSelf());
    TapCell(Cell(7, FindItem(7, false, 1)));
    // Progress is the share of paint left on the card: 1 when full, 0 when empty. TapCell has
    // already let a second pass, so the fill is complete.
    EXPECT_EQ(card->Progress(), 1.0f);
    EXPECT_TRUE(skin->makeupToolHolder->activeSelf()) << "a makeup item shows the tool";

    // Drag the tool across the card, as a finger would.
    engine::Vec2 middle = Middle(*card);
    // The callback runs a frame during the drag, so the tool can follow the pointer and wipe along
    // the way.
    engine::UiAutomation::Drag(*skin->makeupTool->gameObject(), middle, 8,
                               [this] { engine.StepFrames(1); });
    float after = card->Progress();
    EXPECT_LT(after, 1.0f);
    EXPECT_GT(after, 0.0f);
    const engine::PixelSurface* surface = card->surface();
    engine::Vec2 px = card->PixelOfCanvasPoint(middle);
    // Four bytes per pixel, row by row, with alpha last. On a surface 100 wide, pixel (10, 2)
    // starts at (2 * 100 + 10) * 4 = 840 and its alpha is byte 843.
    std::size_t at =
        (static_cast<std::size_t>(px.y) * surface->width() + static_cast<std::size_t>(px.x)) * 4;
    EXPECT_EQ(surface->pixels()[at + 3], 0) << "the card is wiped where the pointer went";
    engine.Advance(1.0f);
    EXPECT_FALSE(skin->makeupTool->isSelected);
}

TEST_F(DressUpMakeupTest, LeavingEyebrowOrMascaraUnpaintedClearsTheirCardNotTheLips) {
    Open();
    struct Case {
        int tab, card;
        bool paint, clearedOnLeave;
    };
    // Tabs 3 and 4 lose an untouched card when left, but a single dab is enough to keep it, as the
    // third row shows. The lips keep their card even when untouched. All rows share one screen, so
    // each starts by filling its card again.
    for (Case c : {Case{3, 2, false, true}, Case{4, 1, false, true}, Case{4, 1, true, false},
                   Case{7, 0, false, false}}) {
        Tab(c.tab);
        TapCell(Cell(c.tab, FindItem(c.tab, false, 1)));
        PaintCard* card = skin->GetScratch(c.card);
        ASSERT_EQ(card->Progress(), 1.0f);
        if (c.paint) card->WipeAtCanvasPoint(Middle(*card));
        Tab(14);
        if (c.clearedOnLeave) {
            EXPECT_EQ(card->Progress(), 0.0f) << "tab " << c.tab;
        } else {
            EXPECT_GT(card->Progress(), 0.0f) << "tab " << c.tab;
        }
    }
}

TEST_F(DressUpMakeupTest, TutorialReleaseBelowHalfMovesOnAboveHalfShowsTheHintAgain) {
    Open();
    MakeupTool::tutorialRunning() = true;
    int advanced = 0;
    // Captures a local variable by reference, so the static hook is emptied before the test ends.
    MakeupTool::onTutorialNext() = [&advanced] { ++advanced; };
    Tab(7);
    TapCell(Cell(7, FindItem(7, false, 1)));
    PaintCard* card = skin->GetScratch(0);
    MakeupTool* tool = skin->makeupTool.get();

    // No frame is stepped between press and release, and the card still counts as full. Such a
    // release must not move the tutorial on.
    tool->OnMouseTapBegin(Middle(*card));
    tool->OnMouseTapEnd();
    EXPECT_EQ(advanced, 0) << "at progress 1 the hint comes back instead";
    EXPECT_TRUE(skin->makeupToolHolder->activeSelf());

    // Wipe the whole card: well below 0.5.
    engine::Vec2 size = engine::RectTransform::Of(*card->gameObject()).size();
    // Strokes across the full width, 8 rows apart. WipeStroke takes surface pixels, whereas
    // WipeAtCanvasPoint takes canvas points.
    for (float y = 0; y <= card->surface()->height(); y += 8)
        card->WipeStroke({0.0f, y}, {static_cast<float>(card->surface()->width()), y});
    // The release rule below depends on being under half, so the wipe has to be proven first.
    ASSERT_LT(card->Progress(), 0.5f);
    (void)size;
    tool->OnMouseTapBegin(Middle(*card));
    tool->OnMouseTapEnd();
    EXPECT_EQ(advanced, 1);
    EXPECT_FALSE(skin->makeupToolHolder->activeSelf()) << "the tool goes once the step is done";
    MakeupTool::onTutorialNext() = nullptr;
}

TEST_F(DressUpMakeupTest, SlidersShowTheirComponentAsAWholeNumber) {
    Open();
    skin->objPopupHairColor->SetActive(true);
    engine.StepFrames(2);
    auto* panel = skin->objPopupHairColor->GetComponent<ColorPickerPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isHairColor);
    panel->sliderR->SetValue(1.0f);
    panel->sliderG->SetValue(0.5f);
    panel->sliderB->SetValue(0.0f);
    EXPECT_EQ(panel->textValueR->text, "255");
    // 0.5 * 255 is 127.5 and the label cuts the fraction off, giving 127 and not 128. The colour
    // itself keeps the exact 0.5.
    EXPECT_EQ(panel->textValueG->text, "127");
    EXPECT_EQ(panel->textValueB->text, "0");
    EXPECT_EQ(panel->backHair->color.g, 0.5f) << "the preview follows";

    // Confirming tints the doll's hair for this visit; the saved look has no colour.
    skin->hasChangeData = false;
    panel->OnYesTapped();
    EXPECT_TRUE(skin->hasChangeData);
    // Object 2 of the doll's layers is the hair.
    EXPECT_EQ(skin->characterImage->listDecoreObjects[2]->color.r, 1.0f);
    EXPECT_EQ(skin->characterImage->listDecoreObjects[2]->color.g, 0.5f);
    // The panel reopens with the hair's colour.
    skin->objPopupHairColor->SetActive(false);
    // Switching the popup off and on makes the panel read the hair's colour again.
    skin->objPopupHairColor->SetActive(true);
    EXPECT_EQ(panel->textValueG->text, "127");
}

TEST_F(DressUpMakeupTest, AHairSwatchTintsTheHairAndAnIndexOutsideDoesNothing) {
    Open();
    auto* swatches = skin->objPopupHairSwatches->GetComponent<ColorPickerHair>();
    ASSERT_NE(swatches, nullptr);
    skin->hasChangeData = false;
    // The list's size is the first index past its end, and -1 lies just before its start. Both
    // must leave the change flag as it was cleared above.
    swatches->OnColorTapped(static_cast<int>(swatches->listHairColors.size()));
    swatches->OnColorTapped(-1);
    EXPECT_FALSE(skin->hasChangeData);
    swatches->OnColorTapped(1);
    EXPECT_TRUE(skin->hasChangeData);
    EXPECT_EQ(skin->characterImage->listDecoreObjects[2]->color.r, swatches->listHairColors[1].r);
}

}  // namespace
