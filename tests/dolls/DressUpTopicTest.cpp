// Which topic's catalogue a visit to the dress-up screen dresses from, and
// the topic a saved look keeps.
#include <functional>
#include <string>

#include "core/UserData.h"
#include "dolls/DressUpFixture.h"
#include "dolls/dressup/DressUpTopic.h"
#include "resources/Resources.h"

namespace {

class DressUpTopicTest : public DressUpFixture {
protected:
    // matchPending is shared by the whole program and holds a lambda that refers to a local test
    // case. It has to be emptied here, or a later test could call it after that case is gone.
    ~DressUpTopicTest() override { DressUpTopic::matchPending() = nullptr; }

    void LastMatchOn(const char* name) {
        int index = DressUpTopic::IndexOf(name);
        // A failed assertion leaves only this helper, not the test, but it keeps a negative index
        // away from At.
        ASSERT_GE(index, 0) << name;
        manager->selectedFashionEvent = DressUpTopic::At(index);
    }
    // No topic gives an empty string, so a comparison fails with a readable message instead of
    // reading through an empty value.
    std::string Dressed() { return skin->visitTopic ? skin->visitTopic->eventName : ""; }
};

TEST_F(DressUpTopicTest, AVisitDressesInTheRecordsTopicUnlessItIsAMatch) {
    struct Case {
        const char* what;
        bool tryOn;       // a wardrobe or gift try-on, else a saved doll edited
        int recordTopic;  // -1: a record stored before topics were kept
        bool match;
        const char* dressed;
    };
    // The record's topic wins when it is a listed one. Topics -1 and 42 fall back to the last
    // match's Wedding, and in the last row a pending match beats the record's valid topic 2.
    const Case cases[] = {
        {"try-on of a Traditional doll", true, 2, false, "Traditional"},
        {"edit of a Bikini doll", false, 6, false, "Bikini"},
        {"edit of an old record", false, -1, false, "Wedding"},
        {"a record of a topic no longer listed", false, 42, false, "Wedding"},
        {"a match left with a try-on selected", true, 2, true, "Wedding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LastMatchOn("Wedding");
        DressUpTopic::matchPending() = [&c] { return c.match; };
        DollDecoreData doll(7, "Ivy");
        doll.characterTopicId = c.recordTopic;
        // Each case starts with an empty list, so the doll with id 7 found below is the one this
        // case stored.
        manager->userData().listCharacters.clear();
        manager->isTryingWardrobe = c.tryOn;
        if (c.tryOn) {
            manager->SetSelectedCharacter(doll);
        } else {
            // An edit needs its record in the saved list before it is selected; a try-on is
            // selected without being saved.
            manager->SaveNewCharacter(doll);
            manager->SetSelectedCharacter(*manager->GetCharacterDataWithId(7));
        }
        Open();
        EXPECT_EQ(Dressed(), c.dressed);
        EXPECT_EQ(skin->characterImage->decoreConfig,
                  engine::Resources::Load<DollConfigScriptable>(
                      std::string("ListSpriteTopics/DecoreConfig") + c.dressed));
        // The visit may dress in another topic, but it must leave the last match's topic as it
        // was.
        EXPECT_EQ(manager->selectedFashionEvent->eventName, "Wedding");
        // The screen is torn down and a frame run, so the next case opens a fresh one.
        engine::Destroy(canvas->gameObject());
        engine.StepFrames(1);
    }
}

TEST_F(DressUpTopicTest, ASavedLookKeepsTheTopicItWasDressedIn) {
    LastMatchOn("School");
    Open();
    skin->SaveDecoreData("Sam");
    DollDecoreData* saved = manager->GetCharacterDataWithId(skin->data.characterId);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->characterTopicId, DressUpTopic::IndexOf("School"));

    // An edited look saved into the selected doll takes the visit's topic too.
    UserData::selectedCharacterId(saved->characterId);
    // Wiping the topic written by the first save means the check below can pass only if
    // SaveCharacter writes it again.
    saved->characterTopicId = -1;
    skin->SaveCharacter();
    EXPECT_EQ(manager->GetCharacterDataWithId(saved->characterId)->characterTopicId,
              DressUpTopic::IndexOf("School"));
}

}  // namespace
