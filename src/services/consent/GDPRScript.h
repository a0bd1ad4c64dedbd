// GDPRScript: the consent step of a scene. When the scene starts it asks the
// AdMob consent module for the user's privacy consent, shows the form when
// one is required, and holds the game still (time scale 0) while it is up.
#pragma once

#include <optional>

#include "runtime/Component.h"
#include "runtime/Scheduler.h"

class GDPRScript : public engine::Component {
public:
    static constexpr float START_DELAY_SECONDS = 0.1f;
    static constexpr float PAUSE_DELAY_SECONDS = 0.1f;

    // Authored.
    bool isInitUMP = true;

    void Start() override;
    void OnDestroy() override;

    void initUMP();
    void doneUMP();
    // True when the consent status is obtained or not required.
    bool CanRequestAds() const;

    bool pausePending() const { return pendingPause_.has_value(); }

private:
    static bool IsSettled();
    void CancelPendingPause();

    std::optional<engine::Scheduler::TaskId> pendingPause_;
    // The step has started and not yet ended: a destroyed component must not
    // leave the game frozen.
    bool running_ = false;
};
