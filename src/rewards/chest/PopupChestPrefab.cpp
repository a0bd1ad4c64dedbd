/*
 * Assembles the reward screen as a tree of UI objects and gives PopupChest the references it works
 * with. Build makes the popup frame first, because its root carries the PopupChest component that
 * the later pieces are assigned to, and connects the four buttons at the end. The reward amounts
 * are left empty and no round is started here: amounts, lit keys and visible buttons come from
 * PopupChest::Begin. The chest preview has its own builder, since the screen loads it later and by
 * a separate path.
 */
#include "rewards/chest/PopupChestPrefab.h"

#include <string>

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiBalanceCounter.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "core/ui/kit/UiProgressBar.h"
#include "rewards/chest/ChestCamera.h"
#include "rewards/chest/ChestRewardAnimation.h"
#include "rewards/chest/PopupChest.h"
#include "rewards/trophyroad/PopupChestTrophyReward.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Matches PopupChest::OnHideTapped, which opens the chest room above two keys, so a full bar means
// the room is due. LandingSlot also wraps at this number, through the size of listGoKeys.
constexpr int KEY_SLOTS = 3;

// Returns the amount label, empty until FillView writes to it. The row goes out through the last
// parameter, because Build hangs the flight's start marker on it and keeps the key row for hiding;
// null is accepted when the row is not needed.
engine::Text* RewardRow(engine::RectTransform* body, const std::string& name,
                        const std::string& icon, float y, engine::RectTransform** row) {
    engine::RectTransform* rt =
        UiRect::Create(name, body, UiPlace::At({-150.0f, y}, {300.0f, 120.0f}));
    UiImage::Add(UiRect::Create("Icon", rt, UiPlace::At({-90.0f, 0.0f}, {110.0f, 110.0f})), icon,
                 false);
    engine::Text* t =
        UiLabel::Add(rt, "Text", "", UiPlace::At({60.0f, 0.0f}, {180.0f, 100.0f}),
                     {.fontSize = 60, .bold = true, .alignment = engine::TextAnchor::MiddleLeft});
    if (row) *row = rt;
    return t;
}

}  // namespace

