/*
 * Simulates the consent flow: an info update sets the status and whether a form exists, a form can
 * then be loaded and shown, and its dismissal settles the status. Updates and form loads wait for
 * the configured latency, and replies go through Answer to the main thread. The state shared by
 * these steps is status_, formAvailable_ and showing_, the one form on screen. An obtained answer
 * is also written to PlayerPrefs, where the next sandbox picks it up.
 */
#include "admob/SandboxConsent.h"

#include <algorithm>

#include "admob/SandboxAdMob.h"
#include "admob/SandboxConsentForm.h"
#include "device/Device.h"
#include "runtime/Engine.h"
#include "storage/PlayerPrefs.h"

namespace engine::admob {

namespace {

struct StatusName {
    ConsentStatus status;
    const char* name;
};

// These names are read from the settings and also written to PlayerPrefs, so renaming "obtained"
// would make answers already stored unrecognised.
constexpr StatusName STATUSES[] = {
    {ConsentStatus::Unknown, "unknown"},
    {ConsentStatus::NotRequired, "not_required"},
    {ConsentStatus::Required, "required"},
    {ConsentStatus::Obtained, "obtained"},
};

// The answer given on the form is kept on the device, as the real module
// keeps it, so a returning player is not asked again at every launch.
constexpr const char* STORED_STATUS_KEY = "admob_sandbox_consent_status";
// Holds 1 for consent and 0 for refusal. A missing key leaves the answer unset, which is different
// from a refusal.
constexpr const char* STORED_ANSWER_KEY = "admob_sandbox_consent_answer";

FormError Error(int code, const char* message) {
    return FormError{code, message};
}

}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
    for (const auto& s : STATUSES) {
        if (s.status == status) return s.name;
    }
    return "unknown";
}

// The match is exact, so "Required" with a capital gives nullopt. Each caller picks its own
// fallback: Unknown at start, Required after an update, Obtained after a form.
std::optional<ConsentStatus> ParseConsentStatus(std::string_view name) {
    for (const auto& s : STATUSES) {
        if (name == s.name) return s.status;
    }
    return std::nullopt;
}

SandboxConsent::SandboxConsent(std::weak_ptr<SandboxAdMob> sdk) : sdk_(std::move(sdk)) {
    if (auto owner = sdk_.lock()) {
        status_ = ParseConsentStatus(owner->settings().consent.initialStatus)
                      .value_or(ConsentStatus::Unknown);
    }
    // A stored answer overrides the initial status from the settings. Only "obtained" is looked
    // for, as no other status is written.
    if (PlayerPrefs::GetString(STORED_STATUS_KEY) == ConsentStatusName(ConsentStatus::Obtained)) {
        status_ = ConsentStatus::Obtained;
        if (PlayerPrefs::HasKey(STORED_ANSWER_KEY))
            answer_ = PlayerPrefs::GetInt(STORED_ANSWER_KEY, 0) == 1;
    }
}

// Refusing on the form still allows requests: the status is then Obtained, and the refusal is kept
// in answer_ alone.
bool SandboxConsent::CanRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

// If the sandbox is gone the answer is dropped and the game's callback does not run.
void SandboxConsent::Answer(std::function<void()> answer) {
    if (auto sdk = sdk_.lock()) sdk->DeliverOnMainThread(std::move(answer));
}

void SandboxConsent::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                              ConsentUpdated done) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    // Parameters and count are recorded at the call, whether or not the update later succeeds.
    lastParameters_ = parameters;
    ++updateCount_;
    std::weak_ptr<SandboxConsent> weak = weak_from_this();
    sdk->After(sdk->settings().consent.latencySeconds, [weak, done = std::move(done)]() mutable {
        if (auto self = weak.lock()) self->FinishUpdate(std::move(done));
    });
}

// The settings are read here, after the wait, so a failure switched on meanwhile still applies. Ad
// loads differ: their outcome is fixed at the request.
void SandboxConsent::FinishUpdate(ConsentUpdated done) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    const ConsentSettings& settings = sdk->settings().consent;
    std::optional<FormError> error;
    // Being offline is checked before the configured failure. Either error leaves status_ and
    // formAvailable_ as they were.
    if (!Device::IsInternetReachable()) {
        error = Error(FormErrorCode::INTERNET_ERROR, "No internet connection.");
    } else if (settings.updateFails) {
        error = Error(FormErrorCode::INTERNAL_ERROR, "The consent information update failed.");
    } else {
        // A choice the user made sticks; everything else is asked again.
        if (status_ != ConsentStatus::Obtained) {
            status_ =
                ParseConsentStatus(settings.statusAfterUpdate).value_or(ConsentStatus::Required);
        }
        // Refreshed even when consent was already obtained, so the form can be loaded again to
        // change the choice.
        formAvailable_ = settings.formAvailable;
    }
    if (done) Answer([done = std::move(done), error] { done(error); });
}

void SandboxConsent::LoadConsentForm(ConsentFormLoaded done) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    std::weak_ptr<SandboxConsent> weak = weak_from_this();
    sdk->After(sdk->settings().consent.latencySeconds, [weak, done = std::move(done)]() mutable {
        if (auto self = weak.lock()) self->FinishFormLoad(std::move(done));
    });
}

