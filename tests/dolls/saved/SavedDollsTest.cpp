/*
 * The saved dolls popup is built in a small home scene and driven through its cells, its rename
 * popup and its delete question. Records enter through GameManagerData, Open() makes the popup
 * show them, and calls on cells stand for taps. Results are checked in the manager's collection,
 * the stored JSON and the list of cells, so a test must save its dolls before opening. Cells are
 * newest first, which fixes the indices used to reach a given doll.
 */
#include <gtest/gtest.h>

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "dolls/DollImage.h"
#include "dolls/premium/ScreenFixture.h"
#include "dolls/saved/DollCell.h"
#include "dolls/saved/DollNamePopup.h"
#include "dolls/saved/SavedDollsPopup.h"
#include "dolls/saved/TabScrollDoll.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace {

class SavedDollsTest : public ScreenFixture {
protected:
    // The popup needs a GameManagerData in its scene, so everything is created in the scene's
    // build callback. The pointers are filled during LoadScene and are null before it. The
    // inherited canvas is pointed at one made inside this scene.
    SavedDollsTest() {
        engine.scenes().Register(GameScenes::HOME_SCENE, "home_scene", [this] {
            manager =
                engine::GameObject::Create("GameManagerData")->AddComponent<GameManagerData>();
            canvas = engine::RectTransform::Create("Canvas2");
            canvas->gameObject()->AddComponent<engine::Canvas>();
            root = SavedDollsPopup::Build(canvas->gameObject());
            popup = root->GetComponent<SavedDollsPopup>();
        });
        engine.scenes().LoadScene(GameScenes::HOME_SCENE);
        engine.StepFrames(1);
        manager->userData().listCharacters.clear();  // a fresh profile's first doll
    }
    // The id is the key that later lookups, renames and deletes use. Call order matters too, as
    // the last doll saved is listed first.
    void Save(int id, const std::string& name) {
        DollDecoreData doll(id, name);
        manager->SaveNewCharacter(doll);
    }
    // Switching off first gives a real change from inactive to active even if the popup is already
    // showing, so a second call opens it again.
    void Open() {
        root->SetActive(false);
        root->SetActive(true);
        engine.StepFrames(1);
    }
    // Reads what the cells show rather than the saved records, so it also proves that the list was
    // refreshed. The add cell is not in listCharacters and gives no name.
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto& cell : popup->tabScrollDoll->listCharacters) out.push_back(cell->textName->text);
        return out;
    }
    // The popup object is reused between calls: a pointer from an earlier Rename still shows the
    // state set up by a later one.
    DollNamePopup* Rename(int id) {
        popup->OpenRename(id);
        return popup->namePopup.get();
    }
    void Type(DollNamePopup* namer, const std::string& text) { namer->inputName->SetText(text); }

    GameManagerData* manager = nullptr;
    engine::GameObject* root = nullptr;
    SavedDollsPopup* popup = nullptr;
};

TEST_F(SavedDollsTest, TheListShowsTheAddCellThenTheNewestDollFirst) {
    Save(1, "Ann");
    Save(2, "Bea");
    Save(3, "Cleo");
    Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cleo", "Bea", "Ann"}));
    engine::GameObject* holder = popup->tabScrollDoll->cellHolder->gameObject();
    // The add cell is child 0 of the holder, so the doll at listCharacters[0] is not the holder's
    // first child.
    EXPECT_TRUE(holder->GetChild(0)->GetComponent<DollCell>()->isAddButton);
    EXPECT_NE(popup->tabScrollDoll->GetSpriteCharacterWithId(2), nullptr);
    EXPECT_EQ(popup->tabScrollDoll->GetSpriteCharacterWithId(9), nullptr);
    EXPECT_EQ(popup->tabScrollDoll->GetFirstCharacterImage(),
              popup->tabScrollDoll->GetSpriteCharacterWithId(3));
    // Renaming is offered in the home scene.
    EXPECT_TRUE(popup->tabScrollDoll->listCharacters[0]->objButtonRename->activeSelf());
}

