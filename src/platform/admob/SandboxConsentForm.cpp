/*
 * Forwards a show to the consent module it came from; once that is gone, nothing happens.
 */
#include "admob/SandboxConsentForm.h"

#include "admob/SandboxConsent.h"

namespace engine::admob {

void SandboxConsentForm::Show(FormDismissed dismissed) {
    if (auto consent = consent_.lock()) consent->ShowForm(shared_from_this(), std::move(dismissed));
}

}  // namespace engine::admob
