// GameServiceController: the game's service hub. It lives in the start-up
// scene for the whole run and holds the game logger, the game's remote
// values and the ad wrapper, which every screen reaches through Instance().
// Start-up calls InitFirebaseGameService once the plug-in's remote fetch is
// done; when the remote values' dependency check is over, the hub creates the
// ad wrapper and, a moment later, starts loading the home scene.
#pragma once

#include <memory>

#include "runtime/Singleton.h"
#include "services/FirebaseEventController.h"
#include "services/GameConfigScriptable.h"
#include "services/NorvMobileAdImplement.h"
#include "services/RemoteConfigController.h"

class GameServiceController : public engine::SingleInstance<GameServiceController> {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    // Between the ad wrapper's creation and the home scene's loading.
    static constexpr float LOADING_SCENE_DELAY = 0.2f;

    // Authored; its remoteConfig seeds the game's remote values.
    std::shared_ptr<GameConfigScriptable> gameConfig;
    std::unique_ptr<FirebaseEventController> firebaseEvent;
    std::shared_ptr<RemoteConfigController> configController;
    std::unique_ptr<NorvMobileAdImplement> adsController;

    void Awake() override;
    void Start() override;

    void InitFirebaseGameService();
    void InitAd();

    // The banner through the hub's ad wrapper; nothing before the wrapper
    // exists or after the hub is gone (native panels come and go at any time).
    static void ShowBanner();
    static void HideBanner();
};
