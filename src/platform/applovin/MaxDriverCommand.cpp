/*
 * Answers the driver's "ads.applovin" command. A request is first applied to the sandbox's
 * settings and only then is the state read, so the answer shows the values after the change.
 * Functions here report trouble as text: an empty string means success, anything else is the
 * reason for refusal.
 */
#include "applovin/MaxDriverCommand.h"

#include <nlohmann/json.hpp>

#include "adsandbox/AdsCommand.h"
#include "adsandbox/SettingsRequest.h"
#include "applovin/AppLovin.h"
#include "applovin/SandboxAdView.h"
#include "applovin/SandboxMax.h"
#include "automation/Driver.h"
#include "json/RecordJsonValue.h"

namespace engine::applovin {

namespace {

using Json = Driver::Json;

// Formats must be MAX's ("rewardedOutcome" is checked by the shared rules).
std::string BadChoice(const std::string& key, const Json& value) {
    // Other keys and non-string values pass without objection here. A format of "mrec" passes as
    // well, while a name that ParseMaxAdFormat does not know is refused.
    if (key != "format" || !value.is_string()) return {};
    if (!ParseMaxAdFormat(value.get<std::string>())) return "\"format\" must name an ad format";
    return {};
}

Json StateJson(const SandboxMax& sdk) {
    Json state = Json::object();
    state["installed"] = true;
    state["initialized"] = sdk.IsInitialized();
    state["sdkKey"] = sdk.sdkKey();
    auto view = sdk.Showing();
    // Null when no full-screen ad is up, so a script can test this one member before reading the
    // fields inside.
    state["showing"] =
        view ? Json{{"kind", view->kind},           {"unit", view->unitId},
                    {"placement", view->placement}, {"secondsLeft", view->secondsLeft},
                    {"rewarded", view->rewarded},   {"watched", view->watched}}
             : Json(nullptr);
    // Made an array up front: a default Json is null, and with no units the answer would hold null
    // instead of an empty list.
    Json units = Json::array();
    for (const auto& [id, unit] : sdk.fullScreenUnits()) {
        units.push_back({{"unit", id},
                         {"format", MaxAdFormatName(unit.format)},
                         {"loading", unit.loading},
                         {"ready", unit.ready}});
    }
    state["ads"] = units;
    Json views = Json::array();
    for (const auto& [id, v] : sdk.adViews()) {
        views.push_back({{"unit", id},
                         {"format", MaxAdFormatName(v->format())},
                         {"position", AdViewPositionName(v->position())},
                         {"visible", v->visible()},
                         {"loading", v->loading()},
                         {"loaded", v->loaded()},
                         {"extras", v->extras()}});
    }
    state["adViews"] = views;
    Json privacy = Json::object();
    // Three states: null while no choice has been set, then true or false. A script can so tell
    // "never asked" from "refused".
    privacy["hasUserConsent"] = sdk.hasUserConsent() ? Json(*sdk.hasUserConsent()) : Json(nullptr);
    privacy["doNotSell"] = sdk.doNotSell() ? Json(*sdk.doNotSell()) : Json(nullptr);
    state["privacy"] = privacy;
    state["settings"] = ToJsonValue(sdk.settings());
    return state;
}

// "ads.applovin": the shared settings request.
std::string MaxCommand(const Json& request, Json& answer) {
    // Installs the sandbox when nothing is installed yet, so even a plain state request can create
    // it. Null means another SDK is in place.
    SandboxMax* sdk = AppLovin::Sandbox();
    if (!sdk) return adsandbox::AnswerNotInstalled(answer);
    adsandbox::RequestRules rules;
    rules.badChoice = BadChoice;
    // A refused request returns its reason before "state" is filled in.
    if (auto why = adsandbox::ApplySettingsRequest(sdk->settings(), request, answer, rules);
        !why.empty())
        return why;
    answer["state"] = StateJson(*sdk);
    return {};
}

}  // namespace

void RegisterMaxDriverCommands(Driver& driver) {
    driver.Register("ads.applovin", MaxCommand);
    RegisterAdsCommand(driver);
}

}  // namespace engine::applovin
