/*
 * Runs the reward screen as timed steps and taps. Begin raises round_, resets the flags, draws the
 * reward and schedules the preview, sounds, trophy step and glow; those steps carry the round
 * number and do nothing once a newer Begin has run. A collect tap sets its flag and updates the
 * balance in UserData first, then starts a flight that only shows the gain. When everything due is
 * collected, ShowX2Later reveals the video offer and then the close button, which leads to
 * OnHideTapped. counter_ lets a newer count-up or refresh of the coin text stop an older one.
 */
#include "rewards/chest/PopupChest.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/CachePopup.h"
#include "core/popups/GameSound.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "resources/Resources.h"
#include "rewards/chest/ChestCamera.h"
#include "rewards/chest/ChestHooks.h"
#include "rewards/chest/ChestRewardAnimation.h"
#include "rewards/chest/CoinFlight.h"
#include "rewards/chest/RewardHub.h"
#include "rewards/trophyroad/PopupChestTrophyReward.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "storage/PlayerPrefs.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

constexpr int SOUND_LOSE = 13;
constexpr int SOUND_WIN = 14;
constexpr int SOUND_CHEST = 15;
constexpr int SOUND_CHEST_REWARD = 16;
constexpr int SOUND_COLLECT = 17;
constexpr float VIEW_SLIDE_SECONDS = 0.3f;
constexpr float VIEW_HIDE_DELAY = 1.0f;
constexpr float KEY_FLY_SECONDS = 0.5f;
constexpr float KEY_FLY_DELAY = 0.3f;
constexpr float REFRESH_AFTER_LAST = 0.7f;
constexpr float PREVIEW_DESTROY_DELAY = 1.0f;
constexpr float CHEST_REWARD_SOUND_DELAY = 1.0f;

