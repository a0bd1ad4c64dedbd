/*
 * Answers the driver's ad command by applying a settings request to the AdMob sandbox and
 * reporting its resulting state as JSON. The shared request code does the general work, while the
 * rules passed to it add this network's permitted words and its one extra key, the consent status.
 * That status is only noted during the request and applied once the whole request has been
 * accepted. Errors travel back as texts, and an empty text means success.
 */
#include "admob/AdMobDriverCommand.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "admob/AdMob.h"
#include "admob/SandboxAdMob.h"
#include "admob/SandboxBannerView.h"
#include "admob/SandboxConsent.h"
#include "admob/SandboxFullScreenAd.h"
#include "admob/SandboxNativeAd.h"
#include "adsandbox/AdsCommand.h"
#include "adsandbox/SettingsRequest.h"
#include "automation/Driver.h"
#include "json/RecordJsonValue.h"

namespace engine::admob {

namespace {

using Json = Driver::Json;

// Texts that must name one of a few values ("rewardedOutcome" is checked
// by the shared rules).
std::string BadChoice(const std::string& key, const Json& value) {
    // An empty result means no objection, so values that are not text pass this check; the consent
    // status has its own type check in the action below.
    if (!value.is_string()) return {};
    const std::string text = value.get<std::string>();
    if (key == "format" && !ParseAdFormat(text)) return "\"format\" must name an ad format";
    if ((key == "consentStatus" || key == "initialStatus" || key == "statusAfterUpdate" ||
         key == "statusAfterForm") &&
        !ParseConsentStatus(text)) {
        return "\"" + key + "\" must be unknown, required, not_required or obtained";
    }
    if (key == "answer" && text != "accept" && text != "deny")
        return "\"answer\" must be accept or deny";
    return {};
}

Json ShowingJson(const SandboxAdMob& sdk) {
    auto view = sdk.Showing();
    // A null pointer converts to JSON null, which tells the reader that nothing is on screen.
    if (!view) return nullptr;
    return Json{{"kind", view->kind},
                {"unit", view->unitId},
                {"secondsLeft", view->secondsLeft},
                {"rewarded", view->rewarded},
                {"watched", view->watched}};
}

// Builds a snapshot without changing the sandbox. The installed flag can be fixed at true because
// the command answers separately, before this point, when there is no sandbox.
Json StateJson(const SandboxAdMob& sdk) {
    Json state = Json::object();
    state["installed"] = true;
    state["initialized"] = sdk.initialized();
    state["showing"] = ShowingJson(sdk);
    Json ads = Json::array();
    for (const auto& ad : sdk.fullScreenAds()) {
        ads.push_back({{"unit", ad->adUnitId()},
                       {"format", AdFormatName(ad->format())},
                       {"ready", ad->CanShowAd()},
                       {"shown", ad->shown()}});
    }
    state["ads"] = ads;
    Json banners = Json::array();
    for (const auto& b : sdk.banners()) {
        banners.push_back({{"unit", b->adUnitId()},
                           {"position", AdPositionName(b->position())},
                           {"size", {b->size().width, b->size().height}},
                           {"visible", b->IsVisible()},
                           {"loading", b->loading()},
                           {"loaded", b->loaded()},
                           {"extras", b->lastRequest().extras}});
    }
    state["banners"] = banners;
    Json natives = Json::array();
    for (const auto& n : sdk.nativeAds()) {
        natives.push_back({{"unit", n->adUnitId()},
                           {"taken", n->IsTaken()},
                           {"views", n->registeredViews().size()}});
    }
    state["native"] = natives;
    const SandboxConsent& consent = sdk.sandboxConsent();
    state["consent"] = {{"status", ConsentStatusName(consent.consentStatus())},
                        {"formAvailable", consent.IsConsentFormAvailable()},
                        {"formShowing", consent.IsFormShowing()},
                        {"canRequestAds", consent.CanRequestAds()}};
    Json requests = Json::array();
    const auto& recorded = sdk.requests();
    // Only the last ten requests are reported: with 13 recorded, the list starts at index 3 and
    // runs to 12. The size is compared first because subtracting ten from a smaller unsigned count
    // would wrap to a huge index.
    std::size_t first = recorded.size() > 10 ? recorded.size() - 10 : 0;
    for (std::size_t i = first; i < recorded.size(); ++i) {
        requests.push_back({{"format", AdFormatName(recorded[i].format)},
                            {"unit", recorded[i].adUnitId},
                            {"extras", recorded[i].request.extras}});
    }
    state["requests"] = requests;
    state["settings"] = ToJsonValue(sdk.settings());
    return state;
}

// "ads.admob": the shared settings request, and "consentStatus", which
// sets the consent module's current status.
std::string AdMobCommand(const Json& request, Json& answer) {
    SandboxAdMob* sdk = AdMob::Sandbox();
    // The lookup creates a sandbox if no SDK is installed yet, so null here means that an SDK of
    // another kind is in use.
    if (!sdk) return adsandbox::AnswerNotInstalled(answer);
    std::optional<ConsentStatus> consentStatus;
    adsandbox::RequestRules rules;
    rules.badChoice = BadChoice;
    // The result has three meanings: no value leaves the key to the shared rules, a non-empty text
    // refuses it, and an empty text accepts it. The status is captured by reference, which holds
    // because the local variable outlives the request call below.
    rules.action = [&consentStatus](const std::string& key,
                                    const Json& value) -> std::optional<std::string> {
        if (key != "consentStatus") return std::nullopt;
        if (!value.is_string()) return "\"consentStatus\" must be a text";
        // A name that does not parse leaves the optional empty, and the consent module is then not
        // touched.
        consentStatus = ParseConsentStatus(value.get<std::string>());
        return std::string{};
    };
    // A refusal returns here, before the consent status is set, so a rejected request cannot
    // change it.
    if (auto why = adsandbox::ApplySettingsRequest(sdk->settings(), request, answer, rules);
        !why.empty())
        return why;
    // A dry run checks the status name but leaves the module as it was; without the flag the
    // request counts as a real one.
    if (consentStatus && !request.value("dryRun", false))
        sdk->sandboxConsent().SetStatus(*consentStatus);
    // Read after the status is set, so the answer already shows the new consent.
    answer["state"] = StateJson(*sdk);
    return {};
}

}  // namespace

void RegisterAdMobDriverCommands(Driver& driver) {
    driver.Register("ads.admob", AdMobCommand);
    RegisterAdsCommand(driver);
}

}  // namespace engine::admob
