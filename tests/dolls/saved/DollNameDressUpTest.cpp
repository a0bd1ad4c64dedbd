// The naming popup on the dress-up screen: a saved doll opened with Edit is
// saved under her own name into her record; a new doll may not take a name
// another doll has.
#include "core/DollConst.h"
#include "dolls/DressUpFixture.h"
#include "dolls/saved/DollNamePopup.h"
#include "ui/InputField.h"

namespace {

class DollNameDressUpTest : public DressUpFixture {
protected:
    DollNameDressUpTest() {
        manager->userData().listCharacters.clear();
        for (auto [id, name] : {std::pair{3, "Ann"}, std::pair{8, "Bella"}}) {
            DollDecoreData doll(id, name);
            doll.listSelectedItemId.assign(DollConst::CATEGORY_COUNT, -1);
            doll.listSelectedItemId[14] = 4;
            manager->SaveNewCharacter(doll);
        }
    }
    // Opens the popup over the dress-up screen, as a cached popup is shown.
    DollNamePopup* ShowNamer() {
        engine::GameObject* root = DollNamePopup::Build(canvas->gameObject());
        root->SetActive(false);
        root->SetActive(true);
        engine.StepFrames(1);
        return root->GetComponent<DollNamePopup>();
    }
    static void Type(DollNamePopup* namer, const std::string& text) {
        namer->inputName->SetText(text);
    }
};

TEST_F(DollNameDressUpTest, AnEditedDollIsSavedUnderHerOwnNameIntoHerRecord) {
    manager->SetSelectedCharacter(*manager->GetCharacterDataWithId(8));  // Edit on Bella's cell
    Open();
    skin->ChangeDecoreItem(14, 6);
    DollNamePopup* namer = ShowNamer();
    EXPECT_EQ(namer->inputName->text(), "Bella");
    EXPECT_EQ(namer->txtStatus->text, "");
    EXPECT_TRUE(namer->btnSave->interactable());
    // Another doll's name is still taken.
    Type(namer, "Ann");
    EXPECT_EQ(namer->txtStatus->text, "*This name already exists");
    EXPECT_FALSE(namer->btnSave->interactable());

    Type(namer, "Bella");
    EXPECT_TRUE(namer->btnSave->interactable());
    namer->StartSaving();
    ASSERT_EQ(manager->userData().listCharacters.size(), 2u) << "no second Bella";
    const DollDecoreData* saved = manager->GetCharacterDataWithId(8);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->characterName, "Bella");
    EXPECT_EQ(saved->listSelectedItemId[14], 6) << "the dressed look is what is saved";
    EXPECT_EQ(manager->GetCharacterDataWithId(3)->listSelectedItemId[14], 4);
    EXPECT_EQ(UserData::selectedCharacterId(), 8);
}

TEST_F(DollNameDressUpTest, ANewDollIsSavedWithTheDressedLookUnderAFreeName) {
    Open();
    skin->ChangeDecoreItem(14, 2);
    const int id = skin->data.characterId;
    DollNamePopup* namer = ShowNamer();
    for (const char* taken : {"Ann", "Bella"}) {
        Type(namer, taken);
        EXPECT_EQ(namer->txtStatus->text, "*This name already exists") << taken;
    }
    Type(namer, "Cleo");
    namer->StartSaving();
    ASSERT_EQ(manager->userData().listCharacters.size(), 3u);
    const DollDecoreData* saved = manager->GetCharacterDataWithId(id);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->characterName, "Cleo");
    EXPECT_EQ(saved->listSelectedItemId[14], 2);
    EXPECT_EQ(UserData::selectedCharacterId(), id);
    // Shown again in the same visit, she keeps "Cleo"; the others stay taken.
    namer = ShowNamer();
    Type(namer, "Cleo");
    EXPECT_EQ(namer->txtStatus->text, "");
    Type(namer, "Ann");
    EXPECT_EQ(namer->txtStatus->text, "*This name already exists");
}

}  // namespace
