/*
 * Takes the doll, photo, background and item collections through GameManagerData, from the JSON
 * text held by UserData to records in memory and back. Each test starts on a freshly booted engine
 * and calls the load it needs: LoadData for dolls, LoadImageDecoreData for photos and backgrounds.
 * Changes go through the manager's selection or straight into its lists, a save writes them out,
 * and some tests parse the stored text into a fresh record to compare. Much of the checking is
 * about identity: whether the selection is the listed record itself or a detached copy.
 */
#include <gtest/gtest.h>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "json/RecordJson.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"

namespace {

class SavedCollectionsTest : public ::testing::Test {
protected:
    // Scene 0 has to be registered before Boot(0) asks for it, and the manager's GameObject is
    // created only once the engine is running. The raw pointer is never deleted here.
    SavedCollectionsTest() {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
        manager = engine::GameObject::Create("GameManagerData")->AddComponent<GameManagerData>();
    }
    engine::Engine engine;
    GameManagerData* manager = nullptr;
};

// Leaving characterId at -1 gives an entry that names no doll; the background test passes 2 for
// its doll entry.
ImageDecoreItemData Item(int decoreId, int itemId, int characterId = -1) {
    ImageDecoreItemData d;
    d.decoreId = decoreId;
    d.itemId = itemId;
    d.characterId = characterId;
    return d;
}

}  // namespace

TEST_F(SavedCollectionsTest, ANewInstallHasTheDefaultCollections) {
    manager->LoadData();
    manager->LoadImageDecoreData();
    const auto& dolls = manager->userData().listCharacters;
    ASSERT_EQ(dolls.size(), 1u);
    EXPECT_EQ(dolls.front().characterId, 1);
    EXPECT_EQ(dolls.front().characterName, "character1");
    // The first 14 slots are spelled out and the resize fills slots 14 to 37 with -1, so the
    // default look must have exactly 38 entries.
    std::vector<int> look = {0, 0, -1, -1, -1, 10, -1, 14, 0, -1, -1, 10, -1, 0};
    look.resize(38, -1);
    EXPECT_EQ(dolls.front().listSelectedItemId, look);
    ASSERT_EQ(manager->userDecoreData().listImageDatas.size(), 10u);
    ASSERT_EQ(manager->userBackgroundData().listBackgroundDatas.size(), 10u);
    EXPECT_EQ(manager->userDecoreData().listImageDatas[9].imageId, 9);
    ASSERT_EQ(manager->userItemManager().listUnlockedItems.size(), 18u);
    for (const auto& slot : manager->userItemManager().listUnlockedItems)
        EXPECT_TRUE(slot.listItemsInfo.empty());
}

TEST_F(SavedCollectionsTest, SavedNewDollIsListedOnceAndReadsBackEqual) {
    manager->LoadData();
    // The count is 1 on a new profile, so the new doll gets id 2.
    DollDecoreData doll(UserData::currentCharacterIdCount() + 1, "character2");
    doll.listSelectedItemId[14] = 3;
    manager->SetSelectedCharacter(doll);
    manager->SaveNewCharacter(manager->selectedCharacter());
    EXPECT_EQ(UserData::currentCharacterIdCount(), 2);
    EXPECT_TRUE(UserData::hasNewImageData());
    // The same record again: written, but not appended and not counted.
    manager->SaveNewCharacter(manager->selectedCharacter());
    EXPECT_EQ(manager->userData().listCharacters.size(), 2u);
    EXPECT_EQ(UserData::currentCharacterIdCount(), 2);
    // The rename is made through the selection, yet it is expected in the second listed record
    // below. That holds only if saving a new doll leaves the selection on the record in the list,
    // not on the copy passed in.
    manager->selectedCharacter().characterName = "Rosie";
    manager->SaveData();

    UserDollData reread;
    ASSERT_TRUE(engine::FromJson(UserData::userDollDataJson(), reread, "keyUserData"));
    EXPECT_EQ(reread, manager->userData());
    EXPECT_EQ(std::next(reread.listCharacters.begin())->characterName, "Rosie");
    EXPECT_EQ(manager->GetCharacterDataWithId(2)->listSelectedItemId[14], 3);
    EXPECT_EQ(manager->GetCharacterDataWithId(99), nullptr);
}

