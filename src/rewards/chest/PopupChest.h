// PopupChest: the reward screen that closes every match. It pays the coin
// reward (110 on a win, 20 to 34 on a loss), on a win one chest key, and
// steps the trophy bar once; after both are collected it offers the coins
// twice more for a rewarded video. Each reward is stored the moment it is
// collected and can be collected once. Closing opens the chest room when
// three keys are stored, else hands the player back to the match screen.
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class AnimationPopup;
class CachePopup;
class ChestRewardAnimation;
class PopupChestTrophyReward;

class PopupChest : public engine::Component {
public:
    static constexpr const char* PREFAB_NAME = "PopupChest";
    static constexpr int win_diamond_reward = 110;
    static constexpr int lose_min_diamond_reward = 20;
    static constexpr int lose_max_diamond_reward = 35;  // exclusive
    static constexpr int ticket_reward = 1;
    static constexpr float diamond_view_x = 20.0f;
    static constexpr float ticket_view_x = 20.0f;
    static constexpr const char* keyname_animation_win = "isWin";
    static constexpr const char* chest_preview_path = "Previews/ChestHolder";
    static constexpr const char* text_title_win = "YOU WIN";
    static constexpr const char* text_title_lose = "YOU LOSE";
    static constexpr const char* PLACEMENT_X2 = "popup_end_level";
    static constexpr const char* REWARD_X2 = "get_x2";
    static constexpr const char* KEY_COLLAPSIBLE_ON_CLOSE =
        "show_collapsible_banner_after_show_popup_win";
    static constexpr float PREVIEW_DELAY_WIN = 4.5f;
    static constexpr float PREVIEW_DELAY_LOSE = 0.1f;
    static constexpr float FILL_DELAY = 0.03f;
    static constexpr float X2_DELAY = 1.0f;
    static constexpr float CLOSE_DELAY = 2.0f;
    static constexpr int COUNTER_STEPS = 30;
    static constexpr float COUNTER_STEP_SECONDS = 0.03f;
    // Timeline of the reward presentation (authored in this build).
    static constexpr float TROPHY_STEP_AT = 0.8f;
    static constexpr float CHEST_SOUND_AT = 1.5f;
    static constexpr float GLOW_AT = 2.5f;
    static constexpr float GLOW_AFTER_PREVIEW = 0.5f;

    bool isWin = true;
    int diamondReward = win_diamond_reward;
    bool gotDiamond = false;
    bool gotTicket = false;
    bool gotX2 = false;
    bool isClosed = false;
    engine::Ref<engine::GameObject> chestPreview;

    engine::Ref<AnimationPopup> popup;
    engine::Ref<ChestRewardAnimation> rewardAnimation;
    // Asked right after the trophy step of a win: an item or mode the new count opens.
    engine::Ref<PopupChestTrophyReward> trophyReward;
    std::vector<engine::Ref<engine::Image>> listGoKeys;  // slot i lit while i < stored keys
    engine::Ref<engine::Text> textDiamonReward, textTicketReward, textCurrentDiamond, textGetX2,
        textTitle;
    engine::Ref<engine::RectTransform> rectDiamondView, rectTicketView;
    engine::Ref<engine::RectTransform> flyInitDiamond, flyTargetDiamond, flyInitTicket;
    engine::Ref<engine::RectTransform> chestHolder;  // where the preview is made
    engine::Ref<engine::GameObject> ticketReward;    // the key block, shown on a win
    engine::Ref<engine::Button> buttonGetDiamond, buttonGetTicket, buttonGetX2, buttonClose;
    std::string diamondSprite = "UI/coin";
    std::string ticketSprite = "UI/key";
    // The chest room's holder; made next to the chest when not given.
    engine::Ref<CachePopup> popupCacheChestRoom;

    void Awake() override;

    // Opens a fresh round of the screen for a won or lost match.
    void Begin(bool win);
    void FillView();
    void OnGetDiamondTapped();
    void OnGetTicketTapped();
    void OnGetX2();
    void OnHideTapped();
    void HideCurrencyView();
    void RefreshTextDiamond();
    void UpdateViewKeys();
    void PlaySoundChest();
    void EnableGlow();

    // Pure rules, for the screen and its tests.
    static int DrawDiamondReward(bool win);
    // Slot k mod n, never negative; -1 with no slots.
    static int LandingSlot(int keys, int slotCount);
    // a + b without passing the largest int.
    static int SaturatingAdd(int a, int b);

private:
    void ShowX2Later();
    void StartCoinFlight();
    void StartKeyFlight(int slot);
    void MakePreview();
    void CountCoins(int counter, int shown, int end);
    void OpenChestRoom();
    int round_ = 0;    // which Begin the scheduled steps belong to
    int counter_ = 0;  // the running count-up; a newer one stops it
};
