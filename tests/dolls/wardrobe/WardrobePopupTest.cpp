/*
 * The wardrobe popup is built on the fixture's canvas and tested for its video rewards, its normal
 * and Halloween modes, and the order and visibility of its cells. No video is played: OnAdRewarded
 * is called on a cell, which updates the count, coins and unlock state in UserData and then its
 * own buttons. The popup reads the same stored state when opened, so a doll unlocked in one mode
 * shows its new place after the next Open.
 */
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "dolls/premium/PremiumDollCatalogue.h"
#include "dolls/premium/ScreenFixture.h"
#include "dolls/wardrobe/WardrobeDollCell.h"
#include "dolls/wardrobe/WardrobePopup.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

class WardrobePopupTest : public ScreenFixture {
protected:
    WardrobePopupTest() {
        root = WardrobePopup::Build(canvas->gameObject());
        popup = root->GetComponent<WardrobePopup>();
    }
    // The mode is set while the popup is inactive, so it is already in place when activation fills
    // the popup. Switching off first also makes repeated calls real openings.
    void Open(bool halloween) {
        root->SetActive(false);
        popup->SetHalloween(halloween);
        root->SetActive(true);
    }
    // The first cell whose doll matches.
    WardrobeDollCell* Cell(bool halloween, bool inWardrobe) {
        // Goes through the authored order and gives null when no doll fits, so callers assert the
        // result before using it.
        for (auto& cell : popup->listWardrobeCells) {
            const PremiumDollScriptable* d = cell->premiumCharacterData;
            if (d->isHalloween == halloween && d->canGotInWardrobe == inWardrobe) return cell.get();
        }
        return nullptr;
    }
    // Reads only the object's own flag, not that of its parents, so it works on cells of a closed
    // popup. Null counts as not shown.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

    engine::GameObject* root = nullptr;
    WardrobePopup* popup = nullptr;
};

TEST_F(WardrobePopupTest, ANormalDollPays100ForTheFirstVideoAndUnlocksOnTheSecond) {
    Open(false);
    WardrobeDollCell* cell = Cell(false, true);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->adButtonText->text, "AD (0/2)");
    EXPECT_EQ(cell->adText->text, "Watch videos to unlock all (0/2)");

    cell->OnAdRewarded();
    EXPECT_EQ(UserData::coin(), 100);
    EXPECT_EQ(cell->adButtonText->text, "AD (1/2)");
    EXPECT_TRUE(Shown(cell->adButton.get()));
    EXPECT_FALSE(Shown(cell->tryButton.get()));

    cell->OnAdRewarded();
    EXPECT_EQ(UserData::coin(), 100);  // the unlocking video pays no coins
    EXPECT_TRUE(cell->IsUnlocked());
    EXPECT_TRUE(UserData::IsPremiumUnlocked(cell->premiumCharacterData->characterId));
    // At the threshold the video button goes and Try shows.
    EXPECT_FALSE(Shown(cell->adButton.get()));
    EXPECT_FALSE(Shown(cell->adText.get()));
    EXPECT_TRUE(Shown(cell->tryButton.get()));

    // A late reward for an unlocked doll changes nothing.
    cell->OnAdRewarded();
    EXPECT_EQ(UserData::GetAdCountWardrobeCell(cell->premiumCharacterData->characterId), 2);
    EXPECT_EQ(UserData::coin(), 100);
}

TEST_F(WardrobePopupTest, AHalloweenDollNeedsThreeVideosAndIsHiddenInTheNormalModeWhileLocked) {
    // The cells exist as soon as the popup is built, so they can be picked before the first Open.
    // This one is a Halloween doll that the normal wardrobe does not offer.
    WardrobeDollCell* hidden = Cell(true, false);
    WardrobeDollCell* offered = Cell(true, true);
    WardrobeDollCell* normal = Cell(false, true);
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(offered, nullptr);
    Open(false);
    EXPECT_FALSE(Shown(hidden));
    EXPECT_TRUE(Shown(offered));  // canGotInWardrobe
    EXPECT_EQ(popup->txtTitle->text, "WARDROBE");

    Open(true);
    EXPECT_EQ(popup->txtTitle->text, "HALLOWEEN");
    EXPECT_TRUE(Shown(hidden));
    EXPECT_FALSE(Shown(normal));
    hidden->OnAdRewarded();
    hidden->OnAdRewarded();
    EXPECT_EQ(hidden->adButtonText->text, "AD (2/3)");
    EXPECT_FALSE(hidden->IsUnlocked());
    // Each of the first two videos pays 100, giving 200. The third reaches the threshold of three
    // and unlocks the doll, so the sum stays at 200.
    EXPECT_EQ(UserData::coin(), 200);
    hidden->OnAdRewarded();
    EXPECT_TRUE(hidden->IsUnlocked());
    EXPECT_EQ(UserData::coin(), 200);

    // Unlocked, it shows in the normal wardrobe too, at the top.
    Open(false);
    EXPECT_TRUE(Shown(hidden));
    EXPECT_EQ(popup->CellsInOrder().front(), hidden);
}

TEST_F(WardrobePopupTest, AnUnlockedKeyAloneUnlocksAndUnlockedCellsLeadInAuthoredOrder) {
    auto cells = popup->listWardrobeCells;
    ASSERT_GE(cells.size(), 4u);
    const PremiumDollScriptable* last = cells.back()->premiumCharacterData;
    const PremiumDollScriptable* third = cells[2]->premiumCharacterData;
    // Only the unlock key is written and the video count is left alone, so the key must be enough
    // by itself.
    UserData::SetPremiumUnlocked(last->characterId);
    UserData::SetPremiumUnlocked(third->characterId);
    Open(false);
    std::vector<WardrobeDollCell*> order = popup->CellsInOrder();
    // The last doll was unlocked first, yet the third one leads: unlocked cells keep their
    // authored order, whatever the order of unlocking.
    EXPECT_EQ(order[0], cells[2].get());
    EXPECT_EQ(order[1], cells.back().get());
    EXPECT_TRUE(cells.back()->IsUnlocked());
    EXPECT_FALSE(popup->IsUnlockAll());
    popup->RefreshWardrobeWithCategory();
    int shown = 0;
    for (auto& c : cells) shown += Shown(c.get()) ? 1 : 0;
    // Two dolls are unlocked, and two cells remain shown after the refresh by category.
    EXPECT_EQ(shown, 2);
}

TEST_F(WardrobePopupTest, OpeningClearsTheNewDollNotice) {
    UserData::isGotNewSkin(true);
    int refreshed = 0;
    // The callback refers to a local counter. The fixture clears the hooks in its destructor, so
    // it is gone before the next test.
    UserData::hooks().refreshWardrobeDot.Connect(popup, [&] { ++refreshed; });
    Open(false);
    EXPECT_FALSE(UserData::isGotNewSkin());
    EXPECT_GE(refreshed, 1);
}

}  // namespace
