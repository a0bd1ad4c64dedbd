/*
 * Builds a hidden notice card and, on request, fills it from the trophy road node that matches the
 * stored trophy count. GetReward clears the previous notice, looks for a node, copies its data,
 * then sets the picture and text before the card pops in. Build must come first, as it creates the
 * parts that GetReward fills.
 */
#include "rewards/trophyroad/PopupChestTrophyReward.h"

#include "core/UserData.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "resources/Resources.h"
#include "rewards/trophyroad/TrophyRoadPayout.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

// The component sits on the full-size holder and only the card inside it is switched off, so the
// component's own object stays active while the notice is hidden.
PopupChestTrophyReward* PopupChestTrophyReward::Build(engine::RectTransform* parent) {
    engine::RectTransform* holder =
        UiRect::Create("PopupChestTrophyReward", parent, UiPlace::Fill());
    auto* notice = holder->gameObject()->AddComponent<PopupChestTrophyReward>();
    engine::RectTransform* card =
        UiRect::Create("goPopupTrophyReward", holder, UiPlace::At({0.0f, 0.0f}, {720.0f, 150.0f}));
    UiImage::Add(card, "UI/Chest/unlock_notice", false);
    notice->imageTrophyReward = UiImage::Add(
        UiRect::Create("imageTrophyReward", card,
                       UiPlace::At({82.0f, 0.0f}, {84.0f, 84.0f}).Anchor({0.0f, 0.5f})),
        "", false);
    notice->imageTrophyReward->preserveAspect = true;
    notice->textTrophyRewardDescription = UiLabel::Add(
        card, "textTrophyRewardDescription", "", UiPlace::At({80.0f, 0.0f}, {520.0f, 110.0f}),
        {.fontSize = 32, .bold = true, .alignment = engine::TextAnchor::MiddleLeft});
    card->gameObject()->SetActive(false);
    notice->goPopupTrophyReward = card->gameObject();
    return notice;
}

// Dress-up types share one text and mode types another. A new reward type falls to the default and
// gets an empty text until it is added to a case.
std::string PopupChestTrophyReward::Description(TrophyRoadRewardType type) {
    switch (type) {
        case TrophyRoadRewardType::necklace:
        case TrophyRoadRewardType::hat:
        case TrophyRoadRewardType::cushion:
        case TrophyRoadRewardType::earring:
            return TEXT_NEW_ITEM;
        case TrophyRoadRewardType::eventMode:
        case TrophyRoadRewardType::dailySpin:
        case TrophyRoadRewardType::decorMode:
            return TEXT_NEW_MODE;
        default:
            return "";
    }
}

void PopupChestTrophyReward::Hide() {
    rewardData.reset();
    if (engine::GameObject* card = goPopupTrophyReward.get()) {
        engine::KillTweensOf(card);
        card->SetActive(false);
    }
}

void PopupChestTrophyReward::GetReward() {
    // The config is kept after the first successful load; a failed load leaves it null, so the
    // next call tries again.
    if (!trophyRoadConfig) {
        trophyRoadConfig =
            engine::Resources::Load<TrophyRoadConfig>(TrophyRoadConfig::RESOURCE_PATH);
    }
    // Hiding comes before the search, so a round that finds no node does not keep showing the last
    // round's reward.
    Hide();
    // A missing config is treated like a search without a match: the index is -1 and the card
    // stays hidden.
    int index = trophyRoadConfig ? TrophyRoadPayout::FindUnlockNotice(*trophyRoadConfig,
                                                                      UserData::currentTrophy())
                                 : -1;
    if (index < 0) return;
    rewardData = trophyRoadConfig->listNodeRewards[static_cast<std::size_t>(index)];
    if (imageTrophyReward) imageTrophyReward->sprite = rewardData->rewardSprite;
    if (textTrophyRewardDescription)
        textTrophyRewardDescription->text = Description(rewardData->rewardType);
    if (engine::GameObject* card = goPopupTrophyReward.get()) {
        // The card is shrunk before it is activated, so it does not appear at full size before the
        // tween grows it. OutBack overshoots full size slightly, then settles.
        card->transform().SetLocalScale({0.0001f, 0.0001f, 1.0f});
        card->SetActive(true);
        engine::DOScale(card->transform(), engine::Vec3{1.0f, 1.0f, 1.0f}, SHOW_SECONDS)
            .SetEase(engine::Ease::OutBack);
    }
}
