// The start-up and scene-flow half of GameManagerData: the loading bar, scene
// changes, the home scene's first load and the first ad after launch.
#include <memory>

#include "core/DataManager.h"
#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/StartUpAds.h"
#include "core/UserData.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/Random.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/UiTween.h"

namespace {

void ShowBanner() {
    StartUpAds::Get().ShowBanner();
}

}  // namespace

void GameManagerData::LoadToScene(int sceneId, float duration) {
    ShowLoadingPopup(
        duration,
        [sceneId] {
            // The switch happens at this frame's scene step, behind the bar.
            engine::Scenes().LoadScene(sceneId);
            ShowBanner();
        },
        LOADING_DELAY);
}

void GameManagerData::LoadSceneCharacterDecore() {
    LoadToScene(GameScenes::CHARACTER_SCENE, CHARACTER_DECORE_DURATION);
}

void GameManagerData::ShowLoadingPopup(float duration, std::function<void()> executeAction,
                                       float delay) {
    // Frees what the old scene no longer uses, just before the action.
    auto act = [executeAction = std::move(executeAction)] {
        engine::Resources::UnloadUnusedAssets();
        if (executeAction) executeAction();
    };
    engine::Image* progress = progressImage.get();
    if (!progress || !loadingPopup) {
        // No loading screen in this scene set-up: the change still happens
        // when the bar would have reached it.
        engine::Engine::Get().scheduler().After(delay + duration * LOADING_ACTION_FILL, act, this,
                                                engine::TimeBase::Unscaled);
        return;
    }
    if (characterImage && !loadingSprites.empty()) {
        int pick = engine::Random::Range(0, static_cast<int>(loadingSprites.size()));
        characterImage->sprite = loadingSprites[static_cast<std::size_t>(pick)];
    }
    loadingPopup->SetActive(true);
    progress->SetFillAmount(0.0f);

    engine::Ref<engine::Image> image(progress);
    engine::Ref<engine::GameObject> popup = loadingPopup;
    auto acted = std::make_shared<bool>(false);
    loadingTween_ = engine::DOFillAmount(*progress, 1.0f, duration)
                        .SetDelay(delay)
                        .SetEase(engine::Ease::Linear)
                        .SetUpdate(true)  // full speed whatever the game's time scale
                        .OnUpdate([image, acted, act] {
                            if (*acted || !image || image->fillAmount() <= LOADING_ACTION_FILL)
                                return;
                            *acted = true;
                            act();
                        })
                        .OnComplete([popup] {
                            if (popup) popup->SetActive(false);
                        });
}

void GameManagerData::LoadingScene() {
    // Once per launch, before the home screen: the saved collections and the
    // daily sign-in check.
    LoadData();
    LoadImageDecoreData();
    CheckDailyReward();

    homeSceneLoad_ = engine::Scenes().LoadSceneAsync(GameScenes::HOME_SCENE);
    homeSceneLoad_->allowSceneActivation = false;
    engine::Ref<GameManagerData> self(this);
    ShowLoadingPopup(
        START_UP_LOADING_DURATION,
        [self] {
            GameManagerData* manager = self.get();
            if (!manager) return;
            ShowBanner();
            manager->ShowAppOpenAndInterFlash();
            manager->StartGame();
            manager->loadingTween_.Pause();
        },
        LOADING_DELAY);
}

void GameManagerData::StartGame() {
    if (loadingPopup) loadingPopup->SetActive(false);
    if (homeSceneLoad_) homeSceneLoad_->allowSceneActivation = true;
    engine::Ref<GameManagerData> self(this);
    Invoke(
        [self] {
            if (self) self->RequestTrackingPermission();
        },
        TRACKING_REQUEST_DELAY);
    CheckTaskRefreshDaily();
}

void GameManagerData::ShowAppOpenAndInterFlash() {
    DataManager& data = DataManager::Instance();
    StartUpAds& ads = StartUpAds::Get();
    if (!data.SaveGameData_.IsPlayFirstTime) {
        // The first-launch branch lasts until an app-open ad was really shown.
        if (ads.IsAppOpenAvailable()) {
            ads.ShowAppOpenAd("resume");
            data.SaveGameData_.IsPlayFirstTime = true;
            // Written now, not only at pause: a crash must not bring the
            // first-launch branch back.
            data.SaveAllData();
        }
        return;
    }
    const int r = engine::Random::Range(1, 101);
    // The first share; a list left empty by a bad remote text falls back to 50.
    const int s = data.listRateInterAoa.empty() ? 50 : data.listRateInterAoa.front();
    const bool appOpen = r <= s ? UserData::openApp() : !UserData::interFlash();
    if (appOpen) {
        ads.ShowAppOpenAd("resume");
        return;
    }
    engine::Engine::Get().scheduler().NextFrame(
        [] { StartUpAds::Get().ShowInterstitial("start_game"); }, this);
}

void GameManagerData::CheckDailyReward() {
    startUpHooks_.checkDailyReward.Invoke();
}

void GameManagerData::CheckTaskRefreshDaily() {
    startUpHooks_.checkTaskRefreshDaily.Invoke();
}

void GameManagerData::OnApplicationPause(bool paused) {
    if (paused) DataManager::Instance().SaveAllData();
}

void GameManagerData::OnApplicationQuit() {
    DataManager::Instance().SaveAllData();
}
