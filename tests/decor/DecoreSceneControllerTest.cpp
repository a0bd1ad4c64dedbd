// The decor view's rules: where items land, backgrounds, photo saves (new,
// listed, empty), background slots, and hostile photo documents.
#include <string>

#include "DecorFixture.h"
#include "decor/DecorKeys.h"
#include "decor/view/PhotoDecoreController.h"
#include "dolls/DollImage.h"
#include "dolls/makeup/ColorPickerPanel.h"
#include "dolls/saved/DollCell.h"
#include "dolls/saved/TabScrollDoll.h"
#include "json/RecordJson.h"
#include "resources/Resources.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

class DecoreSceneControllerTest : public DecorTest {
protected:
    // Goes through the stored JSON and the manager's own loading, so the photos arrive as they
    // would from an earlier session. Call it before OpenView(), which shows what the manager holds
    // at that time.
    void StorePhotos(const UserDecoreData& photos) {
        UserData::userDecoreDataJson(engine::ToJson(photos));
        manager->LoadImageDecoreData();
    }
};

TEST_F(DecoreSceneControllerTest, BubblesArePlacedLargerThanOtherItemsAtTheSameSpot) {
    OpenView();
    // Category 0 is the background and places no object, so the loop starts at 1 and leaves five
    // objects.
    for (int decoreId = 1; decoreId <= 5; ++decoreId) view->OnImageItemTapped(decoreId, 0);
    engine.StepFrames(1);
    auto placed = Placed();
    ASSERT_EQ(placed.size(), 5u);
    for (DecoreObject* o : placed) {
        ImageDecoreItemData d = o->ToData();
        float expected = d.decoreId == 2 ? 1.5f : 1.0f;
        EXPECT_FLOAT_EQ(d.scaleX, expected) << d.decoreId;
        EXPECT_FLOAT_EQ(d.scaleY, expected) << d.decoreId;
        EXPECT_EQ(d.posX, 0);
        EXPECT_EQ(d.posY, 390);
        // Placing an object does not close the panels of those placed before it within the same
        // short time, so all five are still open.
        EXPECT_TRUE(o->IsControlPanelShown());
    }
    EXPECT_TRUE(view->hasChangeData);
}

TEST_F(DecoreSceneControllerTest, BackgroundZeroIsThePhotosColourAndOthersAreDrawnByTheirKind) {
    OpenView();
    engine::Image& bg = *view->backgroundImage;
    EXPECT_EQ(view->selectedBackgroundId, 0);
    EXPECT_EQ(bg.color, (engine::Color{1.0f, 0.862f, 0.917f, 1.0f}));
    EXPECT_EQ(bg.type, engine::ImageType::Simple);
    const auto& backgrounds = view->imageDecoreConfig->backgrounds;
    // Id 0 is the plain colour and is tested apart. The remaining ids are drawn in one of two
    // ways: a special one as a single picture at 1.25 pixels per unit, any other as a tiled
    // pattern at 1.
    for (int id = 1; id < static_cast<int>(backgrounds.size()); ++id) {
        view->OnImageItemTapped(0, id);
        bool special =
            DecoreSceneController::IsSpecialBackground(backgrounds[static_cast<std::size_t>(id)]);
        // The tint must return to white, or the photo's pink would colour the picture drawn over
        // it.
        EXPECT_EQ(bg.color, (engine::Color{1, 1, 1, 1})) << id;
        EXPECT_EQ(bg.type, special ? engine::ImageType::Simple : engine::ImageType::Tiled) << id;
        EXPECT_FLOAT_EQ(
            DecoreSceneController::GetBackgroundPixelPerUnit(view->imageDecoreConfig.get(), id),
            special ? 1.25f : 1.0f);
    }
    EXPECT_EQ(view->selectedBackgroundId, static_cast<int>(backgrounds.size()) - 1);
    view->OnImageItemTapped(0, 0);
    EXPECT_TRUE(view->popupColorPicker->activeSelf())
        << "the plain background opens the colour choice";
    // The colour goes to the image on screen and to the selected photo together; the photo's copy
    // is what a later save writes.
    view->ChangeBackgroundColor({0.5f, 0.9f, 1.0f, 1.0f});
    EXPECT_EQ(bg.color, (engine::Color{0.5f, 0.9f, 1.0f, 1.0f}));
    EXPECT_EQ(manager->selectedPhoto().bgColor, (DecoreColor{0.5f, 0.9f, 1.0f, 1.0f}));
}