engine::GameObject* PopupChestPrefab::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, PopupChest::PREFAB_NAME,
                                                    PopupChest::text_title_win, {940.0f, 1560.0f});
    // The screen closes through its own Continue button, once rewards are collected.
    parts.closeButton->gameObject()->SetActive(false);
    // Keeps the frame's own button apart by name from ButtonClose, which is built below.
    parts.closeButton->gameObject()->SetName("FrameClose");
    auto* chest = parts.root->AddComponent<PopupChest>();
    chest->popup = parts.animator;
    chest->textTitle = parts.title;
    engine::RectTransform* body = parts.body;

    // Stays empty until MakePreview puts the chest under it, 4.5 s into a win or 0.1 s into a
    // loss.
    chest->chestHolder =
        UiRect::Create("ChestHolder", body, UiPlace::At({0.0f, 470.0f}, {380.0f, 320.0f}));

    // Trophy bar.
    engine::RectTransform* bar =
        UiRect::Create("TrophyBar", body, UiPlace::At({40.0f, 140.0f}, {600.0f, 60.0f}));
    UiImage::Add(UiRect::Create("Icon", bar, UiPlace::At({-360.0f, 0.0f}, {110.0f, 110.0f})),
                 "UI/trophy", false);
    UiProgressBar* progress = UiProgressBar::Build(bar, "Progress", UiPlace::Fill());
    // Gets its fill and label here, ahead of PopupChest::Begin, which restarts this component each
    // round.
    auto* anim = bar->gameObject()->AddComponent<ChestRewardAnimation>();
    anim->imageProcess = progress->fill;
    anim->textProcessValue =
        UiLabel::Fill(bar, "TextProcessValue", "", {.fontSize = 40, .bold = true});
    chest->rewardAnimation = anim;
    // Between the chest and the trophy bar whose step it follows.
    engine::RectTransform* noticeRow =
        UiRect::Create("TrophyRewardNotice", body, UiPlace::At({0.0f, 240.0f}, {720.0f, 150.0f}));
    chest->trophyReward = PopupChestTrophyReward::Build(noticeRow);

    // The rewards and their collect buttons.
    engine::RectTransform* coinRow = nullptr;
    chest->textDiamonReward = RewardRow(body, "DiamondReward", "UI/coin", 20.0f, &coinRow);
    // Has the same offset as the icon in RewardRow, so the coins burst out of the coin picture.
    // Move the two together; the key row's marker follows the same rule.
    chest->flyInitDiamond =
        UiRect::Create("FlyInitDiamond", coinRow, UiPlace::At({-90.0f, 0.0f}, {10, 10}));
    chest->buttonGetDiamond = UiButton::Add(body, "ButtonGetDiamond", "Collect",
                                            UiPlace::At({200.0f, 20.0f}, {330.0f, 120.0f}), {}, {});
    engine::RectTransform* keyRow = nullptr;
    chest->textTicketReward = RewardRow(body, "TicketReward", "UI/key", -130.0f, &keyRow);
    chest->flyInitTicket =
        UiRect::Create("FlyInitTicket", keyRow, UiPlace::At({-90.0f, 0.0f}, {10, 10}));
    chest->buttonGetTicket =
        UiButton::Add(body, "ButtonGetTicket", "Collect",
                      UiPlace::At({200.0f, -130.0f}, {330.0f, 120.0f}), {}, {});
    // Begin hides this whole row on a loss, with its icon, text and flight marker. The collect
    // button is a child of body, not of the row, so Begin has to switch it separately.
    chest->ticketReward = keyRow->gameObject();

    // The key bar: a slot lights while fewer keys than its number are stored.
    engine::RectTransform* keys =
        UiRect::Create("KeyBar", body, UiPlace::At({0.0f, -290.0f}, {480.0f, 140.0f}));
    for (int i = 0; i < KEY_SLOTS; ++i) {
        // The slots stand at (i - 1) * 150, that is at -150, 0 and 150, which centres three of
        // them; another KEY_SLOTS needs another offset.
        engine::RectTransform* slot = UiRect::Create(
            "KeySlot" + std::to_string(i), keys,
            UiPlace::At({(static_cast<float>(i) - 1.0f) * 150.0f, 0.0f}, {130.0f, 130.0f}));
        UiImage::Add(slot, "UI/Chest/key_slot", false);
        // Only this inner picture goes into listGoKeys, so the slot's background stays visible
        // while its key is off. The push order is the index that UpdateViewKeys and LandingSlot
        // count by.
        engine::RectTransform* lit =
            UiRect::Create("Key", slot, UiPlace::Fill().Inset(12, 12, 12, 12));
        chest->listGoKeys.push_back(UiImage::Add(lit, "UI/key", false));
    }

    // 220 is twice the win reward of 110. FillView rewrites it each round through textGetX2, and
    // leaves it alone if the label is not found below.
    chest->buttonGetX2 = UiButton::Add(body, "ButtonGetX2", "Get 220",
                                       UiPlace::At({0.0f, -450.0f}, {460.0f, 130.0f}),
                                       {.sprite = "UI/button_video"}, {});
    chest->textGetX2 =
        chest->buttonGetX2->gameObject()->Find("Text")
            ? chest->buttonGetX2->gameObject()->Find("Text")->GetComponent<engine::Text>()
            : nullptr;
    chest->buttonClose = UiButton::Add(body, "ButtonClose", "Continue",
                                       UiPlace::At({0.0f, -600.0f}, {400.0f, 120.0f}),
                                       {.sprite = "UI/button_go"}, {});

    // The balance views that slide in while coins or a key fly.
    engine::RectTransform* root = UiRect::Create("CurrencyViews", parts.root, UiPlace::Fill());
    // The x given here is the shown position, the same one StartCoinFlight slides to. Anchor and
    // pivot sit on the right edge, so the view rests 20 units inside it, and a large positive x,
    // such as 620 for a width of 300, takes it out of sight.
    UiBalanceCounter* coins = UiBalanceCounter::Build(
        root, "DiamondView", UiBalanceCounter::Kind::Coin,
        UiPlace::At({-PopupChest::diamond_view_x, -140.0f}, {300.0f, 110.0f})
            .Anchor({1.0f, 1.0f})
            .Pivot({1.0f, 0.5f}));
    chest->rectDiamondView = coins->gameObject()->GetComponent<engine::RectTransform>();
    // The chest counts its own coins up; the counter's live refresh would jump ahead.
    coins->SetEnabled(false);
    chest->textCurrentDiamond =
        coins->gameObject()->Find("TextValue")
            ? coins->gameObject()->Find("TextValue")->GetComponent<engine::Text>()
            : nullptr;
    chest->flyTargetDiamond =
        UiRect::Create("FlyTargetDiamond", chest->rectDiamondView.get(),
                       UiPlace::At({-100.0f, 0.0f}, {10, 10}).Anchor({1.0f, 0.5f}));
    // Mirrors the coin view on the left edge, so its hidden x is negative. PopupChest keeps no
    // text for the key balance, so this counter stays enabled.
    UiBalanceCounter* keyView =
        UiBalanceCounter::Build(root, "TicketView", UiBalanceCounter::Kind::Key,
                                UiPlace::At({PopupChest::ticket_view_x, -140.0f}, {300.0f, 110.0f})
                                    .Anchor({0.0f, 1.0f})
                                    .Pivot({0.0f, 0.5f}));
    chest->rectTicketView = keyView->gameObject()->GetComponent<engine::RectTransform>();

    PopupChest* c = chest;
    engine::Ref<PopupChest> ref(c);
    // The handlers hold a Ref and test it, so a click after the component is gone does nothing.
    // Repeated taps are sorted out by the flags inside PopupChest.
    chest->buttonGetDiamond->onClick.Connect(chest, [ref] {
        if (ref) ref->OnGetDiamondTapped();
    });
    chest->buttonGetTicket->onClick.Connect(chest, [ref] {
        if (ref) ref->OnGetTicketTapped();
    });
    chest->buttonGetX2->onClick.Connect(chest, [ref] {
        if (ref) ref->OnGetX2();
    });
    chest->buttonClose->onClick.Connect(chest, [ref] {
        if (ref) ref->OnHideTapped();
    });
    return parts.root;
}

// MakePreview instantiates the preview by path, and EnableGlow then looks for a ChestCamera on it
// to reach the glow.
engine::GameObject* PopupChestPrefab::BuildPreview(engine::GameObject* parent) {
    return ChestCamera::Build(parent);
}
