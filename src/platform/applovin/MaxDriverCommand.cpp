#include "applovin/MaxDriverCommand.h"

#include <nlohmann/json.hpp>


#include "applovin/AppLovin.h"
#include "applovin/SandboxAdView.h"
#include "applovin/SandboxMax.h"
#include "adsandbox/AdsCommand.h"
#include "adsandbox/SettingsPatch.h"
#include "automation/Driver.h"
#include "json/RecordJsonValue.h"
#include "runtime/Engine.h"

namespace engine::applovin {

namespace {

using Json = Driver::Json;
using adsandbox::Misfit;
using adsandbox::OutOfRange;

// Texts that must name one of a few values.
std::string BadChoice(const std::string& key, const Json& value) {
    if (!value.is_string()) return {};
    const std::string text = value.get<std::string>();
    if (key == "format" && !ParseMaxAdFormat(text)) return "\"format\" must name an ad format";
    if (key == "rewardedOutcome" && text != "watched" && text != "closed_early") {
        return "\"rewardedOutcome\" must be \"watched\" or \"closed_early\"";
    }
    return {};
}

Json StateJson(const SandboxMax& sdk) {
    Json state = Json::object();
    state["installed"] = true;
    state["initialized"] = sdk.IsInitialized();
    state["sdkKey"] = sdk.sdkKey();
    auto view = sdk.Showing();
    state["showing"] =
        view ? Json{{"kind", view->kind},           {"unit", view->unitId},
                    {"placement", view->placement}, {"secondsLeft", view->secondsLeft},
                    {"rewarded", view->rewarded},   {"watched", view->watched}}
             : Json(nullptr);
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
    privacy["hasUserConsent"] = sdk.hasUserConsent() ? Json(*sdk.hasUserConsent()) : Json(nullptr);
    privacy["doNotSell"] = sdk.doNotSell() ? Json(*sdk.doNotSell()) : Json(nullptr);
    state["privacy"] = privacy;
    state["settings"] = ToJsonValue(sdk.settings());
    return state;
}

// "ads.applovin": checks the whole request before it changes anything; with
// "dryRun" it changes nothing and only says which members it would take.
std::string MaxCommand(const Json& request, Json& answer) {
    SandboxMax* sdk = AppLovin::Sandbox();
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
    MaxUnitSettings* unit = nullptr;
    bool unitGiven = false;
    if (auto it = request.find("unit"); it != request.end()) {
        if (!it->is_string()) return "\"unit\" must be a text";
        unitGiven = true;
        unit = sdk->settings().FindUnit(it->get<std::string>());
        answer["unitFound"] = unit != nullptr;
    }
    const bool dryRun = request.value("dryRun", false);
    if (set && !(unitGiven && !unit)) {
        const Json unitFields = ToJsonValue(MaxUnitSettings{});
        const Json globalFields = ToJsonValue(sdk->settings());
        Json unitPatch = Json::object();
        Json globalPatch = Json::object();
        for (const auto& [key, value] : set->items()) {
            if (auto why = BadChoice(key, value); !why.empty()) return why;
            if (key != "id" && unitFields.contains(key)) {
                if (auto why = Misfit(unitFields[key], value, key); !why.empty()) return why;
                unitPatch[key] = value;
            } else if (key != "units" && globalFields.contains(key)) {
                if (auto why = Misfit(globalFields[key], value, key); !why.empty()) return why;
                globalPatch[key] = value;
            } else {
                continue;
            }
            answer["applied"].push_back(key);
        }
        if (auto why = OutOfRange(MaxUnitSettings{}, unitPatch); !why.empty()) return why;
        if (auto why = OutOfRange(sdk->settings(), globalPatch); !why.empty()) return why;
        if (!dryRun) {
            MaxSandboxSettings& settings = sdk->settings();
            ReadRecordJsonValue(globalPatch, "ads set",
                                [&](FieldVisitor& v) { settings.Fields(v); });
            for (auto& u : settings.units) {
                if (unit && &u != unit) continue;
                ReadRecordJsonValue(unitPatch, "ads set", [&](FieldVisitor& v) { u.Fields(v); });
            }
        }
    }
    answer["state"] = StateJson(*sdk);
    return {};
}

}  // namespace

void RegisterMaxDriverCommands(Driver& driver) {
    driver.Register("ads.applovin", MaxCommand);
    RegisterAdsCommand(driver);
}

}  // namespace engine::applovin