void SandboxConsent::FinishFormLoad(ConsentFormLoaded done) {
    auto sdk = sdk_.lock();
    // Without a callback nobody could receive the form, so none is made.
    if (!sdk || !done) return;
    const ConsentSettings& settings = sdk->settings().consent;
    std::optional<FormError> error;
    if (!Device::IsInternetReachable()) {
        error = Error(FormErrorCode::INTERNET_ERROR, "No internet connection.");
    } else if (settings.formLoadFails) {
        // This comes ahead of the availability check, so with both conditions true the game sees
        // INTERNAL_ERROR. formAvailable_ is as the last successful update left it; after Reset,
        // loads fail here until another update allows a form.
        error = Error(FormErrorCode::INTERNAL_ERROR, "The consent form failed to load.");
    } else if (!formAvailable_) {
        error = Error(FormErrorCode::INVALID_OPERATION, "No consent form is available.");
    }
    std::shared_ptr<SandboxConsentForm> form;
    if (!error) form = std::make_shared<SandboxConsentForm>(weak_from_this());
    Answer([done = std::move(done), form, error] { done(form, error); });
}

// Unknown counts as not required here: called before any update has set the status, this reports
// success without showing a form. The caller should therefore wait for the update's answer first.
void SandboxConsent::LoadAndShowConsentFormIfRequired(FormDismissed dismissed) {
    if (status_ != ConsentStatus::Required) {
        if (dismissed) Answer([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
        return;
    }
    LoadConsentForm([dismissed = std::move(dismissed)](std::shared_ptr<ConsentForm> form,
                                                       std::optional<FormError> error) {
        if (form) {
            // From here the form reports its own dismissal; a failed load passes its error to the
            // same callback.
            form->Show(dismissed);
        } else if (dismissed) {
            dismissed(error);
        }
    });
}

void SandboxConsent::ShowForm(const std::shared_ptr<SandboxConsentForm>& form,
                              FormDismissed dismissed) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    std::optional<FormError> error;
    // Tested before showing_, so showing the form that is already on screen reports it as used
    // rather than as another form.
    if (form->used()) {
        error = Error(FormErrorCode::INVALID_OPERATION, "The consent form has already been shown.");
    } else if (showing_) {
        error = Error(FormErrorCode::INVALID_OPERATION, "Another consent form is showing.");
    }
    if (error) {
        if (dismissed) Answer([dismissed = std::move(dismissed), error] { dismissed(error); });
        return;
    }
    // Marked only after the checks pass, so a form refused because another was up can still be
    // shown later.
    form->MarkUsed();
    ShowingForm showing;
    showing.dismissed = std::move(dismissed);
    showing.startedAt = Engine::Get().time().unscaledTime;
    const float viewSeconds = sdk->settings().consent.formViewSeconds;
    // A negative view time becomes zero.
    showing.viewSeconds = viewSeconds > 0.0f ? viewSeconds : 0.0f;
    showing.serial = nextFormSerial_++;
    showing_ = std::move(showing);
    // With self-closing off no timer is set, and the form stays until CloseForm is called.
    if (!sdk->settings().selfClosing) return;
    std::weak_ptr<SandboxConsent> weak = weak_from_this();
    std::uint64_t serial = showing_->serial;
    // The timer carries the serial of its own form. If that form is closed by hand and another
    // opened, the old timer finds a different serial and leaves the new form alone.
    sdk->After(showing_->viewSeconds, [weak, serial] {
        if (auto self = weak.lock()) self->DismissForm(serial);
    });
}

void SandboxConsent::CloseForm() {
    if (showing_) DismissForm(showing_->serial);
}

void SandboxConsent::DismissForm(std::uint64_t serial) {
    auto sdk = sdk_.lock();
    if (!sdk || !showing_ || showing_->serial != serial) return;
    // Taken out first, because resetting showing_ destroys the callback along with the rest of the
    // form's state.
    FormDismissed dismissed = std::move(showing_->dismissed);
    showing_.reset();
    status_ = ParseConsentStatus(sdk->settings().consent.statusAfterForm)
                  .value_or(ConsentStatus::Obtained);
    if (status_ == ConsentStatus::Obtained) {
        // Any setting other than "deny" counts as consent.
        answer_ = sdk->settings().consent.answer != "deny";
        // Reached only for Obtained. Other outcomes are not stored, so the player can be asked
        // again at the next launch.
        PlayerPrefs::SetString(STORED_STATUS_KEY, ConsentStatusName(status_));
        PlayerPrefs::SetInt(STORED_ANSWER_KEY, *answer_ ? 1 : 0);
    }
    if (dismissed) Answer([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
}

std::optional<TestAdView> SandboxConsent::FormView() const {
    if (!showing_) return std::nullopt;
    TestAdView view;
    view.network = "AdMob";
    view.kind = "consent_form";
    view.label = "Consent Form";
    // A form started at 10 with a view time of 5 has 3 seconds left at 12. At 20 the sum is -5,
    // reported as 0, which happens when self-closing is off and the form is still up.
    double left = showing_->startedAt + showing_->viewSeconds - Engine::Get().time().unscaledTime;
    view.secondsLeft = static_cast<float>(std::max(left, 0.0));
    return view;
}

// Goes back to Unknown rather than to the initial status in the settings; that one is read only
// when the module is built.
void SandboxConsent::Reset() {
    PlayerPrefs::DeleteKey(STORED_STATUS_KEY);
    PlayerPrefs::DeleteKey(STORED_ANSWER_KEY);
    status_ = ConsentStatus::Unknown;
    answer_.reset();
    formAvailable_ = false;
}

}  // namespace engine::admob
