// The dress-up screen's grid, tabs and taps, through the screen's objects.
#include <algorithm>
#include <set>

#include "dolls/DressUpFixture.h"

namespace {

class DressUpGridTest : public DressUpFixture {};

// Slot 14 is the dress. Its item 0 means no dress and gets no cell, so the grid shows one cell
// fewer than the catalogue has icons. Asking for -1 on this slot does not leave it empty but falls
// back to 0.
TEST_F(DressUpGridTest, TheDressTabStartsAtItemOneAndCannotBeEmptied) {
    Open();
    ASSERT_EQ(tabs->lastDecoreIndex, 14);  // the screen opens on the dress tab
    std::vector<ItemButton*> cells = Visible();
    ASSERT_FALSE(cells.empty());
    for (ItemButton* cell : cells) {
        EXPECT_FALSE(cell->isNoneItem) << "the none cell is hidden on the dress tab";
        EXPECT_NE(cell->decoreItemIndex, 0) << "dress item 0 (no dress) has no cell";
    }
    int dresses = static_cast<int>(Catalogue().listDecoreIcons[14].sprites.size());
    EXPECT_EQ(static_cast<int>(cells.size()), dresses - 1);
    skin->ChangeDecoreItem(14, -1);
    EXPECT_EQ(Worn(14), 0);
}

TEST_F(DressUpGridTest, GridCellsAreSquareAndClampedBetween135And230) {
    struct Case {
        float width, side;
    };
    // 1080 runs into the upper limit and 400 into the lower one; 700 gives 216, which lies between
    // them and shows the unclamped result.
    for (Case c : {Case{1080.0f, 230.0f}, Case{700.0f, 216.0f}, Case{400.0f, 135.0f}})
        EXPECT_FLOAT_EQ(DollDecorePage::CellSide(c.width), c.side) << c.width;
}

TEST_F(DressUpGridTest, TappingTheWornSkirtTakesItOffButTheLipstickStays) {
    // Set before Open(), because the screen is built with the tab locks that match the trophies at
    // that moment.
    UserData::currentTrophy(30);  // the combined tab is open
    Open();
    Tab(16);
    // An open item the doll is not wearing yet (the default look has a skirt on).
    int skirt = FindItem(16, false, 1);
    while (skirt >= 0 && Worn(16) == skirt) skirt = FindItem(16, false, skirt + 1);
    ItemButton* cell = Cell(16, skirt);
    TapCell(cell);
    EXPECT_EQ(Worn(16), skirt);
    EXPECT_TRUE(Shown(cell->objSelectedChecked));
    TapCell(cell);
    EXPECT_EQ(Worn(16), -1);
    EXPECT_FALSE(Shown(cell->objSelectedChecked));
    // The none cell of the combined tab is marked once hats, bracelets and skirts are off.
    EXPECT_TRUE(Worn(8) == -1 && Worn(10) == -1);
    // Entry 0 of the page's buttons is the none cell.
    EXPECT_TRUE(Shown(Page().itemButtons[0]->objSelectedChecked));

    Tab(7);
    int lip = FindItem(7, false, 1);
    TapCell(Cell(7, lip));
    // The second tap on the same lipstick is ignored, unlike the skirt's above: slot 7 may not be
    // left empty.
    TapCell(Cell(7, lip));
    EXPECT_EQ(Worn(7), lip);
}

TEST_F(DressUpGridTest, TabLocksFollowTheTrophies) {
    struct Case {
        int trophies;
        bool necklace, cushion, earring, combined;
    };
    // Each row after the first opens one more tab: the necklace at 1 trophy, the cushion at 7, the
    // earring at 9 and the combined tab at 22.
    for (Case c : {Case{0, true, true, true, true}, Case{1, false, true, true, true},
                   Case{7, false, false, true, true}, Case{9, false, false, false, true},
                   Case{22, false, false, false, false}}) {
        UserData::currentTrophy(c.trophies);
        // Every case needs a new screen, built after the trophies are stored. The old canvas is
        // destroyed at the end of the loop, so the fixture's skin and tabs pointers are valid only
        // until then.
        Open();
        for (auto [slot, locked] : {std::pair{9, c.necklace}, std::pair{6, c.cushion},
                                    std::pair{11, c.earring}, std::pair{16, c.combined}}) {
            EXPECT_EQ(LockMark(slot), locked) << c.trophies << " trophies, tab " << slot;
            EXPECT_EQ(Interactable(slot), !locked) << c.trophies << " trophies, tab " << slot;
        }
        if (c.combined) {
            // The press goes to a button that is not interactable, so the screen must stay on tab
            // 14.
            Tab(16);
            EXPECT_EQ(tabs->lastDecoreIndex, 14) << "a locked tab cannot be picked";
        }
        engine.DestroyImmediate(canvas->gameObject());
    }
}

// The item order a tab shows, as (slot, item) pairs.
std::vector<std::pair<int, int>> Order(const std::vector<ItemButton*>& cells) {
    // The slot is kept beside the item number because the combined tab mixes slots, where item 3
    // of one is not item 3 of another.
    std::vector<std::pair<int, int>> out;
    for (ItemButton* c : cells) out.emplace_back(c->decoreId, c->decoreItemIndex);
    return out;
}

TEST_F(DressUpGridTest, FromTwoTrophiesEachTabIsShuffledOncePerVisit) {
    for (int trophies : {0, 1, 2}) {
        UserData::currentTrophy(trophies);
        Open();
        Tab(7);
        auto first = Order(Visible());
        // Built from slot 7 alone, starting at item 0: the lipstick tab shows no none cell and
        // leaves no item out.
        std::vector<std::pair<int, int>> catalogueOrder;
        for (int i = 0; i < static_cast<int>(Catalogue().listDecoreIcons[7].sprites.size()); ++i)
            catalogueOrder.emplace_back(7, i);
        if (trophies < 2) {
            EXPECT_EQ(first, catalogueOrder) << trophies << " trophies keep the catalogue order";
        } else {
            EXPECT_NE(first, catalogueOrder) << "18 lipsticks in catalogue order after a shuffle";
            // Leaving the tab and coming back fills the grid again, which would expose a second
            // shuffle.
            Tab(2);
            Tab(7);
            EXPECT_EQ(Order(Visible()), first) << "the order is kept while the screen lives";
        }
        engine.DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(DressUpGridTest, AtMostTwentyLockedIconsAreKept) {
    UserData::currentTrophy(30);
    Open();
    int locked = 0;
    // Slots 8 and 10 are left out because their items appear on tab 16, together with the skirts.
    for (int slot : {0, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16}) {
        Tab(slot);
        for (ItemButton* cell : Visible()) locked += cell->isAvailable ? 0 : 1;
    }
    // More than 20 locked cells must have been shown, or the size check below would not prove that
    // the list is capped.
    ASSERT_GT(locked, 20);
    EXPECT_EQ(skin->listLockedSprites.size(), 20u);
    EXPECT_FALSE(skin->GetRandomLockedIcon().empty());
}

TEST_F(DressUpGridTest, TwoTryOnsKeepThePreviewOffUntilBothAreTakenOff) {
    UserData::currentTrophy(30);
    Open();
    Tab(16);
    // Hats are slot 10 and bracelets slot 8; both show on tab 16. FindItem gives -1 when a slot
    // has no locked item, which the two ASSERT lines rule out.
    int hat = FindItem(10, true), bracelet = FindItem(8, true);
    ASSERT_GE(hat, 0);
    ASSERT_GE(bracelet, 0);
    TapCell(Cell(10, hat));
    EXPECT_TRUE(skin->popupUnlockItem->IsShown());
    // Closing the offer by hand refuses the video but leaves the item on the doll as a try-on.
    skin->popupUnlockItem->ClosePopupItem();
    TapCell(Cell(8, bracelet));
    skin->popupUnlockItem->ClosePopupItem();
    EXPECT_EQ(Worn(10), hat) << "a locked item is worn as a try-on";
    EXPECT_EQ(skin->listTryAdItems.size(), 2u);
    EXPECT_FALSE(skin->buttonPreview->interactable());

    // Putting on an open item of the same slot ends that slot's try-on. The preview button returns
    // only when the list of try-ons is empty, so one replacement of two is not enough.
    TapCell(Cell(10, FindItem(10, false)));
    EXPECT_FALSE(skin->buttonPreview->interactable()) << "the bracelet is still a try-on";
    TapCell(Cell(8, FindItem(8, false)));
    EXPECT_TRUE(skin->buttonPreview->interactable());

    // A tab change takes every try-on off: face slots go back to the model's
    // look, the dress to 0, the rest to -1.
    Tab(0);
    // From here on the offers are left open, so the tab change has to close them as well as take
    // the items off. Slot 0 is tried on first and then left for tab 16, where the hat follows.
    TapCell(Cell(0, FindItem(0, true)));
    Tab(16);
    TapCell(Cell(10, hat));
    Tab(2);
    engine.Advance(0.5f);  // the offer's close animation
    EXPECT_EQ(Worn(0), skin->selectedDefaultModel[0]);
    EXPECT_EQ(Worn(10), -1);
    EXPECT_TRUE(skin->listTryAdItems.empty());
    EXPECT_TRUE(skin->buttonPreview->interactable());
    EXPECT_FALSE(skin->popupUnlockItem->IsShown());
}

TEST_F(DressUpGridTest, TheNewMarkGoesOnTap) {
    Open();
    int item = FindItem(7, true);
    // A stored 2 means unlocked but not looked at yet. It outweighs the catalogue's lock flag, so
    // the item is usable, and the tap lowers it to 1. It has to be stored before the tab is
    // opened, when the cells read it.
    engine::PlayerPrefs::SetInt(UnlockKey(7, item), 2);
    Tab(7);
    ItemButton* cell = Cell(7, item);
    EXPECT_TRUE(Shown(cell->objNewTag));
    EXPECT_TRUE(cell->isAvailable);
    TapCell(cell);
    EXPECT_FALSE(Shown(cell->objNewTag));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UnlockKey(7, item)), 1);
}

}  // namespace
