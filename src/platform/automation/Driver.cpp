#include "automation/Driver.h"

#include <cmath>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "device/Device.h"
#include "device/DeviceClock.h"
#include "runtime/Engine.h"
#include "storage/KeyValueStore.h"

namespace engine {

namespace {

using Json = Driver::Json;

Json EntryValue(const KeyValueStore::Entry& e) {
    switch (e.type) {
        case KeyValueStore::ValueType::Int: return e.intValue;
        case KeyValueStore::ValueType::Float: return e.floatValue;
        case KeyValueStore::ValueType::String: return e.stringValue;
    }
    return nullptr;
}

const char* TypeName(KeyValueStore::ValueType t) {
    switch (t) {
        case KeyValueStore::ValueType::Int: return "int";
        case KeyValueStore::ValueType::Float: return "float";
        case KeyValueStore::ValueType::String: return "string";
    }
    return "";
}

// The text member `name`, or an error.
std::string RequireString(const Json& request, const char* name, std::string& out) {
    auto it = request.find(name);
    if (it == request.end() || !it->is_string()) return std::string("\"") + name + "\" must be a text";
    out = it->get<std::string>();
    return {};
}

}  // namespace

Driver::Driver(Engine& engine) : engine_(engine) { RegisterBuiltins(); }

Driver::~Driver() = default;

void Driver::Register(std::string command, Handler handler) { handlers_[std::move(command)] = std::move(handler); }

bool Driver::HasCommand(std::string_view command) const { return handlers_.count(command) > 0; }

int Driver::Advance(float seconds) {
    int before = engine_.time().frameCount;
    engine_.Advance(seconds);
    return engine_.time().frameCount - before;
}

void Driver::Frames(int count) { engine_.StepFrames(count); }

bool Driver::SetLocalClock(std::string_view iso) { return engine_.clock().SetLocalIso(iso); }

void Driver::Pause() { engine_.SetPaused(true); }

void Driver::Resume() { engine_.SetPaused(false); }

void Driver::Quit() {
    engine_.SetPaused(true);
    engine_.Quit();
    finished_ = true;
}

void Driver::RegisterBuiltins() {
    Register("advance", [this](const Json& req, Json& ans) -> std::string {
        auto it = req.find("seconds");
        if (it == req.end() || !it->is_number()) return "\"seconds\" must be a number";
        double s = it->get<double>();
        if (!std::isfinite(s) || s < 0 || s > MAX_ADVANCE_SECONDS) return "\"seconds\" must be between 0 and 86400";
        ans["frames"] = Advance(static_cast<float>(s));
        ans["time"] = engine_.time().time;
        return {};
    });
    Register("frames", [this](const Json& req, Json& ans) -> std::string {
        auto it = req.find("count");
        if (it == req.end() || !it->is_number_integer()) return "\"count\" must be an integer";
        long long n = it->get<long long>();
        if (n < 0 || n > MAX_FRAMES) return "\"count\" must be between 0 and 5184000";
        Frames(static_cast<int>(n));
        ans["frame"] = engine_.time().frameCount;
        ans["time"] = engine_.time().time;
        return {};
    });
    Register("prefs", [this](const Json&, Json& ans) -> std::string {
        Json prefs = Json::object();
        for (const auto& e : engine_.store().Entries()) prefs[e.key] = EntryValue(e);
        ans["prefs"] = std::move(prefs);
        return {};
    });
    Register("pref", [this](const Json& req, Json& ans) -> std::string {
        std::string key;
        if (auto err = RequireString(req, "key", key); !err.empty()) return err;
        ans["key"] = key;
        ans["exists"] = engine_.store().HasKey(key);
        for (const auto& e : engine_.store().Entries()) {
            if (e.key == key) {
                ans["type"] = TypeName(e.type);
                ans["value"] = EntryValue(e);
            }
        }
        return {};
    });
    Register("setpref", [this](const Json& req, Json& ans) -> std::string {
        std::string key;
        if (auto err = RequireString(req, "key", key); !err.empty()) return err;
        KeyValueStore& store = engine_.store();
        if (auto it = req.find("int"); it != req.end()) {
            if (!it->is_number_integer()) return "\"int\" must be an integer";
            long long v = it->get<long long>();
            if (v < INT32_MIN || v > INT32_MAX) return "\"int\" is out of range";
            store.SetInt(key, static_cast<int>(v));
        } else if (auto f = req.find("float"); f != req.end()) {
            if (!f->is_number()) return "\"float\" must be a number";
            store.SetFloat(key, f->get<float>());
        } else if (auto s = req.find("string"); s != req.end()) {
            if (!s->is_string()) return "\"string\" must be a text";
            store.SetString(key, s->get<std::string>());
        } else {
            return "give the value as \"int\", \"float\" or \"string\"";
        }
        ans["key"] = key;
        return {};
    });
    Register("clock", [this](const Json& req, Json& ans) -> std::string {
        if (auto it = req.find("local"); it != req.end()) {
            if (!it->is_string() || !SetLocalClock(it->get<std::string>())) {
                return "\"local\" must be a date and time such as 2026-03-05T09:00:00";
            }
        } else if (auto u = req.find("utc"); u != req.end()) {
            auto t = u->is_string() ? DateTime::ParseIso(u->get<std::string>()) : std::nullopt;
            if (!t) return "\"utc\" must be a date and time such as 2026-03-05T09:00:00";
            engine_.clock().SetUtcMillis(t->ToEpochMillis());
        }
        ans["local"] = engine_.clock().Local().ToIso();
        ans["utc"] = engine_.clock().Utc().ToIso();
        return {};
    });
    Register("network", [](const Json& req, Json& ans) -> std::string {
        auto it = req.find("online");
        if (it != req.end()) {
            if (!it->is_boolean()) return "\"online\" must be true or false";
            Device::SetInternetReachable(it->get<bool>());
        }
        ans["online"] = Device::IsInternetReachable();
        return {};
    });
    Register("scene", [this](const Json&, Json& ans) -> std::string {
        ans["index"] = engine_.scenes().GetActiveScene().buildIndex();
        ans["name"] = engine_.scenes().GetActiveScene().name();
        return {};
    });
    Register("pause", [this](const Json&, Json&) -> std::string {
        Pause();
        return {};
    });
    Register("resume", [this](const Json&, Json&) -> std::string {
        Resume();
        return {};
    });
    Register("quit", [this](const Json&, Json&) -> std::string {
        Quit();
        return {};
    });
}

Json Driver::Execute(const Json& request) {
    Json answer = Json::object();
    auto fail = [&answer](std::string error) {
        answer = Json::object();
        answer["ok"] = false;
        answer["error"] = std::move(error);
        return answer;
    };
    if (!request.is_object()) return fail("a command is a JSON object such as {\"cmd\":\"scene\"}");
    auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) return fail("\"cmd\" must name a command");
    auto handler = handlers_.find(cmd->get<std::string>());
    if (handler == handlers_.end()) return fail("unknown command \"" + cmd->get<std::string>() + "\"");
    answer["ok"] = true;
    std::string error;
    try {
        error = handler->second(request, answer);
    } catch (const std::exception& e) {
        error = std::string("command failed: ") + e.what();
    }
    if (!error.empty()) return fail(std::move(error));
    return answer;
}

std::string Driver::ExecuteLine(std::string_view line) {
    auto blank = line.find_first_not_of(" \t\r\n");
    if (blank == std::string_view::npos) return {};
    Json request = Json::parse(line.begin(), line.end(), nullptr, false);
    Json answer;
    if (request.is_discarded()) {
        answer = Json::object();
        answer["ok"] = false;
        answer["error"] = "malformed JSON";
    } else {
        answer = Execute(request);
    }
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!finished_ && std::getline(in, line)) {
        std::string answer = ExecuteLine(line);
        if (answer.empty()) continue;
        out << answer << '\n';
        out.flush();
    }
    if (!finished_) Quit();
}

}  // namespace engine