TEST_F(SavedDollsTest, EachDollIsDrawnFromHerOwnTopicsCatalogueAndOldRecordsFromTheFirst) {
    struct Case {
        int id, topicId;
        const char* catalogue;
    };
    // Topic -1 stands for a record without a topic and 99 for one outside the known range. Both
    // must fall back to the Christmas catalogue, while 2 and 6 select their own.
    const Case cases[] = {{1, -1, "ListSpriteTopics/DecoreConfigChristmas"},
                          {2, 2, "ListSpriteTopics/DecoreConfigTraditional"},
                          {3, 6, "ListSpriteTopics/DecoreConfigBikini"},
                          {4, 99, "ListSpriteTopics/DecoreConfigChristmas"}};
    for (const Case& c : cases) {
        DollDecoreData doll(c.id, "Doll" + std::to_string(c.id));
        doll.characterTopicId = c.topicId;
        manager->SaveNewCharacter(doll);
    }
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DollImage* picture = popup->tabScrollDoll->GetSpriteCharacterWithId(c.id);
        ASSERT_NE(picture, nullptr);
        auto expected = engine::Resources::Load<DollConfigScriptable>(c.catalogue);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(picture->decoreConfig, expected);
    }
}

TEST_F(SavedDollsTest, NamesOfTwelveCharactersPassAndThirteenOrTakenNamesAreRefused) {
    Save(1, "Ann");
    Save(2, "Bea");
    Open();
    DollNamePopup* namer = Rename(1);
    struct Case {
        std::string name;
        std::string error;
    };
    // Twelve characters pass and thirteen fail. The accented name takes more than twelve bytes in
    // UTF-8 and still passes, so the limit counts characters and not bytes. An empty name gives no
    // error text and leaves Save enabled.
    for (const Case& c :
         {Case{"Ann", "*This name already exists"},  // her own name
          Case{"Bea", "*This name already exists"}, Case{"abcdefghijkl", ""},
          Case{"abcdefghijklm", "*Maximum 12 characters"},
          Case{"\xc3\xa9l\xc3\xa9onore\xc3\xa9\xc3\xa9\xc3\xa9", ""},  // 12 letters, 17 bytes
          Case{"", ""}}) {
        Type(namer, c.name);
        EXPECT_EQ(namer->txtStatus->text, c.error) << c.name;
        // Save follows the status text: it can be pressed exactly when no error is shown.
        EXPECT_EQ(namer->btnSave->interactable(), c.error.empty()) << c.name;
    }
    // The popup opens on her name, refused until it is changed.
    EXPECT_EQ(Rename(1)->inputName->text(), "Ann");
    EXPECT_EQ(namer->txtStatus->text, "*This name already exists");
}

