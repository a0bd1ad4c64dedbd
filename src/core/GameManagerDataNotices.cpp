// The notices and back-key half of GameManagerData: the coin reward notice,
// the received-item popup, the quit and rate popups, and the opponent name.
#include <algorithm>
#include <climits>

#include "core/DataManager.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/ui/MainCanvas.h"
#include "runtime/Random.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// Coin sums saturate: a corrupt stored balance must not overflow.
int AddCoins(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

bool IsShowing(const engine::Ref<AnimationPopup>& popup) {
    return popup && popup->gameObject()->activeInHierarchy();
}

}  // namespace

void GameManagerData::ShowPopup(AnimationPopup* popup) {
    // Activating an animated popup opens it.
    if (popup) popup->gameObject()->SetActive(true);
}

void GameManagerData::OnCoinReward(int value, bool /*isMembershipReward*/) {
    UserData::coin(AddCoins(UserData::coin(), value));
    const bool showing = IsShowing(coinRewardPopup);
    coinNoticeValue_ = showing ? AddCoins(coinNoticeValue_, value) : value;
    if (coinRewardText) coinRewardText->text = std::to_string(coinNoticeValue_);
    if (!showing) ShowPopup(coinRewardPopup.get());
}

void GameManagerData::ShowPopupReceiveItem(const std::string& itemSprite) {
    if (receiveItemIcon) receiveItemIcon->sprite = itemSprite;
    ShowPopup(popupReceiveItem.get());
}

void GameManagerData::ShowRatingPopUp() {
    engine::Ref<GameManagerData> self(this);
    Invoke(
        [self] {
            if (self) ShowPopup(self->popupRate.get());
        },
        RATING_POPUP_DELAY);
}

bool GameManagerData::IsQuitOrRatePopupShowing() const {
    return IsShowing(popupQuit) || IsShowing(popupRate);
}

void GameManagerData::Update() {
    if (engine::EventSystem::Get().WasBackPressedThisFrame()) OnBackKey();
}

void GameManagerData::OnBackKey() {
    if (!isCanShowPopupQuit || IsQuitOrRatePopupShowing()) return;
    const int count = UserData::countTapExit() + 1;
    UserData::countTapExit(count);
    const auto& rateCounts = DataManager::Instance().listConfigRateTap;
    const bool offerRate =
        std::find(rateCounts.begin(), rateCounts.end(), count) != rateCounts.end() &&
        !UserData::isRated();
    // The makeup tools use the back key themselves; the count still rises.
    if (startUpHooks_.isMakeupModeOpen()) return;
    ShowPopup(offerRate ? popupRate.get() : popupQuit.get());
    // The popups are drawn by the main camera, above the scene's own layer.
    if (MainCanvas* canvas = MainCanvas::Current()) canvas->ChangeToCameraRenderMode();
}

void GameManagerData::GetListEnemyName() {
    listEnemyNames.clear();
    std::size_t start = 0;
    while (start <= strListNames.size()) {
        std::size_t end = strListNames.find(';', start);
        if (end == std::string::npos) end = strListNames.size();
        // A stray ";" must not make a nameless opponent.
        if (end > start) listEnemyNames.push_back(strListNames.substr(start, end - start));
        start = end + 1;
    }
}

void GameManagerData::SetRandomEnemyName() {
    if (listEnemyNames.empty()) return;  // the last name (or the default) stays
    int pick = engine::Random::Range(0, static_cast<int>(listEnemyNames.size()));
    randomEnemyName = listEnemyNames[static_cast<std::size_t>(pick)];
}

engine::GameObject* GameManagerData::GetCurrentBannerBackground() const {
    return isBannerBottom ? bannerBackgroundBottom.get() : bannerBackgroundTop.get();
}
