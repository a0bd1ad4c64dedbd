/*
 * Runs one request against the registered networks in two passes over the same forwarded JSON. The
 * dry pass gathers which settings some network took and whether one knew the unit; the checks in
 * between use those results, and the second pass applies the request and collects each network's
 * state under its name. A non-empty returned string is the refusal.
 */
#include "adsandbox/AdsCommand.h"

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "automation/Driver.h"

namespace engine {

namespace {

using Json = Driver::Json;

constexpr const char* NETWORKS[] = {"admob", "applovin"};

bool IsNetwork(const std::string& name) {
    for (const char* n : NETWORKS) {
        if (name == n) return true;
    }
    return false;
}

std::string AdsCommand(Driver& driver, const Json& request, Json& answer) {
    std::string only;
    if (auto it = request.find("network"); it != request.end()) {
        if (!it->is_string() || !IsNetwork(it->get<std::string>()))
            return "\"network\" must be \"admob\" or \"applovin\"";
        only = it->get<std::string>();
    }
    std::vector<std::string> targets;
    for (const char* n : NETWORKS) {
        // A known network without a registered command is skipped, not refused.
        if ((only.empty() || only == n) && driver.HasCommand(std::string("ads.") + n))
            targets.emplace_back(n);
    }
    Json forward = request;
    // `network` is used up here; the other members travel on, with `cmd` set per target.
    forward.erase("network");
    forward["dryRun"] = true;
    std::set<std::string> applied;
    bool unitFound = false;
    for (const auto& n : targets) {
        forward["cmd"] = "ads." + n;
        Json probe = driver.Execute(forward);
        if (!probe.value("ok", false))
            return probe.value("error", "the " + n + " sandbox refused the request");
        for (const auto& key : probe["applied"]) applied.insert(key.get<std::string>());
        unitFound = unitFound || probe.value("unitFound", false);
    }
    // One network knowing the unit is enough; with no targets, a named unit is refused.
    if (auto it = request.find("unit"); it != request.end() && !unitFound) {
        return "unknown ad unit " + it->dump();
    }
    if (auto it = request.find("set"); it != request.end()) {
        if (!it->is_object()) return "\"set\" must be an object";
        for (const auto& [key, value] : it->items()) {
            // A key passes when one network took it: with `a` applied by admob and `b` by
            // applovin, both are accepted and `c` is refused.
            if (!applied.count(key)) return "unknown setting \"" + key + "\"";
        }
    }
    forward.erase("dryRun");
    for (const auto& n : targets) {
        forward["cmd"] = "ads." + n;
        Json result = driver.Execute(forward);
        if (!result.value("ok", false))
            return result.value("error", "the " + n + " sandbox refused the request");
        answer[n] = result["state"];
    }
    return {};
}

}  // namespace

void RegisterAdsCommand(Driver& driver) {
    driver.Register("ads", [&driver](const Json& request, Json& answer) {
        return AdsCommand(driver, request, answer);
    });
}

}  // namespace engine
