/*
 * Assembles the chest room's whole object tree and hands the room component references to the
 * parts it drives later. Build makes the popup frame, adds the room to its root, then works down
 * the body: teaser, coin counter, chest grid, key row. The lists it fills are positional, so entry
 * i of the chests and of the prize texts belongs to slot i, and a tap reports that same i to
 * OnRewardTapped. Nothing here shuffles prizes or spends keys; that state stays in the room.
 */
#include "rewards/chestroom/PopupChestRoomPrefab.h"

#include <array>
#include <string>

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiBalanceCounter.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "rewards/chestroom/PopupChestRoom.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

const char* PopupChestRoomPrefab::ChestSprite(int i) {
    // The array is sized by CHEST_COUNT, so raising the count without adding names would leave
    // null pointers at the end.
    static const std::array<const char*, CHEST_COUNT> sprites{
        "UI/ChestRoom/chest_00", "UI/ChestRoom/chest_01", "UI/ChestRoom/chest_02",
        "UI/ChestRoom/chest_03", "UI/ChestRoom/chest_04", "UI/ChestRoom/chest_05",
        "UI/ChestRoom/chest_06", "UI/ChestRoom/chest_07", "UI/ChestRoom/chest_08",
        "UI/ChestRoom/chest_09", "UI/ChestRoom/chest_10", "UI/ChestRoom/chest_11"};
    // An index outside 0 to 11 gets the plain closed chest instead of reading past the array.
    return i >= 0 && i < CHEST_COUNT ? sprites[static_cast<std::size_t>(i)] : "UI/chest_closed";
}

engine::GameObject* PopupChestRoomPrefab::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, PopupChestRoom::PREFAB_NAME, "Chest Room", {980.0f, 1640.0f});
    // The room closes itself after the third key.
    parts.closeButton->gameObject()->SetActive(false);
    parts.closeButton->gameObject()->SetName("FrameClose");
    auto* room = parts.root->AddComponent<PopupChestRoom>();
    room->popup = parts.animator;
    engine::RectTransform* body = parts.body;

    // Teaser: grandparent block > frame > picture.
    engine::RectTransform* teaser =
        UiRect::Create("BestReward", body, UiPlace::At({0.0f, 590.0f}, {700.0f, 170.0f}));
    UiImage::Add(teaser, "UI/panel", false);
    engine::RectTransform* frame =
        UiRect::Create("Frame", teaser, UiPlace::At({-250.0f, 0.0f}, {150.0f, 150.0f}));
    UiImage::Add(frame, "UI/list_cell", false);
    room->imageBestReward = UiImage::Add(
        UiRect::Create("ImageBestReward", frame, UiPlace::Fill().Inset(10, 10, 10, 10)), "", false);
    UiLabel::Add(teaser, "TextBestReward", "Win matches to unlock it!",
                 UiPlace::At({90.0f, 0.0f}, {480.0f, 140.0f}), {.fontSize = 38, .bold = true});

    UiBalanceCounter* coins =
        UiBalanceCounter::Build(body, "CoinView", UiBalanceCounter::Kind::Coin,
                                UiPlace::At({0.0f, 440.0f}, {300.0f, 100.0f}));
    coins->SetEnabled(false);  // the room counts its coins up itself
    // The text is looked up by name inside the counter; if there is no such child, textCoin stays
    // empty.
    if (engine::GameObject* value = coins->gameObject()->Find("TextValue"))
        room->textCoin = value->GetComponent<engine::Text>();
    room->flyTargetDiamond = coins->gameObject()->GetComponent<engine::RectTransform>();

    // The tap handlers hold this Ref rather than the raw pointer, so a tap that outlives the room
    // does nothing.
    engine::Ref<PopupChestRoom> ref(room);
    const float cell = 200.0f;
    for (int i = 0; i < CHEST_COUNT; ++i) {
        int col = i % COLUMNS, row = i / COLUMNS;
        // Columns are 220 apart and centred on 0 (-330, -110, 110, 330); rows step down by 230
        // from 210. Chest 6 is column 2, row 1, so it sits at (110, -20). The 1.5 is half of
        // COLUMNS - 1 and has to change with it.
        engine::Vec2 pos{(static_cast<float>(col) - 1.5f) * (cell + 20.0f),
                         210.0f - static_cast<float>(row) * (cell + 30.0f)};
        engine::RectTransform* slot =
            UiRect::Create("Slot" + std::to_string(i), body, UiPlace::At(pos, {cell, cell}));
        engine::Button* chest = UiButton::Add(slot, "Chest" + std::to_string(i), "",
                                              UiPlace::Fill(), {.sprite = ChestSprite(i)}, {});
        chest->onClick.Connect(room, [ref, i] {
            if (ref) ref->OnRewardTapped(i);
        });
        room->listGoChests.push_back(chest->gameObject()->GetComponent<engine::RectTransform>());
        // The badge is a sibling of the chest under the slot, not its child, so scaling or hiding
        // the chest leaves the badge alone.
        engine::RectTransform* badge =
            UiRect::Create("Prize", slot, UiPlace::At({0, 0}, {170.0f, 110.0f}));
        UiImage::Add(badge, "UI/ChestRoom/prize_badge", false);
        room->listTextRewards.push_back(
            UiLabel::Fill(badge, "TextReward", "", {.fontSize = 52, .bold = true}));
        // Only the badge is switched off; the slot and its chest stay active.
        badge->gameObject()->SetActive(false);
    }

    engine::RectTransform* keys =
        UiRect::Create("Keys", body, UiPlace::At({0.0f, -560.0f}, {520.0f, 150.0f}));
    for (int k = 0; k < PopupChestRoom::KEYS_PER_ROOM; ++k) {
        // Subtracting 1 centres exactly three keys, at -170, 0 and 170. With another KEYS_PER_ROOM
        // the row would sit off centre.
        engine::RectTransform* key = UiRect::Create(
            "Key" + std::to_string(k), keys,
            UiPlace::At({(static_cast<float>(k) - 1.0f) * 170.0f, 0.0f}, {130.0f, 130.0f}));
        UiImage::Add(key, "UI/key", false);
        room->listGoKeys.push_back(key);
    }
    return parts.root;
}
