// Saving the look, the random look and bad records.
#include "core/UserData.h"
#include "dolls/DressUpFixture.h"
#include "resources/Resources.h"

namespace {

class DressUpSaveTest : public DressUpFixture {};

TEST_F(DressUpSaveTest, TheSavedDollIsACopyOfTheLook) {
    // Opening the screen gives a new doll the next id, one above the current count, before
    // anything is saved. The lookup below relies on the save using that same id.
    Open();
    int id = skin->data.characterId;
    EXPECT_EQ(id, UserData::currentCharacterIdCount() + 1);
    skin->ChangeDecoreItem(14, 3);
    skin->SaveDecoreData("Rosie");
    DollDecoreData* saved = manager->GetCharacterDataWithId(id);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->characterName, "Rosie");
    EXPECT_EQ(saved->listSelectedItemId[14], 3);
    // A copy of the stored JSON, taken right after the save, to compare with once the look has
    // changed on screen.
    std::string stored = UserData::userDollDataJson();

    // Later edits on screen reach neither the saved doll nor the store...
    skin->ChangeDecoreItem(14, 5);
    EXPECT_EQ(saved->listSelectedItemId[14], 3);
    // Writing the store again would bring out a shared list: if the saved doll used the screen's
    // own list, slot 14 would now go out as 5 and the JSON would differ from the copy.
    manager->SaveData();
    EXPECT_EQ(UserData::userDollDataJson(), stored);
    // ...until this doll is saved again, which updates it rather than adding one.
    std::size_t count = manager->userData().listCharacters.size();
    // An empty name keeps the stored one, so the record is still Rosie while her slot 14 goes from
    // 3 to 5.
    skin->SaveDecoreData("");
    EXPECT_EQ(manager->userData().listCharacters.size(), count);
    EXPECT_EQ(manager->GetCharacterDataWithId(id)->listSelectedItemId[14], 5);
    EXPECT_EQ(manager->GetCharacterDataWithId(id)->characterName, "Rosie");
}

TEST_F(DressUpSaveTest, TheRandomLookKeepsTheModelAndEmptySlotsKeepTheirBase) {
    UserData::selectedModel(2);
    Open();
    // No candidates anywhere: every slot keeps the base look.
    skin->listAvailableItems = std::make_shared<ListItemScriptable>();
    // Both sources of items have to be empty, the shared list above and the unlocked lists here,
    // or a slot could still draw an item.
    for (auto& list : manager->userItemManager().listUnlockedItems) list.listItemsInfo.clear();
    skin->ExecuteRandomSkin();
    // One entry for each of the 17 slots: slot 1 holds the model chosen above, 2, and -1 marks a
    // slot that wears nothing.
    const std::vector<int> base = {0, 2, -1, 0, 0, 0, -1, 0, -1, 0, -1, -1, -1, -1, -1, -1, -1};
    for (std::size_t i = 0; i < base.size(); ++i)
        EXPECT_EQ(Worn(static_cast<int>(i)), base[i]) << "slot " << i;
    EXPECT_EQ(Worn(14), -1) << "the random look may leave the dress slot empty";
    EXPECT_FALSE(skin->characterImage->listDecoreObjects[14]->enabled()) << "which hides the dress";
}

TEST_F(DressUpSaveTest, FreeRandomLooksThenAVideoRefills) {
    Open();
    // One free look is left, so the first press spends it and each later press has to go through a
    // video.
    UserData::randomFreeCount(1);
    skin->OnRandomSkin();
    EXPECT_EQ(UserData::randomFreeCount(), 0);
    skin->UpdateViewRandomFreeCount();
    EXPECT_TRUE(Shown(skin->objRandomAdImage));
    EXPECT_FALSE(skin->txtRandomFreeCount->gameObject()->activeSelf());
    std::vector<int> look = *skin->listItemIdSelected;
    skin->OnRandomSkin();
    // A video that ends without its reward leaves the count at 0; the rewarded one below raises it
    // to 3.
    EndVideo(false);
    EXPECT_EQ(UserData::randomFreeCount(), 0);
    skin->OnRandomSkin();
    EndVideo(true);
    EXPECT_EQ(UserData::randomFreeCount(), 3);
    EXPECT_EQ(*skin->listItemIdSelected, look) << "the refill does not dress the doll";
    EXPECT_EQ(skin->txtRandomFreeCount->text, "3");
}

TEST_F(DressUpSaveTest, ClearStripsTheDollButKeepsTheModel) {
    UserData::selectedModel(1);
    Open();
    skin->ClearSkinDecore();
    for (int slot = 0; slot < 17; ++slot) {
        // Slot 14 goes back to item 0 rather than to empty, slot 1 keeps model 1, and the other
        // slots become -1.
        int expected = slot == 14 ? 0 : slot == 1 ? 1 : -1;
        EXPECT_EQ(Worn(slot), expected) << "slot " << slot;
    }
    EXPECT_TRUE(skin->hasChangeData);
}

TEST_F(DressUpSaveTest, BadRecordsAndCataloguesStillOpenAndDraw) {
    UserData::selectedModel(99);  // no such model
    UserData::currentTutorial(1);
    // A topic whose catalogue has an empty slot and too few lists.
    auto broken = std::make_shared<DollConfigScriptable>();
    // Three lists with only index 2 filled: slot 2 has one sprite, slot 0 has an empty list, and
    // slots 7, 14 and 16 lie past the end.
    broken->listDecoreIcons.resize(3);
    broken->listDecoreSprites.resize(3);
    broken->listDecoreIcons[2].sprites = {"Dolls/hair/icons/hair_default_00"};
    broken->listDecoreSprites[2].sprites = {"Dolls/hair/hair_default_00"};
    FashionEventModelData topic;
    topic.eventName = "Nowhere";
    manager->selectedFashionEvent = topic;
    Open();
    UserData::currentTutorial(0);
    skin->characterImage->decoreConfig = broken;
    for (int slot : {0, 2, 7, 14, 16}) {
        tabs->UpdateDecoreTabClicked(slot);
        engine.StepFrames(2);
    }
    // A look with ids no catalogue has.
    *skin->listItemIdSelected = std::vector<int>(18, 12345);
    (*skin->listItemIdSelected)[3] = -77;
    // The look now has 18 entries, one more than there are slots, with ids both far too large and
    // negative. Drawing, the tab page and the random look must each cope with it.
    skin->UpdateSkinWithData();
    tabs->RefreshCurrentPage();
    skin->ExecuteRandomSkin();
    engine.StepFrames(2);
    EXPECT_FALSE(engine::UiRenderer::Get().Build().commands.empty());
}

}  // namespace