TEST_F(DecoreSceneControllerTest, ThePlainBackgroundOpensTheColourPanelOnThePhotosColour) {
    OpenView();
    engine::Image& bg = *view->backgroundImage;
    // A copy and not a reference, because Apply changes the photo's colour and the old green and
    // blue are still needed to build the expected result.
    const DecoreColor before = manager->selectedPhoto().bgColor;
    view->OnImageItemTapped(0, 0);
    engine.StepFrames(1);
    ASSERT_TRUE(view->popupColorPicker && view->popupColorPicker->activeSelf());
    auto* panel = view->popupColorPicker->GetComponent<ColorPickerPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isHairColor);
    EXPECT_FLOAT_EQ(panel->sliderR->value(), before.r);
    EXPECT_FLOAT_EQ(panel->sliderG->value(), before.g);
    EXPECT_EQ(panel->textValueB->text, std::to_string(ColorPickerPanel::ComponentValue(before.b)));

    // Moving a slider previews the colour; the photo changes on Apply.
    view->hasChangeData = false;
    // Only the preview may follow the slider. Were the photo changed here, closing the panel
    // without Apply would still leave it with the new colour.
    panel->sliderR->SetValue(0.2f);
    EXPECT_FLOAT_EQ(panel->imgBackgroundPreview->color.r, 0.2f);
    EXPECT_EQ(manager->selectedPhoto().bgColor, before);
    EXPECT_FALSE(view->hasChangeData);
    engine::GameObject* apply = view->popupColorPicker->FindInChildren("buttonYes");
    ASSERT_NE(apply, nullptr);
    apply->GetComponent<engine::Button>()->Press();
    // Red alone was moved, so green and blue must come through as they were, with full opacity.
    const DecoreColor chosen{0.2f, before.g, before.b, 1.0f};
    EXPECT_EQ(manager->selectedPhoto().bgColor, chosen);
    // Apply writes the colour to the selected background as well as to the photo, and the two must
    // agree.
    EXPECT_EQ(manager->selectedBackground().bgColor, chosen);
    EXPECT_EQ(bg.color, (engine::Color{chosen.r, chosen.g, chosen.b, chosen.a}));
    EXPECT_TRUE(view->hasChangeData);

    // Reopened, the panel starts from the colour now worn.
    engine.Advance(1.0f);
    // Time is advanced first so that the closed panel has settled. The same `panel` pointer is
    // read again, so this checks that its sliders are set on each opening and not just when it is
    // built.
    view->OnImageItemTapped(0, 0);
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(panel->sliderR->value(), 0.2f);
}

