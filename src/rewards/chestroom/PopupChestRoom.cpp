/*
 * Runs the chest room, where each key opens one chest for coins. Begin starts a visit by shuffling
 * the prizes over the chests and putting chests and keys back in place. A tap stores the prize and
 * spends the key at once; the key's flight then leads to OnKeyArrived, which reveals the amount
 * and sends the coins, and their landing leads to OnCoinsLanded, which closes the room after the
 * last key. visit_ keeps a late landing from closing a newer visit, and counter_ leaves one
 * count-up in charge of the coin text.
 */
#include "rewards/chestroom/PopupChestRoom.h"

#include <algorithm>
#include <string>

#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/GameSound.h"
#include "dolls/DollUtilities.h"
#include "log/Debug.h"
#include "rewards/chest/ChestHooks.h"
#include "rewards/chest/CoinFlight.h"
#include "rewards/chest/PopupChest.h"
#include "rewards/chest/RewardHub.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

constexpr int SOUND_TAP = 0;
constexpr int SOUND_OPEN = 10;

}  // namespace

// Supplies the sprite of the best-reward teaser. While it is null or returns an empty string,
// Begin hides the teaser.
std::string (*PopupChestRoom::lockedItemIcon)() = nullptr;

// Twelve amounts from 6 to 80. Begin shuffles a copy, and chest i then pays entry i, so a visit
// hands out each entry at most once.
const std::vector<int>& PopupChestRoom::CoinPrizes() {
    static const std::vector<int> prizes{50, 10, 15, 18, 20, 22, 80, 30, 27, 6, 35, 38};
    return prizes;
}

// Runs at each switch-on, so a room that is kept and shown again deals new prizes.
void PopupChestRoom::OnEnable() {
    Begin();
}

void PopupChestRoom::Begin() {
    ++visit_;
    listCoinRewards = CoinPrizes();
    DollUtilities::Shuffle(listCoinRewards);
    currentKey = KEYS_PER_ROOM;
    opened.assign(listGoChests.size(), false);
    if (listGoChests.size() < listCoinRewards.size())
        engine::Debug::LogWarning(
            "Chest room: fewer chests than prizes; the later prizes are never drawn.");
    for (std::size_t i = 0; i < listGoChests.size(); ++i) {
        if (engine::RectTransform* chest = listGoChests[i].get()) {
            // A shrink left from the last visit would otherwise go on and make the restored chest
            // vanish again.
            engine::KillTweensOf(chest);
            chest->transform().SetLocalScale(engine::Vec3::One());
            chest->gameObject()->SetActive(true);
        }
        if (i < listTextRewards.size() && listTextRewards[i]) {
            if (engine::GameObject* badge = listTextRewards[i]->gameObject()->parent())
                badge->SetActive(false);
        }
    }
    // Home positions are taken at the first Begin, before a key has flown; later the keys stand
    // wherever their flights left them. They are taken again only if the number of keys changes.
    if (keyHome_.size() != listGoKeys.size()) {
        keyHome_.clear();
        for (auto& key : listGoKeys)
            keyHome_.push_back(key ? key->transform().localPosition() : engine::Vec3{});
    }
    for (std::size_t k = 0; k < listGoKeys.size(); ++k) {
        if (engine::RectTransform* key = listGoKeys[k].get()) {
            engine::KillTweensOf(key);
            key->transform().SetLocalPosition(keyHome_[k]);
            key->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            key->gameObject()->SetActive(true);
        }
    }
    RefreshCoin();
    std::string icon = lockedItemIcon ? lockedItemIcon() : std::string();
    if (imageBestReward) {
        engine::GameObject* parent = imageBestReward->gameObject()->parent();
        // The teaser is the picture's grandparent, or its parent when there is nothing above that.
        engine::GameObject* teaser = parent && parent->parent() ? parent->parent() : parent;
        if (icon.empty()) {
            if (teaser) teaser->SetActive(false);
        } else {
            if (teaser) teaser->SetActive(true);
            imageBestReward->sprite = icon;
        }
    }
    RewardHub::Log("popup_chestroom_show");
}

