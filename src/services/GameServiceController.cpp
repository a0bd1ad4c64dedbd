/*
 * Brings the hub up in two steps. InitFirebaseGameService makes sure a config and the logger
 * exist, then creates the remote values, whose callback runs InitAd and schedules the home scene.
 * InitAd builds the ad wrapper and routes popup interstitials through it. The logger has to exist
 * before both, because the remote values get a plain pointer to it and the wrapper a reference.
 */
#include "services/GameServiceController.h"

#include "core/popups/PopupHooks.h"

#include "core/GameManagerData.h"
#include "log/Debug.h"
#include "runtime/Time.h"
#include "services/AdManager.h"
#include "services/native/NativeAdFacade.h"

void GameServiceController::Awake() {
    ClaimInstance(true);
}

void GameServiceController::Start() {
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    engine::Debug::SetMinimumLevel(engine::LogLevel::Info);
}

void GameServiceController::InitFirebaseGameService() {
    if (!gameConfig) {
        engine::Debug::LogWarning(
            "No game config was given to the service hub; the compiled remote defaults apply");
        gameConfig = std::make_shared<GameConfigScriptable>();
    }
    if (!firebaseEvent) firebaseEvent = std::make_unique<FirebaseEventController>();
    // The callback may run after this object is destroyed, so it holds a Ref and looks the hub up
    // again instead of capturing this.
    engine::Ref<GameServiceController> self(this);
    configController = RemoteConfigController::Create(
        gameConfig->remoteConfig,
        [self] {
            GameServiceController* hub = self.get();
            if (!hub) return;
            hub->InitAd();
            hub->Invoke(
                [] {
                    if (GameManagerData* manager = GameManagerData::Instance())
                        manager->LoadingScene();
                },
                LOADING_SCENE_DELAY);
        },
        firebaseEvent.get());
}

void GameServiceController::InitAd() {
    if (!firebaseEvent) firebaseEvent = std::make_unique<FirebaseEventController>();
    adsController = std::make_unique<NorvMobileAdImplement>(AdManager::Get(), *firebaseEvent);
    // Popups that close through an interstitial ("popup_hide") ask the wrapper.
    PopupHooks::Get().showInterstitial.Set(
        this, [this](const std::string& placement, std::function<void()> onClosed) {
            // Without a wrapper the close action runs at once, so the popup's flow goes on. An
            // empty action is skipped, since calling an empty std::function throws.
            if (adsController) {
                adsController->ShowInter(placement, std::move(onClosed));
            } else if (onClosed) {
                onClosed();
            }
        });
    Extensions::NativeAdAdmob::NativeAdFacade::InstallPopupHooks();
}

void GameServiceController::ShowBanner() {
    GameServiceController* hub = Instance();
    if (hub && hub->adsController) hub->adsController->ShowBanner();
}

void GameServiceController::HideBanner() {
    GameServiceController* hub = Instance();
    if (hub && hub->adsController) hub->adsController->HideBanner();
}
