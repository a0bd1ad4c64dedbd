/*
 * Builds the sign-in popup and runs its claims. The saved claim count, daySignin, drives the view:
 * divided by DAYS it picks the doll, and the remainder picks the current cell. OnEnable refreshes
 * the claim state and then the view; a tap on the current cell or on the button leads to Claim,
 * which saves the claim, shows the reward, redraws and hides the popup. UpdateView leaves the
 * current picture and index in members that Claim and OnItemSign read later, so it must run before
 * a tap is handled.
 */
#include "rewards/signin/DailyRewardPopup.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/DollUtilities.h"
#include "dolls/ServiceCalls.h"
#include "dolls/premium/PremiumDollCatalogue.h"
#include "dolls/premium/PremiumDollView.h"
#include "rewards/signin/ItemDailyReward.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Keeps what follows the last slash, so "a/b" gives "b"; a path without a slash comes back whole.
std::string FileName(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// For k = 3 the result is "Sign-in within 7 days (3/7)". The format must contain "{0}", because
// the result of find goes to replace unchecked.
std::string CountText(int k) {
    std::string bracket = DailyRewardPopup::formatStringSigninDayCount;
    bracket.replace(bracket.find("{0}"), 3, std::to_string(k));
    return std::string(DailyRewardPopup::DEFAILT_TEXT_SIGNIN) + bracket;
}

}  // namespace

engine::Signal<>& DailyRewardPopup::refreshLoginDot() {
    static engine::Signal<> signal;
    return signal;
}

bool DailyRewardPopup::IsClaimAvailable() {
    return UserData::dateSignin() != DollUtilities::GetTodayString();
}

engine::GameObject* DailyRewardPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, NAME, "DAILY REWARD", {980.0f, 1500.0f});
    auto* popup = parts.root->AddComponent<DailyRewardPopup>();
    engine::RectTransform* body = parts.body;
    UiImage::Add(
        UiRect::Create("DollStage", body,
                       UiPlace::At({0.0f, -250.0f}, {440.0f, 440.0f}).Anchor({0.5f, 1.0f})),
        "Signin/doll_stage", false);
    popup->characterImage = PremiumDollView::Add(
        body, "characterImage", UiPlace::At({0.0f, -250.0f}, {440.0f, 460.0f}).Anchor({0.5f, 1.0f}),
        {280.0f, 460.0f});
    popup->textSkinName =
        UiLabel::Add(body, "textSkinName", "",
                     UiPlace::At({0.0f, -495.0f}, {800.0f, 66.0f}).Anchor({0.5f, 1.0f}),
                     {.fontSize = 50, .bold = true});
    popup->textCountDay =
        UiLabel::Add(body, "textCountDay", "",
                     UiPlace::At({0.0f, -550.0f}, {800.0f, 50.0f}).Anchor({0.5f, 1.0f}),
                     {.fontSize = 38, .color = UiPalette::TEXT_SOFT});
    // Cells are placed around the centre of this box, so the x and y values below are offsets from
    // its middle.
    engine::RectTransform* cells =
        UiRect::Create("dailyRewardItems", body,
                       UiPlace::At({0.0f, 395.0f}, {900.0f, 440.0f}).Anchor({0.5f, 0.0f}));
    // The tap handlers hold a Ref and test it before use, rather than keeping a bare pointer to
    // the popup.
    engine::Ref<DailyRewardPopup> self(popup);
    for (int i = 0; i < DAYS; ++i) {
        ItemDailyReward* cell = ItemDailyReward::Build(cells, i);
        // Four on the first row, three centred below.
        const int row = i < 4 ? 0 : 1;
        const int col = i < 4 ? i : i - 4;
        // Cells sit 210 apart, with x at -315, -105, 105 and 315 on the first row and -210, 0 and
        // 210 on the second.
        const float x = row == 0 ? -315.0f + 210.0f * static_cast<float>(col)
                                 : -210.0f + 210.0f * static_cast<float>(col);
        engine::RectTransform::Of(*cell->gameObject())
            .SetAnchoredPosition({x, row == 0 ? 112.0f : -112.0f});
        cell->onTapped = [self](int index) {
            if (self) self->OnItemSign(index);
        };
        // Cells are stored in day order, and UpdateView takes the position in this list as the
        // day's index.
        popup->dailyRewardItems.emplace_back(cell);
    }
    popup->buttonSign = UiButton::Add(
        body, "buttonSign", "Claim",
        UiPlace::At({0.0f, 95.0f}, {420.0f, 130.0f}).Anchor({0.5f, 0.0f}), {}, [self] {
            if (self) self->OnSignTapped();
        });
    return parts.root;
}

void DailyRewardPopup::Awake() {
    // premiumCharacters holds bare pointers obtained from the catalogue, so the catalogue is kept
    // in a member beside them.
    catalogue_ = PremiumDollCatalogue::Load();
    premiumCharacters = catalogue_->List(catalogue_->signinCycle);
}

void DailyRewardPopup::OnEnable() {
    // Both are cleared first because UpdateView sets them only when it meets the current cell;
    // after the last cycle it returns early and they must stay empty.
    currentItemSprite.clear();
    selectedRewardIndex = -1;
    SetClaimActive(IsClaimAvailable());
    UpdateView();
}

// Keeps the flag and the button in step. The flag also guards taps on the cells, which the
// button's own state does not cover.
void DailyRewardPopup::SetClaimActive(bool active) {
    canClaim_ = active;
    if (engine::Button* button = buttonSign.get()) button->SetInteractable(active);
}