void PopupChestRoom::OnRewardTapped(int index) {
    if (currentKey <= 0 || index < 0) return;
    auto i = static_cast<std::size_t>(index);
    if (i >= listGoChests.size() || i >= listCoinRewards.size() || opened[i]) return;
    // Opened at its tap: a second tap on the same chest spends nothing.
    opened[i] = true;
    // Keys are used from the highest index down, so with three keys the indices run 2, 1, 0 and
    // index 0 marks the last one, which OnCoinsLanded waits for.
    int keyIndex = currentKey - 1;
    GameSound::Play(SOUND_TAP);
    int prize = listCoinRewards[i];
    UserData::coin(PopupChest::SaturatingAdd(UserData::coin(), prize));
    if (i < listTextRewards.size() && listTextRewards[i])
        listTextRewards[i]->text = std::to_string(prize);
    currentKey -= 1;
    // One key from the stored count per opening, never below 0: a count
    // above three keeps the rest.
    UserData::currentKey(std::max(0, UserData::currentKey() - 1));

    engine::RectTransform* key = keyIndex < static_cast<int>(listGoKeys.size())
                                     ? listGoKeys[static_cast<std::size_t>(keyIndex)].get()
                                     : nullptr;
    engine::RectTransform* chest = listGoChests[i].get();
    engine::Ref<PopupChestRoom> self(this);
    // With no picture to fly, the chest opens at once along the same path, so the last key still
    // ends the visit.
    if (!key || !chest) {
        OnKeyArrived(index, keyIndex);
        return;
    }
    engine::DOLocalRotate(key->transform(), {0.0f, 0.0f, KEY_TURN_DEGREES}, KEY_FLY_SECONDS);
    engine::GameObject* keyObject = key->gameObject();
    engine::DOMove(key->transform(), chest->transform().position(), KEY_FLY_SECONDS)
        .OnComplete([self, index, keyIndex, keyObject] {
            keyObject->SetActive(false);
            if (self) self->OnKeyArrived(index, keyIndex);
        });
}

void PopupChestRoom::OnKeyArrived(int index, int keyIndex) {
    GameSound::Play(SOUND_OPEN);
    auto i = static_cast<std::size_t>(index);
    engine::RectTransform* chest = i < listGoChests.size() ? listGoChests[i].get() : nullptr;
    if (chest) engine::DOScale(chest->transform(), 0.0f, CHEST_SHRINK_SECONDS);
    if (i < listTextRewards.size() && listTextRewards[i]) {
        if (engine::GameObject* badge = listTextRewards[i]->gameObject()->parent()) {
            // Shrunk before it is switched on, so the badge does not flash at full size before it
            // grows.
            badge->transform().SetLocalScale({0.001f, 0.001f, 0.001f});
            badge->SetActive(true);
            engine::DOScale(badge->transform(), 1.0f, BADGE_GROW_SECONDS);
        }
    }
    CoinFlightPlan plan;
    plan.layer = gameObject();
    plan.sprite = diamondSprite;
    plan.from = chest ? chest->transform().position() : transform().position();
    plan.to = flyTargetDiamond ? flyTargetDiamond->transform().position() : plan.from;
    plan.scatter = COIN_SCATTER;
    engine::Ref<PopupChestRoom> self(this);
    int visit = visit_;
    plan.onFirstArrived = [self] {
        if (!self) return;
        int end = UserData::coin();
        self->CountCoins(++self->counter_, end - COUNTER_STEPS, end);
    };
    plan.onLastArrived = [self, keyIndex, visit] {
        // The visit is compared because a landing from an earlier visit with key index 0 would
        // otherwise close the room just reopened.
        if (!self || self->visit_ != visit) return;
        self->OnCoinsLanded(keyIndex);
        self->Invoke(
            [self] {
                if (self) self->RefreshCoin();
            },
            REFRESH_AFTER_LAST);
    };
    CoinFlight::Start(*this, std::move(plan));
}

// Closes the room only for the last key; the landings of earlier keys leave it open.
void PopupChestRoom::OnCoinsLanded(int keyIndex) {
    if (keyIndex != 0) return;
    if (popup) {
        popup->OnHide();
    } else {
        gameObject()->SetActive(false);
    }
    ChestHooks::Get().returnToMatch.Invoke();
}

void PopupChestRoom::RefreshCoin() {
    if (!textCoin) return;
    // Ends a running count-up, so it cannot write an older value over the balance set here.
    ++counter_;
    textCoin->text = std::to_string(UserData::coin());
}

// Shows one value and schedules the next until end is reached. With 200 coins stored and 30 steps
// it would run from 170 to 200; a chain with an outdated counter stops at its next step.
void PopupChestRoom::CountCoins(int counter, int shown, int end) {
    if (!textCoin || counter != counter_) return;
    textCoin->text = std::to_string(shown);
    if (shown >= end) return;
    engine::Ref<PopupChestRoom> self(this);
    Invoke(
        [self, counter, shown, end] {
            if (self) self->CountCoins(counter, shown + 1, end);
        },
        COUNTER_STEP_SECONDS);
}