TEST_F(DecoreSceneControllerTest, TheDollTabIsTheSavedDollListWhichPlacesAndDeletesDolls) {
    OpenView();
    // The profile starts with dolls of its own; without them the list holds exactly the two saved
    // here and its indexes are known.
    manager->userData().listCharacters.clear();
    for (auto [id, name] : {std::pair{21, "Ann"}, std::pair{22, "Bella"}}) {
        DollDecoreData doll(id, name);
        manager->SaveNewCharacter(doll);
    }
    view->itemList->OnDecoreTabClicked(PhotoDecoreController::DOLL_TAB);
    engine.StepFrames(1);
    TabScrollDoll* list = view->itemList->dollList.get();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->gameObject()->activeInHierarchy());
    ASSERT_EQ(list->listCharacters.size(), 2u);
    // Bella (22) was saved last and so stands at index 0, with Ann (21) at index 1. The tap and
    // the delete below rely on this order.
    EXPECT_EQ(list->listCharacters[0]->data.characterId, 22) << "newest first";
    EXPECT_FALSE(list->listCharacters[0]->objButtonRename->activeSelf())
        << "the view has no naming prompt";

    // A tap places that doll in the picture, as a changed photo.
    view->hasChangeData = false;
    // The photo may already hold objects, so the check is for one more than before and not for a
    // fixed number.
    const std::size_t before = Placed().size();
    list->listCharacters[1]->OnClick();
    engine.StepFrames(1);
    ASSERT_EQ(Placed().size(), before + 1);
    ImageDecoreItemData placed = Last()->ToData();
    EXPECT_EQ(placed.characterId, 21);
    EXPECT_EQ(placed.posY, 390);
    EXPECT_TRUE(view->hasChangeData);

    // Delete asks the view's prompt; its Yes removes the doll and the list follows.
    list->listCharacters[0]->OnDelete();
    // The cell only opens the prompt; the doll is removed by its Yes button.
    ASSERT_TRUE(view->popupDeleteCharacter->activeSelf());
    view->buttonDeleteCharacterYes->Press();
    engine.StepFrames(1);
    EXPECT_FALSE(view->popupDeleteCharacter->activeSelf());
    EXPECT_EQ(manager->GetCharacterDataWithId(22), nullptr);
    // The list is rebuilt after the delete and Ann moves from index 1 to 0. Cells are reached
    // through the list each time, because a pointer to an old cell may no longer hold.
    ASSERT_EQ(list->listCharacters.size(), 1u);
    EXPECT_EQ(list->listCharacters[0]->data.characterId, 21);

    // Another tab hides the list; coming back shows it again.
    view->itemList->OnDecoreTabClicked(1);
    // The list is hidden and not destroyed, so the `list` pointer can be used again when the tab
    // comes back.
    EXPECT_FALSE(list->gameObject()->activeSelf());
    view->itemList->OnDecoreTabClicked(PhotoDecoreController::DOLL_TAB);
    EXPECT_TRUE(list->gameObject()->activeSelf());
}

TEST_F(DecoreSceneControllerTest, APlacedDollIsDrawnFromTheTopicSheWasDressedIn) {
    struct Case {
        int id, topicId;
        const char* catalogue;
    };
    // Topic 2 has a catalogue of its own, while -1 stands for no topic and falls back to the
    // view's standard one. Drawing both from one catalogue would show the wrong clothes for the
    // first doll.
    const Case cases[] = {{31, 2, "ListSpriteTopics/DecoreConfigTraditional"},
                          {32, -1, DecoreSceneController::DOLL_CATALOGUE}};
    // The dolls are saved before the view opens, and SpawnCharacter() below finds each one by the
    // id in its item.
    manager->userData().listCharacters.clear();
    for (const Case& c : cases) {
        DollDecoreData doll(c.id, "Doll" + std::to_string(c.id));
        doll.characterTopicId = c.topicId;
        manager->SaveNewCharacter(doll);
    }
    OpenView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DecoreObject* placed =
            view->SpawnCharacter(Item(1, 0, c.id), {0, 0, 0}, {1, 1, 0}, 0.0f, nullptr, false);
        ASSERT_NE(placed, nullptr);
        DollImage* picture = placed->gameObject()->GetComponentInChildren<DollImage>();
        ASSERT_NE(picture, nullptr);
        auto expected = engine::Resources::Load<DollConfigScriptable>(c.catalogue);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(picture->decoreConfig, expected);
    }
}

TEST_F(DecoreSceneControllerTest, ANewPhotoWithOneStickerGetsTheNextIdAndStaysSelected) {
    // A selection of -1 asks for a new photo. The profile starts with ten photos, ids 0 to 9, so
    // the new one gets id 10 and becomes the eleventh entry.
    UserData::selectedPhoto(-1);
    OpenView();
    EXPECT_TRUE(view->isNewPhoto);
    EXPECT_EQ(manager->selectedPhoto().imageId, 10);
    view->OnImageItemTapped(1, 3);
    view->SaveData();
    const auto& list = manager->userDecoreData().listImageDatas;
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list.back().imageId, 10);
    ASSERT_EQ(list.back().listImageDecoreItems.size(), 1u);
    EXPECT_EQ(list.back().listImageDecoreItems[0].itemId, 3);
    EXPECT_EQ(UserData::currentPhotoCount(), 11);
    // The selection moves from -1 to the new id, so the photo counts as a listed one from here on.
    EXPECT_EQ(UserData::selectedPhoto(), 10);
    EXPECT_FALSE(DecorKeys::IsPhotoLocked(10)) << "a photo of the player's own is never locked";
    // A second save of the same photo does not add it again.
    view->SaveData();
    // The second save must update entry 10. If the view still took the photo for a new one, there
    // would now be twelve.
    EXPECT_EQ(manager->userDecoreData().listImageDatas.size(), 11u);
    EXPECT_EQ(UserData::currentPhotoCount(), 11);
}

