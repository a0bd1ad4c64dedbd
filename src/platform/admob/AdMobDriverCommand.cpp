#include "admob/AdMobDriverCommand.h"

#include <nlohmann/json.hpp>


#include "admob/AdMob.h"
#include "admob/SandboxAdMob.h"
#include "admob/SandboxBannerView.h"
#include "admob/SandboxConsent.h"
#include "admob/SandboxFullScreenAd.h"
#include "admob/SandboxNativeAd.h"
#include "adsandbox/AdsCommand.h"
#include "adsandbox/SettingsPatch.h"
#include "automation/Driver.h"
#include "json/RecordJsonValue.h"
#include "runtime/Engine.h"

namespace engine::admob {

namespace {

using Json = Driver::Json;
using adsandbox::Misfit;
using adsandbox::OutOfRange;

// Texts that must name one of a few values.
std::string BadChoice(const std::string& key, const Json& value) {
    if (!value.is_string()) return {};
    const std::string text = value.get<std::string>();
    if (key == "format" && !ParseAdFormat(text)) return "\"format\" must name an ad format";
    if (key == "rewardedOutcome" && text != "watched" && text != "closed_early") {
        return "\"rewardedOutcome\" must be \"watched\" or \"closed_early\"";
    }
    if ((key == "consentStatus" || key == "initialStatus" || key == "statusAfterUpdate" ||
         key == "statusAfterForm") &&
        !ParseConsentStatus(text)) {
        return "\"" + key + "\" must be unknown, required, not_required or obtained";
    }
    return {};
}

std::string BadConsentChoices(const Json& consent) {
    if (!consent.is_object()) return {};
    for (const auto& [key, value] : consent.items()) {
        if (auto why = BadChoice(key, value); !why.empty()) return why;
    }
    return {};
}

Json ShowingJson(const SandboxAdMob& sdk) {
    auto view = sdk.Showing();
    if (!view) return nullptr;
    return Json{{"kind", view->kind},
                {"unit", view->unitId},
                {"secondsLeft", view->secondsLeft},
                {"rewarded", view->rewarded},
                {"watched", view->watched}};
}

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

// "ads.admob": checks the whole request before it changes anything; with
// "dryRun" it changes nothing and only says which members it would take.
std::string AdMobCommand(const Json& request, Json& answer) {
    SandboxAdMob* sdk = AdMob::Sandbox();
    answer["applied"] = Json::array();
    answer["unitFound"] = false;
    if (!sdk) {
        answer["state"] = {{"installed", false}};
        return {};
    }
    const Json* set = nullptr;
    if (auto it = request.find("set"); it != request.end()) {
        if (!it->is_object()) return "\"set\" must be an object";
        set = &*it;
    }
    AdMobUnitSettings* unit = nullptr;
    bool unitGiven = false;
    if (auto it = request.find("unit"); it != request.end()) {
        if (!it->is_string()) return "\"unit\" must be a text";
        unitGiven = true;
        unit = sdk->settings().FindUnit(it->get<std::string>());
        answer["unitFound"] = unit != nullptr;
    }
    const bool dryRun = request.value("dryRun", false);
    if (set && !(unitGiven && !unit)) {
        const Json unitFields = ToJsonValue(AdMobUnitSettings{});
        const Json globalFields = ToJsonValue(sdk->settings());
        Json unitPatch = Json::object();
        Json globalPatch = Json::object();
        std::optional<ConsentStatus> consentStatus;
        for (const auto& [key, value] : set->items()) {
            if (auto why = BadChoice(key, value); !why.empty()) return why;
            if (key == "consentStatus") {
                if (!value.is_string()) return "\"consentStatus\" must be a text";
                consentStatus = ParseConsentStatus(value.get<std::string>());
            } else if (key != "id" && unitFields.contains(key)) {
                if (auto why = Misfit(unitFields[key], value, key); !why.empty()) return why;
                unitPatch[key] = value;
            } else if (key != "units" && globalFields.contains(key)) {
                if (auto why = Misfit(globalFields[key], value, key); !why.empty()) return why;
                if (key == "consent") {
                    if (auto why = BadConsentChoices(value); !why.empty()) return why;
                }
                globalPatch[key] = value;
            } else {
                continue;
            }
            answer["applied"].push_back(key);
        }
        if (auto why = OutOfRange(AdMobUnitSettings{}, unitPatch); !why.empty()) return why;
        if (auto why = OutOfRange(sdk->settings(), globalPatch); !why.empty()) return why;
        if (!dryRun) {
            AdMobSandboxSettings& settings = sdk->settings();
            ReadRecordJsonValue(globalPatch, "ads set",
                                [&](FieldVisitor& v) { settings.Fields(v); });
            for (auto& u : settings.units) {
                if (unit && &u != unit) continue;
                ReadRecordJsonValue(unitPatch, "ads set", [&](FieldVisitor& v) { u.Fields(v); });
            }
            if (consentStatus) sdk->sandboxConsent().SetStatus(*consentStatus);
        }
    }
    answer["state"] = StateJson(*sdk);
    return {};
}

}  // namespace

void RegisterAdMobDriverCommands(Driver& driver) {
    driver.Register("ads.admob", AdMobCommand);
    RegisterAdsCommand(driver);
}

}  // namespace engine::admob