// With 9 claims made, cycle is 1 and k is 2: the second doll is shown, cells 0 and 1 are claimed,
// cell 2 is current and the rest are normal. A negative saved count is taken as 0.
void DailyRewardPopup::UpdateView() {
    const int n = std::max(UserData::daySignin(), 0);
    const int cycle = n / DAYS;
    // Also taken when the catalogue lists no dolls at all; the null premiumCharacter then tells
    // Claim that there is nothing to unlock.
    if (cycle >= static_cast<int>(premiumCharacters.size())) {
        premiumCharacter = nullptr;
        for (auto& cell : dailyRewardItems) {
            if (cell) cell->SetState(DailyRewardItemState::claimed);
        }
        if (!premiumCharacters.empty()) {
            const PremiumDollScriptable* last = premiumCharacters.back();
            if (DollImage* doll = characterImage.get())
                PremiumDollView::Draw(*doll, last->itemIds, last->characterTopicId);
            if (engine::Text* name = textSkinName.get()) name->text = last->skinName;
        }
        if (engine::Text* count = textCountDay.get()) count->text = CountText(DAYS);
        return;
    }
    premiumCharacter = premiumCharacters[static_cast<std::size_t>(cycle)];
    if (DollImage* doll = characterImage.get())
        PremiumDollView::Draw(*doll, premiumCharacter->itemIds, premiumCharacter->characterTopicId);
    if (engine::Text* name = textSkinName.get()) name->text = premiumCharacter->skinName;
    const int k = n % DAYS;
    if (engine::Text* count = textCountDay.get()) count->text = CountText(k);
    const auto& sprites = premiumCharacter->rewardItemsSprite;
    for (int i = 0; i < static_cast<int>(dailyRewardItems.size()); ++i) {
        ItemDailyReward* cell = dailyRewardItems[static_cast<std::size_t>(i)].get();
        if (!cell) continue;
        // A doll may have fewer pictures than there are cells; the remaining cells get an empty
        // picture.
        const std::string sprite =
            i < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(i)] : "";
        cell->SetItemSprite(sprite);
        if (i < k) {
            cell->SetState(DailyRewardItemState::claimed);
        } else if (i == k) {
            cell->SetState(DailyRewardItemState::current);
            currentItemSprite = sprite;
            selectedRewardIndex = k;
        } else {
            cell->SetState(DailyRewardItemState::normal);
        }
    }
}

// Once the cycles are over selectedRewardIndex is -1, so no cell matches and only the button can
// still claim.
void DailyRewardPopup::OnItemSign(int index) {
    if (canClaim_ && index == selectedRewardIndex) Claim();
}

void DailyRewardPopup::OnSignTapped() {
    if (canClaim_) Claim();
}

// canClaim_ is a cached answer, so the date is checked again here before anything is saved.
void DailyRewardPopup::Claim() {
    // The day string decides: a second claim on one day never gets here.
    if (!IsClaimAvailable()) {
        SetClaimActive(false);
        return;
    }
    const int n = std::max(UserData::daySignin(), 0);
    // Count and date are saved before any reward is shown, so the claim is already recorded when
    // the later steps run.
    UserData::daySignin(n + 1);
    UserData::dateSignin(DollUtilities::GetTodayString());
    SetClaimActive(false);

    // Doll and day are taken before UpdateView below, which after a seventh claim moves
    // premiumCharacter on to the next doll.
    const PremiumDollScriptable* doll = premiumCharacter;
    const int k = n % DAYS;
    if (!currentItemSprite.empty()) {
        if (GameManagerData* manager = GameManagerData::Instance())
            manager->ShowPopupReceiveItem(currentItemSprite);
        // The slot is only needed for the log; -1 stands for no matching item and gives an empty
        // category.
        int slot = doll && k < static_cast<int>(doll->rewardItems.size())
                       ? doll->rewardItems[static_cast<std::size_t>(k)].decoreId
                       : -1;
        LogUnlockItem(slot, currentItemSprite);
    }
    // The seventh claim of a cycle: with n = 13, k is 6 and the second doll is unlocked.
    if (k == DAYS - 1 && doll) {
        UserData::UnlockPremiumCharacter(doll->characterId);
        for (std::size_t i = 0; i < doll->rewardItems.size(); ++i) {
            const std::string sprite =
                i < doll->rewardItemsSprite.size() ? doll->rewardItemsSprite[i] : "";
            LogUnlockItem(doll->rewardItems[i].decoreId, sprite);
        }
    }
    currentItemSprite.clear();
    selectedRewardIndex = -1;
    // The redraw already marks the next day's cell as current, but canClaim_ is false by now, so
    // tapping it does nothing.
    UpdateView();
    refreshLoginDot().Invoke();
    // n is the count before this claim, so the very first claim is logged as 0.
    ServiceCalls::Log("popup_daily_signin_tapped", "day_signin", n);
    if (auto* animator = gameObject()->GetComponent<AnimationPopup>()) animator->OnHide();
}

void DailyRewardPopup::LogUnlockItem(int slot, const std::string& sprite) {
    const std::string category =
        slot >= 0 && slot < DOLL_SLOT_COUNT ? std::string(DollItemTypeName(slot)) : "";
    ServiceCalls::Log("unlock_item", "item_category", category, "item_name", FileName(sprite),
                      "unlock_type", "daily_signin");
}
