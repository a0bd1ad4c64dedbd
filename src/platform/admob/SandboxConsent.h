// SandboxConsent: the sandbox's consent module. The update, the form's load
// and its show answer after the settings' latency; what the update reports,
// whether a form is available or fails, and the status the user leaves in
// the form are settings. A shown form stays up for its view time (headless)
// or until the close button.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "admob/ConsentModule.h"
#include "adsandbox/TestAdScreen.h"

namespace engine::admob {

class SandboxAdMob;
class SandboxConsentForm;

class SandboxConsent final : public ConsentModule,
                             public std::enable_shared_from_this<SandboxConsent> {
public:
    explicit SandboxConsent(std::weak_ptr<SandboxAdMob> sdk);

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  ConsentUpdated done) override;
    ConsentStatus consentStatus() const override { return status_; }
    bool IsConsentFormAvailable() const override { return formAvailable_; }
    bool CanRequestAds() const override;
    std::optional<bool> personalisedAdsAnswer() const override { return answer_; }
    void LoadConsentForm(ConsentFormLoaded done) override;
    void LoadAndShowConsentFormIfRequired(FormDismissed dismissed) override;
    void Reset() override;

    // State and controls for tests, the driver and the presenter.
    void SetStatus(ConsentStatus status) { status_ = status; }
    const std::optional<ConsentRequestParameters>& lastParameters() const {
        return lastParameters_;
    }
    int updateCount() const { return updateCount_; }
    bool IsFormShowing() const { return showing_.has_value(); }
    std::optional<TestAdView> FormView() const;
    void CloseForm();

    // Used by the sandbox's forms.
    void ShowForm(const std::shared_ptr<SandboxConsentForm>& form, FormDismissed dismissed);

private:
    struct ShowingForm {
        FormDismissed dismissed;
        double startedAt = 0.0;
        float viewSeconds = 0.0f;
        std::uint64_t serial = 0;
    };

    void FinishUpdate(ConsentUpdated done);
    void FinishFormLoad(ConsentFormLoaded done);
    void DismissForm(std::uint64_t serial);
    void Answer(std::function<void()> answer);

    std::weak_ptr<SandboxAdMob> sdk_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::optional<bool> answer_;
    bool formAvailable_ = false;
    std::optional<ConsentRequestParameters> lastParameters_;
    int updateCount_ = 0;
    std::optional<ShowingForm> showing_;
    std::uint64_t nextFormSerial_ = 1;
};

}  // namespace engine::admob
