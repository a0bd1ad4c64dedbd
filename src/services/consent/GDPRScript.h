// GDPRScript: the consent step of a scene. When the scene starts it asks the
// AdMob consent module for the user's privacy consent, shows the form when
// one is required, and holds the game still (time scale 0) while it is up —
// for at most its timeout, after which the game goes on. Until the player
// has answered, the ad manager asks for non-personalised ads and shows no
// full-screen ad over the form; the answer, even a late one, is then passed
// to the ad networks.
#pragma once

#include <optional>

#include "runtime/Component.h"
#include "runtime/Scheduler.h"

class GDPRScript : public engine::Component {
public:
    static constexpr float START_DELAY_SECONDS = 0.1f;
    static constexpr float PAUSE_DELAY_SECONDS = 0.1f;
    // Used when the ad settings cannot be read.
    static constexpr float DEFAULT_TIMEOUT_SECONDS = 15.0f;

    // Authored.
    bool isInitUMP = true;
    // Real seconds the step may hold the game; 0: the ad settings' value.
    float timeoutSeconds = 0.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void initUMP();
    void doneUMP();
    // True when the consent status is obtained or not required.
    bool CanRequestAds() const;

    bool pausePending() const { return pendingPause_.has_value(); }
    // The timeout let the game go on before the answer came.
    bool timedOut() const { return timedOut_; }

private:
    static bool IsSettled();
    // Passes the module's answer to the ad manager; the answer stays
    // awaited (non-personalised ads) while nothing is settled.
    static void PassAnswer();
    static void SetFormShowing(bool showing);
    void CancelPendingPause();
    void CancelTimeout();
    void OnTimeout();

    std::optional<engine::Scheduler::TaskId> pendingPause_;
    std::optional<engine::Scheduler::TaskId> timeout_;
    // The step holds the game: a destroyed component must not leave it frozen.
    bool running_ = false;
    bool timedOut_ = false;
};