void SetActive(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

// Moves only x and holds y at its value from the call. Tweens already on rt are killed first, or a
// hide still running would fight a new show over the same position.
void SlideX(engine::RectTransform* rt, float x) {
    if (!rt) return;
    engine::KillTweensOf(rt);
    engine::Vec2 start = rt->anchoredPosition();
    engine::To<float>(
        rt, [rt] { return rt->anchoredPosition().x; },
        [rt, start](float v) {
            rt->SetAnchoredPosition({v, start.y});
        },
        x, VIEW_SLIDE_SECONDS)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

// A win pays a fixed amount, but a loss draws anew at each call. FillView therefore calls this
// once and keeps the result in diamondReward for both the text and the payout.
int PopupChest::DrawDiamondReward(bool win) {
    return win ? win_diamond_reward
               : engine::Random::Range(lose_min_diamond_reward, lose_max_diamond_reward);
}

// In C++ the remainder takes the sign of keys, so a negative one is shifted back into range. With
// 3 slots, 2 gives 2, 3 gives 0 and -1 gives -1 + 3 = 2.
int PopupChest::LandingSlot(int keys, int slotCount) {
    if (slotCount <= 0) return -1;
    int r = keys % slotCount;
    return r < 0 ? r + slotCount : r;
}

// Tests against the limit before adding, because signed overflow is undefined behaviour. With b =
// 110, an a above INT_MAX - 110 returns INT_MAX; a negative b stops at INT_MIN in the same way.
int PopupChest::SaturatingAdd(int a, int b) {
    if (b > 0 && a > INT_MAX - b) return INT_MAX;
    if (b < 0 && a < INT_MIN - b) return INT_MIN;
    return a + b;
}

void PopupChest::Awake() {
    RewardHub::Log("popup_chest_show");
}

void PopupChest::Begin(bool win) {
    // Raised before anything is scheduled, because the lambdas below capture the new value to tell
    // their round from a later one.
    ++round_;
    isWin = win;
    gotDiamond = gotTicket = gotX2 = isClosed = false;
    diamondReward = win_diamond_reward;
    int round = round_;
    engine::Ref<PopupChest> self(this);
    Invoke(
        [self, round] {
            if (self && self->round_ == round) self->MakePreview();
        },
        win ? PREVIEW_DELAY_WIN : PREVIEW_DELAY_LOSE);
    // The rewards are drawn and shown at once, so a tap in the first frames
    // already pays the right amount; the sounds follow the authored delay.
    FillView();
    Invoke(
        [self, round] {
            if (!self || self->round_ != round) return;
            GameSound::Play(self->isWin ? SOUND_WIN : SOUND_LOSE);
        },
        FILL_DELAY);
    UpdateViewKeys();
    HideCurrencyView();
    SetActive(buttonGetDiamond, true);
    SetActive(buttonGetTicket, win);
    SetActive(buttonGetX2, false);
    SetActive(buttonClose, false);
    if (ticketReward) ticketReward->SetActive(win);
    if (rewardAnimation) rewardAnimation->Begin();
    if (trophyReward) trophyReward->Hide();
    // The reward presentation: the trophy step once on a win, the chest's
    // sounds and glow either way.
    if (win) {
        Invoke(
            [self, round] {
                if (!self || self->round_ != round || !self->rewardAnimation) return;
                self->rewardAnimation->PlaySoundTrophy();
                self->rewardAnimation->OnUpdateProcess();
                if (self->trophyReward) self->trophyReward->GetReward();
            },
            TROPHY_STEP_AT);
    }
    Invoke(
        [self, round] {
            if (self && self->round_ == round) self->PlaySoundChest();
        },
        CHEST_SOUND_AT);
    // On a win the glow comes at max(2.5, 4.5 + 0.5) = 5.0 s, on a loss at max(2.5, 0.1 + 0.5) =
    // 2.5 s. EnableGlow does nothing without a preview and is not tried again, so it must not run
    // earlier.
    Invoke(
        [self, round] {
            if (self && self->round_ == round) self->EnableGlow();
        },
        // The glow lights the preview, which comes later on a win.
        std::max(GLOW_AT, (win ? PREVIEW_DELAY_WIN : PREVIEW_DELAY_LOSE) + GLOW_AFTER_PREVIEW));
}

// Missing texts are skipped, but diamondReward is set regardless. On a loss, another call within
// the round would replace the amount still to be paid.
void PopupChest::FillView() {
    diamondReward = DrawDiamondReward(isWin);
    if (textDiamonReward) textDiamonReward->text = std::to_string(diamondReward);
    if (textGetX2) textGetX2->text = "Get " + std::to_string(2 * diamondReward);
    if (textTicketReward && isWin) textTicketReward->text = "x" + std::to_string(ticket_reward);
    if (textTitle) textTitle->text = isWin ? text_title_win : text_title_lose;
    if (textCurrentDiamond) textCurrentDiamond->text = std::to_string(UserData::coin());
}

// On a loss there is no key to collect, so the X2 offer follows at once. On a win it follows
// whichever of the two rewards is collected last, which is why both tap handlers test the other's
// flag.
void PopupChest::OnGetDiamondTapped() {
    if (gotDiamond || isClosed) return;
    gotDiamond = true;
    UserData::coin(SaturatingAdd(UserData::coin(), diamondReward));
    StartCoinFlight();
    if (!isWin || gotTicket) ShowX2Later();
    SetActive(buttonGetDiamond, false);
    GameSound::Play(SOUND_COLLECT);
}

void PopupChest::OnGetTicketTapped() {
    if (!isWin || gotTicket || isClosed) return;
    gotTicket = true;
    // Read before the add, because the old count is also the index of the first unlit slot. With 2
    // keys stored the new one lands in slot 2, the third; with 3 stored it wraps to slot 0.
    int k = UserData::currentKey();
    UserData::currentKey(SaturatingAdd(k, ticket_reward));
    StartKeyFlight(LandingSlot(k, static_cast<int>(listGoKeys.size())));
    if (gotDiamond) ShowX2Later();
    SetActive(buttonGetTicket, false);
    GameSound::Play(SOUND_COLLECT);
}

// Pays twice diamondReward on top of the first payment, so a win brings 110 + 220 = 330 in all.
// gotX2 is set only when the reward arrives, so a video that grants nothing leaves the offer open.
// The callback tests the flag again, so two pending rewards still pay once.
void PopupChest::OnGetX2() {
    if (!gotDiamond || gotX2 || isClosed) return;
    engine::Ref<PopupChest> self(this);
    int round = round_;
    RewardHub::ShowVideo(PLACEMENT_X2, REWARD_X2, [self, round] {
        // A reward that arrives after the screen moved on pays nothing.
        if (!self || self->round_ != round || self->gotX2 || self->isClosed) return;
        self->gotX2 = true;
        UserData::coin(SaturatingAdd(UserData::coin(), 2 * self->diamondReward));
        self->StartCoinFlight();
        SetActive(self->buttonGetX2, false);
        GameSound::Play(SOUND_COLLECT);
        RewardHub::Log("popup_chest_get_x2");
    });
}

void PopupChest::OnHideTapped() {
    if (isClosed) return;
    // Set before the rest: it blocks a second tap, the pending X2 and close steps, a late preview
    // and a late video reward.
    isClosed = true;
    if (engine::PlayerPrefs::GetInt(KEY_COLLAPSIBLE_ON_CLOSE, 0) == 1)
        RewardHub::ShowCollapsibleBanner();
    if (popup) {
        popup->OnHide();
    } else {
        gameObject()->SetActive(false);
    }
    if (engine::GameObject* preview = chestPreview.get())
        engine::Engine::Get().Destroy(preview, PREVIEW_DESTROY_DELAY);
    // The reference is dropped at once although the object lives one second longer, so the old
    // chest does not keep a new round's MakePreview from making its own.
    chestPreview = nullptr;
    // Three keys are enough. In that case returnToMatch is not invoked here; PopupChestRoom
    // invokes it after its last key is spent.
    if (UserData::currentKey() > 2) {
        OpenChestRoom();
    } else {
        ChestHooks::Get().returnToMatch.Invoke();
    }
}

// Places both views at their hidden ends without a tween. For a width of 300 the coin view goes to
// 2 * 300 + 20 = 620 and the key view to -20 - 600 = -620. The flights work out the same values
// when they slide the views away, so change the formulas together.
void PopupChest::HideCurrencyView() {
    if (engine::RectTransform* rt = rectDiamondView.get()) {
        rt->SetAnchoredPosition(
            {2.0f * rt->sizeDelta().x + diamond_view_x, rt->anchoredPosition().y});
    }
    if (engine::RectTransform* rt = rectTicketView.get()) {
        rt->SetAnchoredPosition(
            {-ticket_view_x - 2.0f * rt->sizeDelta().x, rt->anchoredPosition().y});
    }
}

void PopupChest::RefreshTextDiamond() {
    if (textCurrentDiamond) {
        // Stops a running count-up, whose next step would otherwise overwrite the exact balance.
        ++counter_;
        textCurrentDiamond->text = std::to_string(UserData::coin());
    }
}

void PopupChest::UpdateViewKeys() {
    int keys = UserData::currentKey();
    // The index is compared as a signed number, so a negative count lights nothing instead of
    // turning into a huge unsigned value. With 2 keys, slots 0 and 1 are lit.
    for (std::size_t i = 0; i < listGoKeys.size(); ++i)
        if (listGoKeys[i]) listGoKeys[i]->gameObject()->SetActive(static_cast<long long>(i) < keys);
}

void PopupChest::PlaySoundChest() {
    GameSound::Play(SOUND_CHEST);
    // Begin starts this method at 1.5 s, so the second sound comes at 2.5 s, the moment the glow
    // lights on a loss.
    Invoke([] { GameSound::Play(SOUND_CHEST_REWARD); }, CHEST_REWARD_SOUND_DELAY);
}

void PopupChest::EnableGlow() {
    engine::GameObject* preview = chestPreview.get();
    if (!preview) return;
    // The glow stands on the preview camera's stage, or in the preview itself.
    auto* camera = preview->GetComponent<ChestCamera>();
    engine::GameObject* glow = camera ? camera->Glow() : preview->FindInChildren("glow");
    if (glow) glow->SetActive(true);
}

// The offer appears 1 s after the last collection and the close button 2 s after that, whether or
// not the video is watched. The close step is scheduled inside the first one, so a round that has
// ended by then never gets to it.
void PopupChest::ShowX2Later() {
    engine::Ref<PopupChest> self(this);
    int round = round_;
    Invoke(
        [self, round] {
            if (!self || self->round_ != round || self->isClosed) return;
            SetActive(self->buttonGetX2, !self->gotX2);
            self->Invoke(
                [self, round] {
                    if (self && self->round_ == round && !self->isClosed)
                        SetActive(self->buttonClose, true);
                },
                CLOSE_DELAY);
        },
        X2_DELAY);
}

// Serves both the first collection and the X2 reward. The caller must have stored the coins
// already, since the first landing reads the balance as the end of the count.
void PopupChest::StartCoinFlight() {
    engine::RectTransform* view = rectDiamondView.get();
    SlideX(view, -diamond_view_x);
    CoinFlightPlan plan;
    plan.layer = gameObject();
    plan.sprite = diamondSprite;
    plan.from = flyInitDiamond ? flyInitDiamond->transform().position() : transform().position();
    plan.to = flyTargetDiamond ? flyTargetDiamond->transform().position() : plan.from;
    plan.scatter = 1.0f;
    engine::Ref<PopupChest> self(this);
    plan.onFirstArrived = [self] {
        if (!self) return;
        int end = UserData::coin();
        // The run has a fixed length whatever the gain: with 500 coins stored it counts from 470
        // to 500 in 30 steps of 0.03 s, about 0.9 s. Raising counter_ ends a count left from an
        // earlier flight.
        self->CountCoins(++self->counter_, end - COUNTER_STEPS, end);
    };
    plan.onLastArrived = [self] {
        if (!self) return;
        self->Invoke(
            [self] {
                if (self) self->RefreshTextDiamond();
            },
            REFRESH_AFTER_LAST);
        if (engine::RectTransform* rt = self->rectDiamondView.get()) {
            float hidden = 2.0f * rt->sizeDelta().x + diamond_view_x;
            self->Invoke(
                [rt = engine::Ref<engine::RectTransform>(rt), hidden] { SlideX(rt.get(), hidden); },
                VIEW_HIDE_DELAY);
        }
    };
    CoinFlight::Start(*this, std::move(plan));
}

// Writes one value and schedules itself for the next until shown reaches end. A chain whose number
// no longer equals counter_ stops here, so two flights never write to the text in turn.
void PopupChest::CountCoins(int counter, int shown, int end) {
    if (!textCurrentDiamond || counter != counter_) return;
    textCurrentDiamond->text = std::to_string(shown);
    if (shown >= end) return;
    engine::Ref<PopupChest> self(this);
    Invoke(
        [self, counter, shown, end] {
            if (self) self->CountCoins(counter, shown + 1, end);
        },
        COUNTER_STEP_SECONDS);
}

void PopupChest::StartKeyFlight(int slot) {
    engine::RectTransform* view = rectTicketView.get();
    SlideX(view, ticket_view_x);
    // Slot -1 or an empty slot reference leaves no target; the key picture then stays at its start
    // and is destroyed when the tween ends.
    engine::Image* target = slot >= 0 ? listGoKeys[static_cast<std::size_t>(slot)].get() : nullptr;
    engine::RectTransform* rt =
        UiRect::Create("FlyKey", gameObject(), UiPlace::At({0, 0}, {90, 90}));
    UiImage::Add(rt, ticketSprite, false);
    rt->transform().SetPosition(flyInitTicket ? flyInitTicket->transform().position()
                                              : transform().position());
    engine::Vec3 to = target ? target->transform().position() : rt->transform().position();
    engine::Ref<engine::Image> targetRef(target);
    engine::Ref<PopupChest> self(this);
    engine::GameObject* key = rt->gameObject();
    // Waits 0.3 + 0.3 = 0.6 s, by which time the key view has slid in, then flies for 0.5 s and
    // lands 1.1 s after the tap.
    engine::DOMove(rt->transform(), to, KEY_FLY_SECONDS)
        .SetDelay(VIEW_SLIDE_SECONDS + KEY_FLY_DELAY)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, key, targetRef] {
            engine::Engine::Get().Destroy(key);
            // The slot lights on landing, although the key was stored at the tap.
            if (targetRef) targetRef->gameObject()->SetActive(true);
            if (!self) return;
            if (engine::RectTransform* v = self->rectTicketView.get()) {
                float hidden = -ticket_view_x - 2.0f * v->sizeDelta().x;
                self->Invoke([r = engine::Ref<engine::RectTransform>(v),
                              hidden] { SlideX(r.get(), hidden); },
                             VIEW_HIDE_DELAY);
            }
        });
}