// The photo has no objects, so the save is refused: the list and the count stay at ten and the
// player sees the failure notice in place of the success one.
TEST_F(DecoreSceneControllerTest, ANewPhotoWithNothingOnItIsNotKept) {
    UserData::selectedPhoto(-1);
    OpenView();
    view->SaveData();
    EXPECT_EQ(manager->userDecoreData().listImageDatas.size(), 10u);
    EXPECT_EQ(UserData::currentPhotoCount(), 10);
    EXPECT_TRUE(view->notiSaveFailed->activeSelf());
    EXPECT_FALSE(view->notiSaved->activeSelf());
}

TEST_F(DecoreSceneControllerTest, EditsOfAListedPhotoAreWhatTheSaveWritesAndTheNextOpenShows) {
    UserData::selectedPhoto(3);
    OpenView();
    // A background is a property of the photo and not an object, so only the bubble placed next is
    // counted in the checks below.
    view->OnImageItemTapped(0, 4);
    view->OnImageItemTapped(2, 1);
    engine.StepFrames(1);
    Last()->inputText->SetText("Party!");
    Last()->OnFlip();
    view->SaveData();
    EXPECT_TRUE(view->notiSaved->activeSelf());
    // Parsed from the stored text and not taken from the manager, whose copy in memory could be
    // right even if nothing had been written.
    UserDecoreData stored;
    ASSERT_TRUE(engine::FromJson(UserData::userDecoreDataJson(), stored, "test"));
    const ImageDecoreData& photo = stored.listImageDatas[3];
    EXPECT_EQ(photo.idBackground, 4);
    ASSERT_EQ(photo.listImageDecoreItems.size(), 1u);
    EXPECT_EQ(photo.listImageDecoreItems[0].messageText, "Party!");
    // A bubble starts at 1.5 and the flip turns the sign of x, which gives -1.5.
    EXPECT_FLOAT_EQ(photo.listImageDecoreItems[0].scaleX, -1.5f);
    // Opened again: the same objects.
    OpenView();
    // The view has been loaded again, so these are new objects built from the saved data. `photo`
    // belongs to the local `stored` and is not touched by the reload.
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0]->ToData(), photo.listImageDecoreItems[0]);
    EXPECT_EQ(view->selectedBackgroundId, 4);
}