TEST_F(SavedDollsTest, RenameAndDeleteChangeTheSavedCollectionAndTheList) {
    Save(1, "Ann");
    Save(2, "Bea");
    Open();
    DollNamePopup* namer = Rename(2);
    Type(namer, "Bella");
    namer->StartSaving();
    EXPECT_EQ(manager->GetCharacterDataWithId(2)->characterName, "Bella");
    // The stored JSON is checked as well as the record in memory, so a rename that was never
    // written to the profile would fail here.
    EXPECT_NE(UserData::userDollDataJson().find("Bella"), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bella", "Ann"}));

    // A refused name saves nothing even if Save is pressed.
    namer = Rename(1);
    // The name is taken only because doll 2 was renamed to it above, so the check must use the
    // current names and not those from when the list opened.
    Type(namer, "Bella");
    namer->StartSaving();
    EXPECT_EQ(manager->GetCharacterDataWithId(1)->characterName, "Ann");

    // Bella is at index 0 and Ann at index 1, since a rename does not move a doll in the list.
    popup->tabScrollDoll->listCharacters[1]->OnDelete();  // Ann
    ASSERT_TRUE(popup->objDeleteQuestion->activeSelf());
    popup->OnDeleteNo();
    EXPECT_EQ(manager->userData().listCharacters.size(), 2u);
    // Answering No must leave the cell usable, so the same deletion is asked for again before Yes
    // is given.
    popup->tabScrollDoll->listCharacters[1]->OnDelete();
    popup->OnDeleteYes();
    EXPECT_EQ(manager->userData().listCharacters.size(), 1u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bella"}));
    EXPECT_EQ(UserData::userDollDataJson().find("Ann"), std::string::npos);
}

TEST_F(SavedDollsTest, ADecorViewThatAsksItselfGetsTheDeleteAndTapsPlaceTheDoll) {
    Save(4, "Dora");
    Open();
    TabScrollDoll* list = popup->tabScrollDoll.get();
    int asked = -1;
    // Returning true tells the list that the question has been dealt with, so the popup's own
    // delete question stays closed.
    list->deletePrompt.Set(root, [&](int id) {
        asked = id;
        return true;
    });
    int placed = -1;
    list->onPlaceDoll.Connect(root, [&](const DollDecoreData& d, DollImage* picture) {
        placed = d.characterId;
        EXPECT_NE(picture, nullptr);
    });
    list->listCharacters[0]->OnDelete();
    EXPECT_EQ(asked, 4);
    EXPECT_FALSE(popup->objDeleteQuestion->activeSelf());
    list->listCharacters[0]->OnClick();
    EXPECT_EQ(placed, 4);
}

TEST_F(SavedDollsTest, EditSelectsTheSavedRecordItself) {
    Save(5, "Eve");
    Open();
    popup->tabScrollDoll->listCharacters[0]->OnEditSkin();
    DollDecoreData& selected = manager->selectedCharacter();
    // Addresses are compared, not contents: the selection must be the stored record, so that a
    // change made through it reaches the collection. An equal copy would fail.
    EXPECT_EQ(&selected, manager->GetCharacterDataWithId(5));
}

TEST_F(SavedDollsTest, LeavingForTheDressUpClosesThePopup) {
    Save(5, "Eve");
    // Both ways out are tried on the same popup, so the second round also shows that it opens
    // again after closing itself.
    for (bool add : {true, false}) {
        Open();
        engine.Advance(1.0f);  // fully open, as a finger finds it
        TabScrollDoll* list = popup->tabScrollDoll.get();
        if (add) {
            list->addCell->OnClick();
        } else {
            list->listCharacters[0]->OnEditSkin();
        }
        // Closing takes time, so the clock must move on before the active flag is read.
        engine.Advance(1.0f);
        EXPECT_FALSE(root->activeSelf()) << (add ? "new doll" : "edit");
    }
}

TEST_F(SavedDollsTest, CellsFarOutOfViewKeepOnlyTheirFrame) {
    // Doll 30 is saved last and therefore comes first: cells.front() is doll 30 and cells.back()
    // is doll 1.
    for (int i = 1; i <= 30; ++i) Save(i, "Doll" + std::to_string(i));
    Open();
    engine.StepFrames(2);
    auto& cells = popup->tabScrollDoll->listCharacters;
    ASSERT_EQ(cells.size(), 30u);
    EXPECT_TRUE(cells.front()->view->activeSelf());
    EXPECT_FALSE(cells.back()->view->activeSelf());
    EXPECT_TRUE(cells.back()->gameObject()->activeSelf());  // its place in the grid stays
    // Scrolled to the end, the last ones come on and the first go.
    popup->tabScrollDoll->cellHolder->SetAnchoredPosition({0.0f, 10 * 420.0f});
    // Moving the holder alone is not enough for the check; a frame has to run before the views are
    // switched.
    engine.StepFrames(1);
    EXPECT_TRUE(cells.back()->view->activeSelf());
    EXPECT_FALSE(cells.front()->view->activeSelf());
}

}  // namespace