TEST_F(SavedCollectionsTest, ADollStoredBeforeTopicsWereKeptReadsWithoutOneAndKeepsTheRest) {
    // The text must be stored before LoadData runs. It has no characterTopicId, which is the field
    // under test.
    UserData::userDollDataJson(
        "{\"listCharacters\":[{\"characterId\":4,\"characterName\":\"Old\","
        "\"listSelectedItemId\":[0,1,2],\"paintImagePath\":\"\",\"iconImageName\":\"\"}]}");
    manager->LoadData();
    DollDecoreData* old = manager->GetCharacterDataWithId(4);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->characterName, "Old");
    // The short list comes back with its three entries; loading does not pad it to the 38 slots of
    // a default doll.
    EXPECT_EQ(old->listSelectedItemId, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(old->characterTopicId, -1);

    // Kept once known, and carried with the look.
    old->characterTopicId = 5;
    manager->SaveData();
    manager->LoadData();
    // The doll is looked up again because the second load reads the collection anew, so the old
    // pointer is not relied on past it.
    ASSERT_NE(manager->GetCharacterDataWithId(4), nullptr);
    EXPECT_EQ(manager->GetCharacterDataWithId(4)->characterTopicId, 5);
    DollDecoreData copy;
    copy.CopySkin(*manager->GetCharacterDataWithId(4));
    EXPECT_EQ(copy.characterTopicId, 5);
}

TEST_F(SavedCollectionsTest, UnreadableDocumentsKeepTheDefaults) {
    // Two different failures: this text breaks off in the middle of a record, while the next is
    // valid JSON with an array where an object is expected. Both must leave the default doll and
    // the ten default photos in place.
    UserData::userDollDataJson("{\"listCharacters\":[{\"characterId\":");
    UserData::userDecoreDataJson("[]");
    manager->LoadData();
    manager->LoadImageDecoreData();
    EXPECT_EQ(manager->userData().listCharacters.size(), 1u);
    EXPECT_EQ(manager->userDecoreData().listImageDatas.size(), 10u);
}

TEST_F(SavedCollectionsTest, RemovingADollKeepsTheSelectionOnItsRecord) {
    manager->LoadData();
    auto& list = manager->userData().listCharacters;
    list.emplace_back(2, "character2");
    list.emplace_back(3, "character3");
    // The selection is the third record. Removing the first shifts its position, so a selection
    // remembered by index would now point at the wrong doll or past the end.
    manager->SetSelectedCharacter(list.back());
    manager->RemoveCharacter(list.front());
    EXPECT_EQ(manager->selectedCharacter().characterId, 3);
    // The argument refers to the very record being removed, so its contents have to be copied out
    // before the erase for the next line to read id 3.
    manager->RemoveCharacter(manager->selectedCharacter());
    EXPECT_EQ(manager->selectedCharacter().characterId, 3);  // now a detached copy
    EXPECT_EQ(manager->userData().listCharacters.size(), 1u);
}

