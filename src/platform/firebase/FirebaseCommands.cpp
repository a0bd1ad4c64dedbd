/*
 * Lets automation requests steer and inspect the sandbox services. Each handler finds its service
 * through FirebaseServices and casts it to the sandbox class, so an installed fake gives an error
 * text instead of an answer. Handlers return an empty string for success and otherwise the error
 * text, and write their answer into ans. The "until" handler differs: it only checks the request
 * and fills in a condition that is tested later.
 */
#include "firebase/FirebaseCommands.h"

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "firebase/FirebaseServices.h"
#include "firebase/SandboxAnalytics.h"
#include "firebase/SandboxApp.h"
#include "firebase/SandboxMessaging.h"
#include "firebase/SandboxRemoteConfig.h"

namespace engine::firebase {

namespace {

using Json = Driver::Json;

// The stored type carries over to JSON, so the integer 3 is answered as 3 and the text "3" as "3";
// a script can tell them apart.
Json ValueJson(const AnalyticsParameter::Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
    return std::get<double>(value);
}

// One word drives two services: "unavailable" changes only the app check, and the other words set
// the fetch outcome of the remote configuration.
std::string ApplyOutcome(const std::string& text, SandboxRemoteConfig& remote) {
    auto* app = dynamic_cast<SandboxApp*>(&FirebaseServices::App());
    if (text == "unavailable") {
        if (!app) return "the app check in use is not the sandbox";
        app->SetStatus(DependencyStatus::UnavailableOther);
        return {};
    }
    auto outcome = ParseFetchOutcome(text);
    if (!outcome)
        return "\"outcome\" must be success, error, throttled, invalid, pending or unavailable";
    remote.SetFetchOutcome(*outcome);
    // Undoes an earlier "unavailable", so sending "success" is enough to bring the services back.
    // With a fake app check installed this step is skipped and the fetch outcome still applies.
    if (app) app->SetStatus(DependencyStatus::Available);
    return {};
}

std::string ApplyServerValues(const Json& set, SandboxRemoteConfig& remote) {
    if (!set.is_object()) return "\"set\" must be an object of key to text";
    for (const auto& [key, value] : set.items()) {
        if (value.is_string()) {
            remote.SetServerValue(key, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            // The server side holds texts, so 5 is stored as "5" and true as "true".
            remote.SetServerValue(key, value.dump());
        } else if (value.is_null()) {
            remote.SetServerValue(key, std::nullopt);
        } else {
            // Values are applied one by one, so the keys handled before the refused one keep their
            // new values.
            return "\"set\": the value of \"" + key +
                   "\" must be a text, a number, a boolean or null";
        }
    }
    return {};
}

// Applies the optional changes first and then reports the whole state, so a request without
// changes is a plain query and one with changes sees their effect in the same answer.
std::string RemoteConfigCommand(const Json& req, Json& ans) {
    auto* remote = dynamic_cast<SandboxRemoteConfig*>(&FirebaseServices::RemoteConfig());
    if (!remote) return "the remote configuration in use is not the sandbox";
    if (auto it = req.find("outcome"); it != req.end()) {
        if (!it->is_string()) return "\"outcome\" must be a text";
        if (auto err = ApplyOutcome(it->get<std::string>(), *remote); !err.empty()) return err;
    }
    // Handled after "outcome" so that the explicit status wins: "outcome":"success" with
    // "dependency":"unavailable_missing" ends at UnavailableMissing, although the outcome had just
    // set Available.
    if (auto it = req.find("dependency"); it != req.end()) {
        auto status =
            it->is_string() ? ParseDependencyStatus(it->get<std::string>()) : std::nullopt;
        auto* app = dynamic_cast<SandboxApp*>(&FirebaseServices::App());
        if (!status) return "\"dependency\" must be available, unavailable_other, ...";
        if (!app) return "the app check in use is not the sandbox";
        app->SetStatus(*status);
    }
    if (auto it = req.find("set"); it != req.end()) {
        if (auto err = ApplyServerValues(*it, *remote); !err.empty()) return err;
    }
    ConfigInfo info = remote->info();
    auto* app = dynamic_cast<SandboxApp*>(&FirebaseServices::App());
    ans["outcome"] = FetchOutcomeName(remote->fetchOutcome());
    // Left out of the answer when the app check is not the sandbox, since only the sandbox class
    // is asked for its status here.
    if (app) ans["dependency"] = DependencyStatusSetting(app->status());
    ans["info"] = {{"status", LastFetchStatusName(info.lastFetchStatus)},
                   {"reason", FetchFailureReasonName(info.lastFetchFailureReason)},
                   {"throttleEnd", info.throttledEndTimeMillis},
                   {"fetchTime", info.fetchTimeMillis}};
    ans["networkFetches"] = remote->networkFetchCount();
    Json active = Json::object();
    for (const auto& [key, value] : remote->activeValues()) active[key] = value;
    ans["active"] = std::move(active);
    return {};
}

std::string EventsCommand(const Json& req, Json& ans) {
    auto* analytics = dynamic_cast<SandboxAnalytics*>(&FirebaseServices::Analytics());
    if (!analytics) return "the analytics service in use is not the sandbox";
    std::size_t since = 0;
    if (auto it = req.find("since"); it != req.end()) {
        if (!it->is_number_integer() || it->get<long long>() < 0)
            return "\"since\" must be a whole number from 0";
        since = static_cast<std::size_t>(it->get<long long>());
    }
    const auto& events = analytics->events();
    Json list = Json::array();
    // With 5 events and since 3, this lists indexes 3 and 4. A since at or past the end gives an
    // empty list, not an error.
    for (std::size_t i = since; i < events.size(); ++i) {
        Json params = Json::object();
        for (const auto& p : events[i].parameters) params[p.name] = ValueJson(p.value);
        list.push_back({{"index", i},
                        {"id", events[i].id},
                        {"time", events[i].time},
                        {"name", events[i].name},
                        {"params", std::move(params)}});
    }
    // The total, not the length of the list. Passed back as the next "since", it selects just the
    // events logged after this answer.
    ans["count"] = events.size();
    ans["events"] = std::move(list);
    return {};
}

std::string MessageCommand(const Json& req, Json& ans) {
    auto* messaging = dynamic_cast<SandboxMessaging*>(&FirebaseServices::Messaging());
    if (!messaging) return "the messaging service in use is not the sandbox";
    RemoteMessage message;
    auto from = req.find("from");
    if (from == req.end() || !from->is_string()) return "\"from\" must be a text";
    message.from = from->get<std::string>();
    if (auto data = req.find("data"); data != req.end()) {
        if (!data->is_object()) return "\"data\" must be an object of key to text";
        for (const auto& [key, value] : data->items()) {
            if (!value.is_string()) return "\"data\": the value of \"" + key + "\" must be a text";
            message.data[key] = value.get<std::string>();
        }
    }
    // Reached only when "from" and all of "data" were accepted, so a refused request sends
    // nothing.
    messaging->Send(std::move(message));
    ans["sent"] = true;
    return {};
}

// `until` with "event": an analytics event of that name logged from now on,
// or from the index "since" (as the events command counts) when given.
std::string EventCondition(const Json& req, Driver::Condition& condition, std::string& what) {
    // The request must hold the key "event", because name is dereferenced without a check for
    // end(); the condition is registered under that same key.
    auto name = req.find("event");
    if (!name->is_string() || name->get<std::string>().empty())
        return "\"event\" must name an analytics event";
    auto* analytics = dynamic_cast<SandboxAnalytics*>(&FirebaseServices::Analytics());
    if (!analytics) return "the analytics service in use is not the sandbox";
    // By default the search starts behind the events logged so far, so an earlier event of the
    // same name does not satisfy the wait.
    std::size_t from = analytics->events().size();
    if (auto it = req.find("since"); it != req.end()) {
        if (!it->is_number_integer() || it->get<long long>() < 0)
            return "\"since\" must be a whole number from 0";
        from = static_cast<std::size_t>(it->get<long long>());
    }
    const std::string wanted = name->get<std::string>();
    what = "no analytics event \"" + wanted + "\" was logged";
    // Captures by value, because the condition is stored and runs after this function's locals are
    // gone.
    condition = [wanted, from](Json& ans) {
        // Looked up again each time: the service may be replaced meanwhile.
        auto* service = dynamic_cast<SandboxAnalytics*>(&FirebaseServices::Analytics());
        // A replaced service that is not the sandbox counts as not yet met, so the wait goes on
        // rather than failing.
        if (!service) return false;
        const auto& events = service->events();
        for (std::size_t i = from; i < events.size(); ++i) {
            if (events[i].name != wanted) continue;
            // Gives the first match; a later wait can pass this index plus one as "since" to find
            // the next event of that name.
            ans["index"] = i;
            return true;
        }
        return false;
    };
    return {};
}

}  // namespace

void RegisterFirebaseCommands(Driver& driver) {
    driver.Register("remoteconfig", RemoteConfigCommand);
    driver.Register("events", EventsCommand);
    driver.Register("message", MessageCommand);
    driver.RegisterUntil("event", EventCondition);
}

}  // namespace engine::firebase
