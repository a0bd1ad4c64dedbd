// The room: parts unlocked in order for coins, variants chosen and stored
// at once, and the selector's slide.
#include "DecorFixture.h"
#include "decor/room/RoomDecor.h"
#include "json/RecordJson.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace {

// Opens the room scene and checks its nine parts, held in listDecorIndex as the chosen variant
// number or -1 for a part still locked. Parts 0 and 1 start open, and the others are bought one at
// a time in index order. Tests store coins or a room document first, then call OpenRoom(), which
// sets the room pointer that OfferedUnlocks() reads. Results are checked on the live room and also
// through LoadRoom(), which shows what was really stored.
class RoomDecorTest : public DecorTest {
protected:
    RoomDecor& OpenRoom() {
        engine.scenes().LoadScene(GameScenes::ROOM_DECOR_SCENE);
        engine.StepFrames(2);
        for (engine::GameObject* root : engine.scenes().GetActiveScene().GetRootGameObjects()) {
            if (auto* r = root->GetComponentInChildren<RoomDecor>()) room = r;
        }
        EXPECT_NE(room, nullptr);
        return *room;
    }
    std::vector<int> OfferedUnlocks() {
        std::vector<int> parts;
        // Gathers each part whose unlock button is showing. A list, unlike a single number, lets
        // tests prove that exactly one part is on offer, or none once all are open.
        for (int p = 0; p < RoomDecorData::PART_COUNT; ++p) {
            if (room->listUnlockButtons[static_cast<std::size_t>(p)]->activeSelf())
                parts.push_back(p);
        }
        return parts;
    }
    RoomDecor* room = nullptr;
};