// On a win this runs 4.5 s after Begin, when the screen may already be closed. A preview that is
// still there is kept, not doubled.
void PopupChest::MakePreview() {
    if (chestPreview || isClosed) return;
    engine::GameObject* parent = chestHolder ? chestHolder->gameObject() : gameObject();
    chestPreview = engine::Resources::Instantiate(chest_preview_path, parent);
}

void PopupChest::OpenChestRoom() {
    if (!popupCacheChestRoom) {
        // Next to the chest's own holder, which goes off when the chest has closed.
        engine::GameObject* parent = gameObject()->parent() ? gameObject()->parent() : gameObject();
        if (parent->GetComponent<CachePopup>() && parent->parent()) parent = parent->parent();
        engine::RectTransform* holderRt =
            engine::RectTransform::Create("PopupChestRoomHolder", parent);
        holderRt->Stretch();
        // Switched off before CachePopup is added, so the file name is in place by the time the
        // holder is switched on below.
        holderRt->gameObject()->SetActive(false);
        auto* holder = holderRt->gameObject()->AddComponent<CachePopup>();
        holder->popupFileName = "PopupChestRoom";
        popupCacheChestRoom = holder;
    }
    popupCacheChestRoom->gameObject()->SetActive(true);
    // A holder that was still on opens nothing by being switched on again.
    if (!popupCacheChestRoom->objCache || !popupCacheChestRoom->objCache->activeSelf())
        popupCacheChestRoom->OnShow();
}
