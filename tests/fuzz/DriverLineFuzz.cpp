// Driver lines: one script of JSON command lines, as --script reads it, with
// every command module the app registers (UI, remote configuration and
// analytics, both ad sandboxes and the ads command).
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "admob/AdMobDriverCommand.h"
#include "applovin/MaxDriverCommand.h"
#include "automation/Driver.h"
#include "automation/UiCommands.h"
#include "firebase/FirebaseCommands.h"
#include "json/JsonLimits.h"
#include "runtime/Engine.h"

namespace {

// Commands that step time are run only when short, so one input stays quick;
// screenshots would write files anywhere.
bool IsQuick(std::string_view line) {
    nlohmann::json request;
    if (!engine::ParseBoundedJson(line, request, {engine::Driver::MAX_REQUEST_DEPTH}).empty())
        return true;
    if (!request.is_object()) return true;
    const std::string cmd =
        request.value("cmd", nlohmann::json()).is_string() ? request["cmd"].get<std::string>() : "";
    if (cmd == "screenshot") return false;
    // Without a time-out, until waits ten seconds (in real time while paused).
    if (cmd == "until" && !request.contains("timeout")) return false;
    auto small = [&request](const char* member, double limit) {
        auto it = request.find(member);
        return it == request.end() || !it->is_number() || it->get<double>() <= limit;
    };
    return small("seconds", 0.5) && small("count", 30) && small("timeout", 0.02);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MuteLog();
    engine::Engine engine;
    engine.scenes().Register(0, "fuzz", [] {});
    engine.Boot(0);
    engine::Driver driver(engine);
    engine::RegisterUiCommands(driver, engine, {});
    engine::firebase::RegisterFirebaseCommands(driver);
    engine::admob::RegisterAdMobDriverCommands(driver);
    engine::applovin::RegisterMaxDriverCommands(driver);
    std::istringstream lines{std::string(fuzz::Text(data, size))};
    std::string line;
    std::string script;
    while (std::getline(lines, line)) {
        if (IsQuick(line)) script += line + "\n";
    }
    std::istringstream in(script);
    std::ostringstream out;
    driver.Run(in, out);
    return 0;
}
