// SandboxConsentForm: a consent form the sandbox loaded; it can be shown
// once, on the consent module's screen slot.
#pragma once

#include <memory>

#include "admob/ConsentForm.h"

namespace engine::admob {

class SandboxConsent;

class SandboxConsentForm final : public ConsentForm,
                                 public std::enable_shared_from_this<SandboxConsentForm> {
public:
    explicit SandboxConsentForm(std::weak_ptr<SandboxConsent> consent)
        : consent_(std::move(consent)) {}

    void Show(FormDismissed dismissed) override;
    bool used() const { return used_; }
    void MarkUsed() { used_ = true; }

private:
    std::weak_ptr<SandboxConsent> consent_;
    bool used_ = false;
};

}  // namespace engine::admob
