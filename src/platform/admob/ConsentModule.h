// ConsentModule: the network's privacy-consent module — update the consent
// information, then load and show the consent form when it is required.
// Every answer is asynchronous and runs on the main thread at a frame
// boundary.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "admob/ConsentForm.h"

namespace engine::admob {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// "unknown", "not_required", "required", "obtained".
const char* ConsentStatusName(ConsentStatus status);
std::optional<ConsentStatus> ParseConsentStatus(std::string_view name);

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

using ConsentUpdated = std::function<void(std::optional<FormError>)>;
using ConsentFormLoaded =
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

class ConsentModule {
public:
    virtual ~ConsentModule() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          ConsentUpdated done) = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    // True once the user has chosen or no choice is needed.
    virtual bool CanRequestAds() const = 0;
    // What the user answered on the form about personalised ads: true to
    // allow them; none until the form has been answered.
    virtual std::optional<bool> personalisedAdsAnswer() const = 0;
    // Exactly one of the form and the error is set.
    virtual void LoadConsentForm(ConsentFormLoaded done) = 0;
    // Loads and shows the form when the status is required; otherwise
    // `dismissed` runs at once (at the next frame) without an error.
    virtual void LoadAndShowConsentFormIfRequired(FormDismissed dismissed) = 0;
    // Forgets the stored consent (testing only, as on the real module).
    virtual void Reset() = 0;
};

}  // namespace engine::admob
