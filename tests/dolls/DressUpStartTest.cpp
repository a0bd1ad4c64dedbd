// Where the dress-up screen starts: a tried premium doll, a saved doll being
// edited, or a new doll on the model's default look.
#include "core/DollConst.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "dolls/DressUpFixture.h"
#include "dolls/gift/GiftRandomSkin.h"
#include "dolls/premium/PremiumDollCatalogue.h"
#include "dolls/premium/PremiumDollView.h"
#include "dolls/wardrobe/WardrobeDollCell.h"

namespace {

class DressUpStartTest : public DressUpFixture {
protected:
    // The look as the screen keeps it: at least one entry per slot.
    static std::vector<int> Padded(std::vector<int> look) {
        if (look.size() < static_cast<std::size_t>(DollConst::CATEGORY_COUNT))
            look.resize(static_cast<std::size_t>(DollConst::CATEGORY_COUNT), -1);
        return look;
    }
    // A look that differs from every model's default look in the dress.
    static DollDecoreData SavedDoll(int id, const std::string& name) {
        DollDecoreData doll(id, name);
        doll.listSelectedItemId = Padded(doll.listSelectedItemId);
        doll.listSelectedItemId[1] = 1;
        doll.listSelectedItemId[14] = 4;
        doll.paintImagePath = "paint_7";
        return doll;
    }
};

TEST_F(DressUpStartTest, APremiumDollTriedFromTheWardrobeIsWorn) {
    auto catalogue = PremiumDollCatalogue::Load();
    ASSERT_FALSE(catalogue->premiumDolls.empty());
    const PremiumDollScriptable& premium = catalogue->premiumDolls.back();
    auto* cell = engine::GameObject::Create("Cell")->AddComponent<WardrobeDollCell>();
    cell->premiumCharacterData = &premium;
    cell->TryData();
    ASSERT_TRUE(manager->isTryingWardrobe);
    std::size_t saved = manager->userData().listCharacters.size();

    Open();
    EXPECT_TRUE(skin->isTryData);
    EXPECT_TRUE(skin->hasChangeData);
    EXPECT_EQ(*skin->listItemIdSelected, Padded(premium.itemIds));
    // A try-on is a new doll: nothing is saved or overwritten until asked.
    EXPECT_EQ(skin->data.characterId, UserData::currentCharacterIdCount() + 1);
    EXPECT_EQ(manager->userData().listCharacters.size(), saved);
    // Dressing on screen leaves the tried record alone.
    skin->ChangeDecoreItem(14, 2);
    EXPECT_EQ(manager->selectedCharacter().listSelectedItemId, premium.itemIds);
}

TEST_F(DressUpStartTest, ATriedDollWearsTheItemsHerPictureShowsWhateverTheLastTopic) {
    auto catalogue = PremiumDollCatalogue::Load();
    // Dolls of two topics, neither of them the last match's.
    for (int id : {100, 101}) {
        const PremiumDollScriptable* premium = catalogue->Find(id);
        ASSERT_NE(premium, nullptr) << id;
        for (bool fromGift : {false, true}) {
            manager->selectedFashionEvent = PremiumDollView::Topic(3);  // the last match's topic
            engine::GameObject* from = engine::GameObject::Create("TryFrom");
            if (fromGift) {
                auto* gift = from->AddComponent<GiftRandomSkin>();
                gift->premiumCharacter = premium;
                gift->TryData();
            } else {
                auto* cell = from->AddComponent<WardrobeDollCell>();
                cell->premiumCharacterData = premium;
                cell->TryData();
            }
            Open();
            // Her picture, as the wardrobe and the gift draw it.
            DollImage* picture =
                PremiumDollView::Add(canvas, "Picture", UiPlace::Fill(), {300, 500});
            PremiumDollView::Draw(*picture, premium->itemIds, premium->characterTopicId);
            for (std::size_t slot = 0; slot < picture->listDecoreObjects.size(); ++slot) {
                engine::Image* shown = picture->listDecoreObjects[slot].get();
                engine::Image* worn = skin->characterImage->listDecoreObjects[slot].get();
                ASSERT_TRUE(shown && worn);
                EXPECT_EQ(worn->sprite, shown->sprite)
                    << "doll " << id << (fromGift ? " from the gift" : " from the wardrobe")
                    << ", slot " << slot;
            }
            engine::Destroy(canvas->gameObject());
            engine::Destroy(from);
            engine.StepFrames(1);
        }
    }
}

TEST_F(DressUpStartTest, EditShowsTheSavedLookAndSavingUpdatesThatRecord) {
    manager->userData().listCharacters.clear();
    DollDecoreData other = SavedDoll(3, "Ann");
    manager->SaveNewCharacter(other);
    DollDecoreData doll = SavedDoll(8, "Bella");
    manager->SaveNewCharacter(doll);
    manager->SetSelectedCharacter(*manager->GetCharacterDataWithId(8));
    UserData::selectedModel(0);  // the edited doll keeps its own body

    Open();
    EXPECT_FALSE(skin->isTryData);
    EXPECT_EQ(*skin->listItemIdSelected, doll.listSelectedItemId);
    EXPECT_EQ(skin->Selected(1), 1);
    EXPECT_EQ(skin->data.characterId, 8);
    EXPECT_EQ(skin->data.paintImagePath, "paint_7");
    skin->ChangeDecoreItem(14, 6);
    EXPECT_EQ(manager->GetCharacterDataWithId(8)->listSelectedItemId[14], 4)
        << "the record changes only when saved";

    skin->SaveDecoreData("");
    ASSERT_EQ(manager->userData().listCharacters.size(), 2u);
    const DollDecoreData* saved = manager->GetCharacterDataWithId(8);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->characterName, "Bella");
    EXPECT_EQ(saved->listSelectedItemId[14], 6);
    EXPECT_EQ(manager->GetCharacterDataWithId(3)->listSelectedItemId[14], 4);
    EXPECT_NE(UserData::userDollDataJson().find("Bella"), std::string::npos);
}

TEST_F(DressUpStartTest, ANewOrUnsavedSelectionStartsFromTheModelsDefaultLook) {
    UserData::selectedModel(1);
    // A record that is not in the saved list (the add cell's, or one deleted
    // since) is not edited: the doll is new.
    manager->SetSelectedCharacter(SavedDoll(42, "Gone"));
    Open();
    EXPECT_NE(skin->data.characterId, 42);
    EXPECT_EQ(skin->Selected(1), 1);
    EXPECT_EQ(*skin->listItemIdSelected, [&] {
        std::vector<int> look = Padded(skin->selectedDefaultModel);
        look[1] = 1;
        return look;
    }());
}

TEST_F(DressUpStartTest, AShortOrOddTriedLookStillOpens) {
    manager->isTryingWardrobe = true;
    DollDecoreData tried;
    tried.listSelectedItemId = {0, 99};  // too short, a model that does not exist
    manager->SetSelectedCharacter(tried);
    UserData::selectedModel(1);
    Open();
    ASSERT_EQ(skin->listItemIdSelected->size(),
              static_cast<std::size_t>(DollConst::CATEGORY_COUNT));
    EXPECT_EQ(skin->Selected(1), 1) << "an unknown body falls back to the chosen model";
    EXPECT_EQ(skin->Selected(0), 0);
}

}  // namespace
