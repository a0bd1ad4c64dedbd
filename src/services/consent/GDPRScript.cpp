/*
 * Runs the consent request as a small state machine around `running_`, which is true while the
 * step may hold the game. Awake marks consent as pending, Start settles the timeout and schedules
 * initUMP, and initUMP arms a delayed pause and a timeout before it asks the module. The module's
 * callbacks end in one shared handler that releases the game and then passes on the answer. A
 * timeout releases the game earlier but leaves the request alive, so a late answer still gets
 * through.
 */
#include "services/consent/GDPRScript.h"

#include "admob/AdMob.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/Object.h"
#include "runtime/Time.h"
#include "services/ads/AdSettings.h"
#include "services/ads/Advertisements.h"

using engine::admob::AdMob;
using engine::admob::ConsentStatus;
using engine::admob::FormError;

namespace {

engine::admob::ConsentModule& Consent() {
    return AdMob::Sdk().consent();
}

// Null once the plug-in set is gone at quit.
Advertisements* Ads() {
    return Advertisements::Instance();
}

}  // namespace

bool GDPRScript::IsSettled() {
    ConsentStatus status = Consent().consentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

bool GDPRScript::CanRequestAds() const {
    return IsSettled();
}

// Before anything can be requested: the ad manager may start before the step.
void GDPRScript::Awake() {
    if (!isInitUMP || IsSettled()) return;
    if (Advertisements* ads = Ads()) ads->SetConsentPending(true);
}

void GDPRScript::Start() {
    if (!isInitUMP) {
        // No step runs, so no answer is awaited.
        if (Advertisements* ads = Ads()) ads->SetConsentPending(false);
        return;
    }
    // Written as a negated test so that NaN falls back too. An authored 0 with 20 in the settings
    // gives 20; if the settings are missing or hold 0, the default of 15 applies.
    if (!(timeoutSeconds > 0.0f)) {
        auto settings = engine::Resources::Load<AdSettings>(AdSettings::RESOURCE_PATH);
        timeoutSeconds = settings && settings->TimeoutConsentStep > 0.0f
                             ? settings->TimeoutConsentStep
                             : DEFAULT_TIMEOUT_SECONDS;
    }
    Invoke([this] { initUMP(); }, START_DELAY_SECONDS);
}

void GDPRScript::initUMP() {
    running_ = true;
    // With consent already settled there is nothing to wait for, so neither timer is armed, yet
    // the module is still asked for an update below.
    if (!IsSettled()) {
        if (Advertisements* ads = Ads()) ads->SetConsentPending(true);
        // The delay spares the game a freeze when the answer comes quickly, since doneUMP cancels
        // the pause. The checks here and on the timeout keep a second call from arming a second
        // timer.
        if (!pendingPause_) {
            pendingPause_ = engine::Engine::Get().scheduler().After(
                PAUSE_DELAY_SECONDS,
                [this] {
                    pendingPause_.reset();
                    if (running_) engine::Time::SetTimeScale(0.0f);
                },
                this);
        }
        // Real time: the game's own time stands still behind the form.
        if (!timeout_) {
            timeout_ = engine::Engine::Get().scheduler().After(
                timeoutSeconds, [this] { OnTimeout(); }, this, engine::TimeBase::Unscaled);
        }
    }
    engine::Ref<GDPRScript> self(this);
    // The answers may outlive the component: the answer is passed on and the
    // game let go either way.
    auto done = [self] {
        SetFormShowing(false);
        if (GDPRScript* script = self.get()) script->doneUMP();
        PassAnswer();
    };
    engine::admob::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    Consent().RequestConsentInfoUpdate(parameters, [done](std::optional<FormError> error) {
        // A failed update ends the step as well. PassAnswer then leaves consent pending unless the
        // status is settled, so the ads stay non-personalised.
        if (error || IsSettled()) {
            done();
            return;
        }
        // Set before the form loads, so full-screen ads are held back during the loading too.
        SetFormShowing(true);
        Consent().LoadAndShowConsentFormIfRequired([done](std::optional<FormError>) { done(); });
    });
}

void GDPRScript::doneUMP() {
    CancelTimeout();
    CancelPendingPause();
    // After a timeout the game has been let go already, and may have its own
    // time scale by now.
    if (running_) engine::Time::SetTimeScale(1.0f);
    running_ = false;
    Consent().LoadConsentForm([](auto, auto) {});
}

void GDPRScript::OnTimeout() {
    timeout_.reset();
    if (!running_) return;
    engine::Debug::LogWarning("Consent: no answer after " + std::to_string(timeoutSeconds) +
                              " s; going on with non-personalised ads");
    timedOut_ = true;
    // Tells a later doneUMP to leave the time scale alone.
    running_ = false;
    CancelPendingPause();
    engine::Time::SetTimeScale(1.0f);
}

void GDPRScript::PassAnswer() {
    Advertisements* ads = Ads();
    if (!ads) return;
    // A choice exists to pass on just for an obtained consent; when none is required, the step
    // merely ends the waiting.
    if (Consent().consentStatus() == ConsentStatus::Obtained) {
        if (std::optional<bool> personalised = Consent().personalisedAdsAnswer())
            ads->SetUserConsent(*personalised);
    }
    if (IsSettled()) ads->SetConsentPending(false);
}

void GDPRScript::SetFormShowing(bool showing) {
    if (Advertisements* ads = Ads()) ads->SetConsentFormShowing(showing);
}

void GDPRScript::CancelPendingPause() {
    if (!pendingPause_) return;
    engine::Engine::Get().scheduler().Cancel(*pendingPause_);
    pendingPause_.reset();
}

void GDPRScript::CancelTimeout() {
    if (!timeout_) return;
    engine::Engine::Get().scheduler().Cancel(*timeout_);
    timeout_.reset();
}

void GDPRScript::OnDestroy() {
    // Cancelled before the `running_` test, whereas the time scale is reset only if this step
    // still holds the game.
    CancelTimeout();
    if (!running_) return;
    CancelPendingPause();
    engine::Time::SetTimeScale(1.0f);
}
