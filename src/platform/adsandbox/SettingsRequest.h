// SettingsRequest: the settings half of a sandbox network's driver command
// ("ads.admob", "ads.applovin"). It finds the named unit, sorts the "set"
// members into unit settings (for that unit, or for all) and sandbox-wide
// ones, checks the whole request before it changes anything, and applies
// it unless "dryRun". The answer says which members it took ("applied")
// and whether the named unit exists ("unitFound"), so that the "ads"
// command can refuse what no network takes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "adsandbox/SettingsPatch.h"

namespace engine::adsandbox {

// What one network adds to the shared rules.
struct RequestRules {
    // Why a member's text names none of the values it may take, or empty.
    // Asked of every member of "set" and of the members of a nested
    // setting; "rewardedOutcome" is checked by the shared rules.
    std::function<std::string(const std::string& key, const Json& value)> badChoice;
    // A member that acts instead of setting (AdMob's "consentStatus"):
    // none when `key` is not one, else why it is refused, or empty when
    // taken. The network acts once the request has been applied.
    std::function<std::optional<std::string>(const std::string& key, const Json& value)> action;
};

// The answer of a network that is not installed.
inline std::string AnswerNotInstalled(Json& answer) {
    answer["applied"] = Json::array();
    answer["unitFound"] = false;
    answer["state"] = {{"installed", false}};
    return {};
}

inline std::string BadRewardedOutcome(const std::string& key, const Json& value) {
    if (key != "rewardedOutcome" || !value.is_string()) return {};
    const std::string text = value.get<std::string>();
    if (text == "watched" || text == "closed_early") return {};
    return "\"rewardedOutcome\" must be \"watched\" or \"closed_early\"";
}

// Why a member, or a member of a nested setting, names a bad choice.
inline std::string RefusedChoice(const RequestRules& rules, const std::string& key,
                                 const Json& value) {
    if (auto why = BadRewardedOutcome(key, value); !why.empty()) return why;
    return rules.badChoice ? rules.badChoice(key, value) : std::string{};
}

// Settings: the network's sandbox settings record (an adsandbox::SandboxSettings).
// Why the request is refused (nothing changed), or empty.
template <class Settings>
std::string ApplySettingsRequest(Settings& settings, const Json& request, Json& answer,
                                 const RequestRules& rules) {
    using Unit = typename decltype(Settings::units)::value_type;
    answer["applied"] = Json::array();
    answer["unitFound"] = false;
    const Json* set = nullptr;
    if (auto it = request.find("set"); it != request.end()) {
        if (!it->is_object()) return "\"set\" must be an object";
        set = &*it;
    }
    Unit* unit = nullptr;
    bool unitGiven = false;
    if (auto it = request.find("unit"); it != request.end()) {
        if (!it->is_string()) return "\"unit\" must be a text";
        unitGiven = true;
        unit = settings.FindUnit(it->get<std::string>());
        answer["unitFound"] = unit != nullptr;
    }
    // A unit this network does not know takes nothing here; the "ads"
    // command refuses it when no network knows it.
    if (!set || (unitGiven && !unit)) return {};

    const Json unitFields = ToJsonValue(Unit{});
    const Json globalFields = ToJsonValue(settings);
    Json unitPatch = Json::object();
    Json globalPatch = Json::object();
    for (const auto& [key, value] : set->items()) {
        if (auto why = RefusedChoice(rules, key, value); !why.empty()) return why;
        if (auto taken = rules.action ? rules.action(key, value) : std::nullopt) {
            if (!taken->empty()) return *taken;
        } else if (key != "id" && unitFields.contains(key)) {
            if (auto why = Misfit(unitFields[key], value, key); !why.empty()) return why;
            unitPatch[key] = value;
        } else if (key != "units" && globalFields.contains(key)) {
            if (auto why = Misfit(globalFields[key], value, key); !why.empty()) return why;
            if (value.is_object()) {
                for (const auto& [innerKey, innerValue] : value.items()) {
                    if (auto why = RefusedChoice(rules, innerKey, innerValue); !why.empty())
                        return why;
                }
            }
            globalPatch[key] = value;
        } else {
            continue;
        }
        answer["applied"].push_back(key);
    }
    if (auto why = OutOfRange(Unit{}, unitPatch); !why.empty()) return why;
    if (auto why = OutOfRange(settings, globalPatch); !why.empty()) return why;
    if (request.value("dryRun", false)) return {};

    ReadRecordJsonValue(globalPatch, "ads set", [&](FieldVisitor& v) { settings.Fields(v); });
    for (auto& u : settings.units) {
        if (unit && &u != unit) continue;
        ReadRecordJsonValue(unitPatch, "ads set", [&](FieldVisitor& v) { u.Fields(v); });
    }
    return {};
}

}  // namespace engine::adsandbox
