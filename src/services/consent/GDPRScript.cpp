#include "services/consent/GDPRScript.h"

#include "admob/AdMob.h"
#include "runtime/Engine.h"
#include "runtime/Object.h"
#include "runtime/Time.h"

using engine::admob::AdMob;
using engine::admob::ConsentStatus;
using engine::admob::FormError;

namespace {

engine::admob::ConsentModule& Consent() { return AdMob::Sdk().consent(); }

}  // namespace

bool GDPRScript::IsSettled() {
    ConsentStatus status = Consent().consentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

bool GDPRScript::CanRequestAds() const { return IsSettled(); }

void GDPRScript::Start() {
    if (isInitUMP) Invoke([this] { initUMP(); }, START_DELAY_SECONDS);
}

void GDPRScript::initUMP() {
    running_ = true;
    if (!IsSettled() && !pendingPause_) {
        pendingPause_ = engine::Engine::Get().scheduler().After(
            PAUSE_DELAY_SECONDS,
            [this] {
                pendingPause_.reset();
                engine::Time::SetTimeScale(0.0f);
            },
            this);
    }
    engine::Ref<GDPRScript> self(this);
    // The answers may outlive the component; the game is let go either way.
    auto done = [self] {
        if (GDPRScript* script = self.get()) script->doneUMP();
    };
    engine::admob::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    Consent().RequestConsentInfoUpdate(parameters, [done](std::optional<FormError> error) {
        if (error || IsSettled()) {
            done();
            return;
        }
        Consent().LoadAndShowConsentFormIfRequired([done](std::optional<FormError>) { done(); });
    });
}

void GDPRScript::doneUMP() {
    running_ = false;
    CancelPendingPause();
    engine::Time::SetTimeScale(1.0f);
    Consent().LoadConsentForm([](auto, auto) {});
}

void GDPRScript::CancelPendingPause() {
    if (!pendingPause_) return;
    engine::Engine::Get().scheduler().Cancel(*pendingPause_);
    pendingPause_.reset();
}

void GDPRScript::OnDestroy() {
    if (!running_) return;
    CancelPendingPause();
    engine::Time::SetTimeScale(1.0f);
}