TEST_F(DecoreSceneControllerTest, ApplyingABackgroundSlotKeepsTheDollsOnTopAndDropsTheRest) {
    auto& slots = manager->userBackgroundData().listBackgroundDatas;
    slots[2].idBackground = 7;
    slots[2].listImageDecoreItems = {Item(3, 1), Item(4, 2)};
    OpenView();
    view->OnImageItemTapped(1, 0);
    view->OnCharacterTapped(manager->userData().listCharacters.front());
    view->OnImageItemTapped(5, 0);
    // Cleared so that the last check sees only the change made by applying the slot.
    view->hasChangeData = false;
    // The slot has to be selected first, because ForceChangeBackgroundDecore() takes no argument
    // and applies the current selection.
    manager->SetSelectedBackground(slots[2]);
    view->ForceChangeBackgroundDecore();
    engine.StepFrames(1);
    auto placed = Placed();
    // Two items from the slot and the doll. The sticker and the item of category 5 placed above
    // are dropped.
    ASSERT_EQ(placed.size(), 3u);
    // A stored list runs from front to back and PlacedObjects() from back to front, so the slot's
    // 3, 4 comes back as 4, 3. Changing one direction without the other would turn the layers over
    // with each save and load.
    EXPECT_EQ(placed[0]->ToData().decoreId, 4) << "the slot's items, in their order";
    EXPECT_EQ(placed[1]->ToData().decoreId, 3);
    EXPECT_TRUE(placed[2]->isDoll()) << "the doll on top";
    EXPECT_EQ(view->selectedBackgroundId, 7);
    EXPECT_EQ(view->backgroundImage->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(view->hasChangeData) << "Back must ask to save the change";
}

TEST_F(DecoreSceneControllerTest, SavingABackgroundSlotNeverStoresDolls) {
    // Set before the view opens, so that it comes up editing a slot and not a photo.
    manager->isBackgroundEdit = true;
    manager->SetSelectedBackground(manager->userBackgroundData().listBackgroundDatas[1]);
    OpenView();
    view->OnImageItemTapped(0, 2);
    view->OnImageItemTapped(1, 5);
    view->SpawnCharacter(Item(1, 0, 1), {0, 0, 0}, {1, 1, 0}, 0.0f, nullptr, false);
    view->SaveBackgroundDecore();
    UserBackgroundDecoreData stored;
    ASSERT_TRUE(engine::FromJson(UserData::userBackgroundDataJson(), stored, "test"));
    const ImageDecoreData& slot = stored.listBackgroundDatas[1];
    // Two objects were put on the picture, a sticker and a doll. A background slot can be applied
    // to other photos, so only the sticker, with characterId -1, may be written.
    ASSERT_EQ(slot.listImageDecoreItems.size(), 1u);
    EXPECT_EQ(slot.listImageDecoreItems[0].characterId, -1);
    EXPECT_EQ(slot.idBackground, 2);
    // Saving also ends the editing of slots; left on, the mode would carry over to the next photo.
    EXPECT_FALSE(manager->isBackgroundEdit);
}

TEST_F(DecoreSceneControllerTest, BackWithAnyUnsavedChangeAsksFirst) {
    OpenView();
    view->OnBackTapped();
    EXPECT_FALSE(view->popupSave->activeSelf()) << "nothing changed";
    view->OnImageItemTapped(1, 0);
    // Cleared after placing, so that the delete alone has to raise it. The picture is then as
    // empty as when it was opened, yet Back must still ask: the flag counts edits and does not
    // compare contents.
    view->hasChangeData = false;
    Last()->OnDeleteTapped();
    view->OnBackTapped();
    EXPECT_TRUE(view->popupSave->activeSelf());
}

// The dress-up button with a sticker not yet saved: the save prompt asks,
// and the answer decides whether the photo keeps it; either way scene 1 loads.
class DressUpButtonTest : public DecoreSceneControllerTest,
                          public ::testing::WithParamInterface<bool> {};

TEST_P(DressUpButtonTest, AsksToSaveThenLoadsTheDressUpScene) {
    const bool save = GetParam();
    // The fixture registers no scene under this index, so an empty one is added for the button to
    // load.
    engine.scenes().Register(GameScenes::CHARACTER_SCENE, "character_scene", [] {});
    OpenView();
    view->OnImageItemTapped(1, 2);
    view->OnDressUpTapped();
    ASSERT_TRUE(view->popupSave->activeSelf());
    // The popup's buttons are found by object name, so renaming them breaks this lookup.
    engine::GameObject* answer = view->popupSave->FindInChildren(save ? "ButtonYes" : "ButtonNo");
    ASSERT_NE(answer, nullptr);
    answer->GetComponent<engine::Button>()->Press();
    // Leaves time for the scene change. After it the decor view is gone, so the remaining checks
    // use only the manager, which is kept across scenes, and static state.
    engine.Advance(2.0f);
    EXPECT_EQ(engine.scenes().GetActiveScene().buildIndex(), GameScenes::CHARACTER_SCENE);
    EXPECT_FALSE(DecoreSceneController::openOnLoad()) << "home opens on the home screen after";
    // Photo 0 is the one a fresh profile opens. Yes stores its single sticker; No must leave it
    // empty, although the sticker was on the screen.
    EXPECT_EQ(manager->userDecoreData().listImageDatas[0].listImageDecoreItems.size(),
              save ? 1u : 0u);
}

// Bool() yields false and true, so the test runs once for each answer.
INSTANTIATE_TEST_SUITE_P(SaveOrNot, DressUpButtonTest, ::testing::Bool());

TEST_F(DecoreSceneControllerTest, TheDressUpButtonLeavesAtOnceWithNothingToSave) {
    engine.scenes().Register(GameScenes::CHARACTER_SCENE, "character_scene", [] {});
    OpenView();
    view->OnDressUpTapped();
    // Checked before time advances, while the view is still there.
    EXPECT_FALSE(view->popupSave->activeSelf());
    engine.Advance(2.0f);
    EXPECT_EQ(engine.scenes().GetActiveScene().buildIndex(), GameScenes::CHARACTER_SCENE);
}

TEST_F(DecoreSceneControllerTest, AHostilePhotoDocumentOpensDrawsWhatItCanAndLosesNothing) {
    UserDecoreData photos;
    ImageDecoreData& photo = photos.listImageDatas[0];
    photo.idBackground = 999;  // no such background
    // Fills the photo far past what the view will place. Categories run from 1 to 5 and items from
    // 0 to 5, positions stay within -1000 to 999 (i = 100 gives 1700 - 1000 = 700), and the scales
    // mix huge and negative values.
    for (int i = 0; i < 10000; ++i) {
        ImageDecoreItemData d = Item(1 + i % 5, i % 6);
        d.posX = (i * 37) % 2000 - 1000;
        d.scaleX = i % 3 == 0 ? -1e30f : 2.0f;
        d.scaleY = i % 3 == 1 ? -5.0f : 1e30f;
        photo.listImageDecoreItems.push_back(d);
    }
    photo.listImageDecoreItems[0] = Item(9, 0);    // unknown category
    photo.listImageDecoreItems[1] = Item(1, 500);  // unknown item
    photo.listImageDecoreItems[2] = Item(2, 0);
    photo.listImageDecoreItems[2].messageText = std::string(100 * 1024, 'a');
    photo.listImageDecoreItems[3] = Item(1, 0, 4242);  // a doll that does not exist
    StorePhotos(photos);
    UserData::selectedPhoto(0);
    OpenView();
    engine.StepFrames(2);
    auto placed = Placed();
    // The limit is applied to entries read from the start of the list, and the three bad ones
    // among them use up their places. They are not replaced by later entries, hence the limit less
    // 3.
    EXPECT_EQ(placed.size(),
              static_cast<std::size_t>(DecoreSceneController::MAX_PLACED_OBJECTS - 3));
    for (DecoreObject* o : placed) {
        engine::Vec3 s = o->transform().localScale();
        EXPECT_LE(std::fabs(s.x), 10.0f);
        EXPECT_LE(std::fabs(s.y), 10.0f);
    }
    EXPECT_FALSE(view->backgroundImage->sprite.empty()) << "the plain background stands in";
    // The bubble's text shows cut, and is kept whole.
    DecoreObject* bubble = placed.back();
    // Entries 0, 1 and 3 cannot be drawn, so entry 2, the bubble, is the frontmost one that can.
    // Stored order is front to back, which puts it last among the placed objects.
    ASSERT_EQ(bubble->decoreId, 2);
    EXPECT_EQ(bubble->messageText.size(), 100u * 1024u);
    EXPECT_LE(bubble->inputText->text().size(),
              static_cast<std::size_t>(DecoreObject::MESSAGE_CHARACTER_LIMIT));
    // The save has to join the placed objects with the entries that were over the limit. Writing
    // only what is on the screen would lose thousands of them.
    view->SaveData();
    EXPECT_EQ(manager->selectedPhoto().listImageDecoreItems.size(), 10000u - 3u)
        << "all but the three that cannot be drawn, in their order";
    // The last entry lies well past the limit and was never placed, so finding it at the end shows
    // that the unplaced part was kept.
    EXPECT_EQ(manager->selectedPhoto().listImageDecoreItems.back().itemId,
              photo.listImageDecoreItems.back().itemId);
}

TEST_F(DecoreSceneControllerTest, AnUnreadablePhotoDocumentLeavesTheDefaultPhotos) {
    // The text breaks off in the middle and gives an id as a string. Loading must not fail halfway
    // and leave a partly filled list: the ten default photos remain, and photo 0 opens empty.
    UserData::userDecoreDataJson("{\"listImageDatas\": [ {\"imageId\": \"x\"");
    manager->LoadImageDecoreData();
    UserData::selectedPhoto(0);
    OpenView();
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(manager->userDecoreData().listImageDatas.size(), 10u);
}

}  // namespace
