/*
 * Draws one quest row and answers its buttons. UpdateView derives texts and visible parts from the
 * row's fields, the go tap passes the row's type to the popup, and the collect tap pays, logs and
 * has the popup recount its bar.
 */
#include "rewards/tasks/QuestCell.h"

#include "core/GameManagerData.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// The label and the payout both ask here, so they follow the same setting; 200 applies while the
// hub or its config is missing.
int QuestCoins() {
    GameServiceController* hub = GameServiceController::Instance();
    return hub && hub->configController ? hub->configController->configValues.quest_coinReward
                                        : 200;
}

}  // namespace

void QuestCell::UpdateView() {
    if (textDescription)
        textDescription->text = description + " (" + std::to_string(doneCount) + "/" +
                                std::to_string(DailyQuestPopup::Target(taskType)) + ")";
    // The three parts test one status against different values, so at most one is active.
    if (buttonGo) buttonGo->SetActive(status == TaskCellStatus::todo);
    if (buttonCollect) buttonCollect->SetActive(status == TaskCellStatus::collect);
    if (objCompleted) objCompleted->SetActive(status == TaskCellStatus::completed);
    bool coins = rewardType == TaskRewardType::coin;
    if (imageReward) imageReward->sprite = coins ? coinSprite : itemSprite;
    if (textReward) {
        textReward->text = std::to_string(QuestCoins());
        // The amount is written for each reward type but hidden unless the reward is coins.
        textReward->gameObject()->SetActive(coins);
    }
}

void QuestCell::OnGoTapped() {
    if (popup) popup->OpenFeature(taskType);
}

void QuestCell::OnCollectTapped() {
    // Guards the payout itself, so a tap in another state pays and logs nothing.
    if (status != TaskCellStatus::collect) return;
    GameServiceController* hub = GameServiceController::Instance();
    if (rewardType == TaskRewardType::coin) {
        int coins = QuestCoins();
        if (GameManagerData* manager = GameManagerData::Instance()) manager->OnCoinReward(coins);
        if (hub && hub->firebaseEvent) hub->firebaseEvent->LogEventCurrencyEarn(coins);
    }
    // The claim is logged for each reward type, while the currency event above is for coins alone.
    if (hub && hub->firebaseEvent)
        hub->firebaseEvent->LogEvent("quest_cell_claim", "quest_type",
                                     DailyQuestPopup::TypeName(taskType));
    if (popup) popup->RefreshGiftBar();
}