TEST_F(SavedCollectionsTest, HandedOutDollsStayValidWhileOthersAreSavedAndRemoved) {
    manager->LoadData();
    // What a screen keeps: the doll it is dressing and one it looked up.
    manager->SetSelectedCharacter(manager->userData().listCharacters.front());
    DollDecoreData& dressed = manager->selectedCharacter();
    DollDecoreData* looked = manager->GetCharacterDataWithId(1);
    // Equal addresses show that selecting a listed doll and looking it up by id both give the
    // list's own record.
    ASSERT_EQ(looked, &dressed);
    // Adds 39 dolls to the first one. Storage that moved its elements while growing would leave
    // both the reference and the pointer dangling.
    for (int id = 2; id <= 40; ++id) {
        manager->SetSelectedCharacter(DollDecoreData(id, "character" + std::to_string(id)));
        manager->SaveNewCharacter(manager->selectedCharacter());
    }
    manager->RemoveCharacter(*manager->GetCharacterDataWithId(20));
    dressed.characterName = "Still here";
    EXPECT_EQ(looked->characterId, 1);
    EXPECT_EQ(manager->GetCharacterDataWithId(1)->characterName, "Still here");
    // 1 + 39 added - 1 removed = 39.
    EXPECT_EQ(manager->userData().listCharacters.size(), 39u);
    EXPECT_EQ(manager->selectedCharacter().characterId, 40);
}

TEST_F(SavedCollectionsTest, BackgroundSaveDropsDollsAndKeepsReverseViewOrder) {
    manager->LoadImageDecoreData();
    manager->SetSelectedBackground(manager->userBackgroundData().listBackgroundDatas[4]);
    // Stands in for the view. The entry flagged true is the doll and is dropped; decoreIds 1, 2, 3
    // remain and are saved as 3, 2, 1.
    manager->decorView().placedObjects = [] {
        return std::vector<DecorViewHooks::PlacedObject>{
            {Item(1, 5), false}, {Item(0, 0, 2), true}, {Item(2, 1), false}, {Item(3, 7), false}};
    };
    manager->decorView().selectedBackgroundId = [] { return 6; };
    manager->SaveBackgroundDecoreData();
    const auto& saved = manager->userBackgroundData().listBackgroundDatas[4];
    ASSERT_EQ(saved.listImageDecoreItems.size(), 3u);
    EXPECT_EQ(saved.listImageDecoreItems[0].decoreId, 3);
    EXPECT_EQ(saved.listImageDecoreItems[2].decoreId, 1);
    // The background id comes from the view's hook at save time, not from the record that was
    // selected.
    EXPECT_EQ(saved.idBackground, 6);
    UserBackgroundDecoreData reread;
    ASSERT_TRUE(
        engine::FromJson(UserData::userBackgroundDataJson(), reread, "keyUserBackgroundData"));
    EXPECT_EQ(reread, manager->userBackgroundData());
}

TEST_F(SavedCollectionsTest, NewPhotoWithoutItemsIsNotAddedAndFailsTheSave) {
    manager->LoadImageDecoreData();
    int saved = 0, failed = 0;
    manager->decorView().showSavedNoti.Subscribe([&] { ++saved; });
    manager->decorView().showSaveFailedNoti.Subscribe([&] { ++failed; });
    // The new photo takes the current count as its id, 10, which is also the index it will have
    // once appended after photos 0 to 9.
    manager->SetSelectedPhoto(ImageDecoreData(UserData::currentPhotoCount()));
    manager->SaveImageDecoreData(true);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(UserData::currentPhotoCount(), 10);
    EXPECT_EQ(manager->userDecoreData().listImageDatas.size(), 10u);
    EXPECT_FALSE(UserData::userDecoreDataJson().empty());  // still rewritten

    // One item is enough for the same selected photo to be accepted on the second attempt, so the
    // failed save must have left the selection usable.
    manager->selectedPhoto().listImageDecoreItems.push_back(Item(1, 2));
    manager->SaveImageDecoreData(true);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(UserData::currentPhotoCount(), 11);
    EXPECT_EQ(UserData::selectedPhoto(), 10);
    ASSERT_EQ(manager->userDecoreData().listImageDatas.size(), 11u);
    // The selection now is the listed record.
    manager->ChangeDataBackgroundColor(0.5f, 0.5f, 0.5f, 1.0f);
    // 0.5 is exact in binary floating point, so a plain equality check works.
    EXPECT_EQ(manager->userDecoreData().listImageDatas[10].bgColor.r, 0.5f);
}