TEST_F(RoomDecorTest, AFreshRoomOffersOnlyTheDecorUnlockAndDrawsFloorAndWall) {
    RoomDecor& r = OpenRoom();
    EXPECT_EQ(r.decorData.listDecorIndex, (std::vector<int>{0, 0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(OfferedUnlocks(), std::vector<int>{2});
    for (int p = 0; p < RoomDecorData::PART_COUNT; ++p) {
        EXPECT_EQ(r.listDecorImages[static_cast<std::size_t>(p)]->gameObject()->activeSelf(), p < 2)
            << p;
    }
    EXPECT_GE(r.VariantCount(2), 3);
}

TEST_F(RoomDecorTest, UnlockingEveryLockedPartCosts2100CoinsInOrder) {
    // Exactly enough for the seven locked parts, 2 to 8. The balance of 0 at the end also shows
    // that the refused calls cost nothing.
    UserData::coin(2100);
    RoomDecor& r = OpenRoom();
    for (int p = 2; p < RoomDecorData::PART_COUNT; ++p) {
        // While p is 2 this asks for part 3, which must wait its turn. At p = 8 there is no next
        // part, so this call already opens part 8, and the one below repeats it and must change
        // nothing.
        r.UnlockDecor(p + 1 < RoomDecorData::PART_COUNT ? p + 1 : p);  // out of order: refused
        r.UnlockDecor(p);
        EXPECT_EQ(r.decorData.listDecorIndex[static_cast<std::size_t>(p)], 0) << p;
        EXPECT_EQ(r.roomDecorIndex, p) << "the new part opens in the selector";
        engine.Advance(RoomDecor::SELECTOR_SECONDS + 0.1f);
        EXPECT_EQ(OfferedUnlocks(),
                  p + 1 < RoomDecorData::PART_COUNT ? std::vector<int>{p + 1} : std::vector<int>{});
    }
    EXPECT_EQ(UserData::coin(), 0);
    EXPECT_EQ(RoomDecor::LoadRoom().listDecorIndex, std::vector<int>(9, 0));
}

TEST_F(RoomDecorTest, TooFewCoinsShowTheNoticeAndChangeNothing) {
    UserData::coin(299);
    RoomDecor& r = OpenRoom();
    r.UnlockDecor(2);
    // The notice alone would not prove a refusal, so the balance and the lock are checked too.
    EXPECT_TRUE(r.goPopupNotEnough->activeSelf());
    EXPECT_EQ(UserData::coin(), 299);
    EXPECT_EQ(r.decorData.listDecorIndex[2], -1);
}

TEST_F(RoomDecorTest, AChosenVariantIsDrawnMarkedAndStoredAtOnce) {
    RoomDecor& r = OpenRoom();
    r.OnRoomTapped(1);
    engine.Advance(RoomDecor::SELECTOR_SECONDS + 0.1f);
    EXPECT_FALSE(r.isHided);
    r.OnItemTapped(2);
    EXPECT_EQ(RoomDecor::LoadRoom().listDecorIndex[1], 2);
    EXPECT_EQ(r.listDecorImages[1]->sprite, r.roomDecorConfig->listParts[1].variants[2]);
    for (int j = 0; j < static_cast<int>(r.listItemButtons.size()); ++j) {
        engine::GameObject* button = r.listItemButtons[static_cast<std::size_t>(j)]->gameObject();
        EXPECT_EQ(button->activeSelf(), j < r.VariantCount(1))
            << "only buttons with a variant behind them";
        // The mark of the chosen variant is found by position, as child 4, so this check depends
        // on the order of the button's children.
        EXPECT_EQ(button->GetChild(4)->activeSelf(), j == 2) << j;
    }
    // Drops the sounds of the earlier taps, so the list compared below holds this tap alone.
    sounds.clear();
    r.OnRoomTapped(1);
    EXPECT_EQ(sounds, std::vector<int>{RoomDecor::SOUND_TAP})
        << "the open part again: only the sound";
}

TEST_F(RoomDecorTest, VariantTapsWhileTheSelectorSlidesAwayAreIgnored) {
    RoomDecor& r = OpenRoom();
    r.OnRoomTapped(0);
    engine.Advance(RoomDecor::SELECTOR_SECONDS + 0.1f);
    r.OnItemTapped(1);
    r.OnHideSelector();
    EXPECT_TRUE(r.isHided);
    r.OnItemTapped(2);  // a button still on screen during the slide
    engine.Advance(RoomDecor::SELECTOR_SECONDS + 0.1f);
    // Part 0 keeps the 1 chosen before the slide; a 2 here would mean the late tap got through.
    EXPECT_EQ(RoomDecor::LoadRoom().listDecorIndex,
              (std::vector<int>{1, 0, -1, -1, -1, -1, -1, -1, -1}));
    // Numbers beyond the variants and parts must leave the stored choice alone.
    r.OnItemTapped(99);
    r.OnRoomTapped(42);
    EXPECT_EQ(RoomDecor::LoadRoom().listDecorIndex[0], 1);
}

TEST_F(RoomDecorTest, AnUnreadableOrMisshapenRoomDocumentFallsBackToTheFreshRoom) {
    // Text that is no JSON, a list of two entries instead of nine, and a string in place of the
    // list. Each must give the complete fresh room, not a half-filled one.
    for (const char* text :
         {"not json", "{\"listDecorIndex\": [0, 0]}", "{\"listDecorIndex\": \"x\"}"}) {
        UserData::roomDecorDataJson(text);
        EXPECT_EQ(RoomDecor::LoadRoom().listDecorIndex,
                  (std::vector<int>{0, 0, -1, -1, -1, -1, -1, -1, -1}))
            << text;
    }
    // Nine numbers, so this document is accepted. Part 1 asks for variant 9, which affects only
    // its drawing, and part 2 is already open, which makes part 3 the next on offer.
    UserData::roomDecorDataJson("{\"listDecorIndex\": [2, 9, 0, -1, -1, -1, -1, -1, -1]}");
    RoomDecor& r = OpenRoom();
    EXPECT_EQ(r.listDecorImages[1]->sprite, r.roomDecorConfig->listParts[1].variants[0])
        << "a variant the room does not have draws as the first";
    EXPECT_EQ(OfferedUnlocks(), std::vector<int>{3});
}

}  // namespace
