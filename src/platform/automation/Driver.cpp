/*
 * Carries out JSON commands on a running game and answers in JSON. Run takes lines from a
 * LineReader, ExecuteLine parses one and Execute finds its handler by name in a map. A handler
 * returns an empty text on success; any other text turns the whole answer into an error. The until
 * command has a second map, from a request member to a maker of the condition to wait for.
 * finished_ is the shared end mark: Quit sets it, as does noticing that the game quit by itself,
 * and Run stops on it.
 */
#include "automation/Driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "automation/LineReader.h"
#include "device/Device.h"
#include "device/DeviceClock.h"
#include "json/JsonLimits.h"
#include "runtime/Engine.h"
#include "runtime/StopSignal.h"
#include "storage/KeyValueStore.h"

namespace engine {

namespace {

using Json = Driver::Json;

Json EntryValue(const KeyValueStore::Entry& e) {
    switch (e.type) {
        case KeyValueStore::ValueType::Int:
            return e.intValue;
        case KeyValueStore::ValueType::Float:
            return e.floatValue;
        case KeyValueStore::ValueType::String:
            return e.stringValue;
    }
    return nullptr;
}

const char* TypeName(KeyValueStore::ValueType t) {
    switch (t) {
        case KeyValueStore::ValueType::Int:
            return "int";
        case KeyValueStore::ValueType::Float:
            return "float";
        case KeyValueStore::ValueType::String:
            return "string";
    }
    return "";
}

// The text member `name`, or an error.
std::string RequireString(const Json& request, const char* name, std::string& out) {
    auto it = request.find(name);
    if (it == request.end() || !it->is_string())
        return std::string("\"") + name + "\" must be a text";
    out = it->get<std::string>();
    return {};
}

}  // namespace

Driver::Driver(Engine& engine) : engine_(engine) {
    RegisterBuiltins();
}

Driver::~Driver() = default;

void Driver::Register(std::string command, Handler handler) {
    // Assigning through operator[] replaces an earlier handler of that name. The built-ins are
    // registered in the constructor, so a later Register can take one over.
    handlers_[std::move(command)] = std::move(handler);
}

bool Driver::HasCommand(std::string_view command) const {
    return handlers_.count(command) > 0;
}

void Driver::RegisterUntil(std::string member, ConditionMaker maker) {
    untilMakers_[std::move(member)] = std::move(maker);
}

int Driver::Advance(float seconds) {
    int before = engine_.time().frameCount;
    engine_.Advance(seconds);
    return engine_.time().frameCount - before;
}

int Driver::Frames(int count) {
    int before = engine_.time().frameCount;
    engine_.StepFrames(count);
    return engine_.time().frameCount - before;
}

std::string Driver::Until(const Condition& condition, double timeout, const std::string& what,
                          Json& answer) {
    using Clock = std::chrono::steady_clock;
    const double start = engine_.time().unscaledTime;
    const auto realStart = Clock::now();
    int frames = 0;
    auto within = [&] {
        std::ostringstream seconds;
        seconds << timeout;
        return what + " within " + seconds.str() + " s";
    };
    // The condition is tested before the first frame and after each one. One that already holds
    // succeeds with 0 frames, and a timeout of 0 tests it exactly once.
    while (!condition(answer)) {
        // Comes before the pause test because Quit pauses the engine first; otherwise a game that
        // has quit would be waited out as a paused one.
        if (engine_.quitRequested()) return "the game quit while waiting: " + within();
        if (engine_.paused()) {
            // No frame runs while paused, so game time stands still: wait
            // out the time-out in real time instead of spinning for ever.
            if (std::chrono::duration<double>(Clock::now() - realStart).count() >= timeout) {
                return within() + ": the game is paused, so no frames ran";
            }
            // No frame runs in this branch, so the stop signal is looked at here. After Quit the
            // next pass tests the condition once more and then reaches the quit test above.
            if (StopSignal::Requested()) {
                Quit();
                continue;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // Measured from the start in unscaledTime and checked after the condition, so one that
        // comes true in the last frame still counts.
        if (engine_.time().unscaledTime - start >= timeout) return within();
        engine_.StepFrames(1);
        ++frames;
    }
    answer["frames"] = frames;
    return {};
}

std::string Driver::UntilCommand(const Json& req, Json& ans) {
    double timeout = 10.0;
    if (auto t = req.find("timeout"); t != req.end()) {
        if (!t->is_number()) return "\"timeout\" must be a number of seconds";
        timeout = t->get<double>();
    }
    // A NaN would pass both range comparisons, as each is false for it, and in Until no elapsed
    // time is >= NaN, so the wait could go on without end; isfinite keeps it out.
    if (!std::isfinite(timeout) || timeout < 0 || timeout > MAX_ADVANCE_SECONDS) {
        return "\"timeout\" must be between 0 and 86400";
    }
    const ConditionMaker* maker = nullptr;
    std::string members;
    // Looks past the first match, because a second waitable member makes the request ambiguous. On
    // the way members gathers the quoted names for the error below; the map is sorted, so they
    // come out in alphabetical order.
    for (const auto& [member, make] : untilMakers_) {
        members += (members.empty() ? "\"" : ", \"") + member + "\"";
        if (req.contains(member)) {
            if (maker) return "give one thing to wait for, not several";
            maker = &make;
        }
    }
    if (!maker) return "give what to wait for: " + members;
    Condition condition;
    std::string what;
    if (std::string error = (*maker)(req, condition, what); !error.empty()) return error;
    return Until(condition, timeout, what, ans);
}

bool Driver::SetLocalClock(std::string_view iso) {
    return engine_.clock().SetLocalIso(iso);
}

void Driver::Pause() {
    engine_.SetPaused(true);
}

void Driver::Resume() {
    engine_.SetPaused(false);
}

void Driver::Quit() {
    engine_.SetPaused(true);
    engine_.Quit();
    // Ends the Run loop. It also makes EndIfTheGameQuit return false, so the answer to a quit
    // command carries no "quit" member.
    finished_ = true;
}

// The handlers capture this, so they act on the Driver that registered them and must not be called
// after it is gone.
void Driver::RegisterBuiltins() {
    Register("advance", [this](const Json& req, Json& ans) -> std::string {
        auto it = req.find("seconds");
        if (it == req.end() || !it->is_number()) return "\"seconds\" must be a number";
        double s = it->get<double>();
        // Checked as a double before the narrowing to float. The 86400 in the text is
        // MAX_ADVANCE_SECONDS, 24 * 3600, written out, so the two have to change together.
        if (!std::isfinite(s) || s < 0 || s > MAX_ADVANCE_SECONDS)
            return "\"seconds\" must be between 0 and 86400";
        if (engine_.paused() && s > 0) return "the game is paused: no frames ran (resume first)";
        ans["frames"] = Advance(static_cast<float>(s));
        ans["time"] = engine_.time().time;
        return {};
    });
    Register("frames", [this](const Json& req, Json& ans) -> std::string {
        auto it = req.find("count");
        if (it == req.end() || !it->is_number_integer()) return "\"count\" must be an integer";
        long long n = it->get<long long>();
        // MAX_FRAMES is 24 * 3600 * 60 = 5184000, a day at 60 frames per second, and the text
        // repeats the number. The test runs on the long long, before the cast to int could cut a
        // larger count down.
        if (n < 0 || n > MAX_FRAMES) return "\"count\" must be between 0 and 5184000";
        if (engine_.paused() && n > 0) return "the game is paused: no frames ran (resume first)";
        ans["ran"] = Frames(static_cast<int>(n));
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
        // A missing key is no error: the answer is ok with "exists" false, and "type" and "value"
        // are left out.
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
        // The first of "int", "float" and "string" found in this order is used, and later ones are
        // ignored. The value's type is checked before the store is touched, so a refused request
        // changes nothing.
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
        // "local" wins over "utc" when both are given; with neither the command only reads the
        // clock.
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
    // The app losing and regaining the focus (going to the background and
    // back starts with focus lost and ends with focus regained; pause and
    // resume are their own commands).
    Register("focus", [this](const Json& req, Json& ans) -> std::string {
        auto it = req.find("focused");
        if (it == req.end() || !it->is_boolean()) return "\"focused\" must be true or false";
        engine_.SetFocus(it->get<bool>());
        ans["focused"] = it->get<bool>();
        return {};
    });
    Register("until", [this](const Json& req, Json& ans) { return UntilCommand(req, ans); });
    // A store value: that the key exists, or that it holds a given value.
    RegisterUntil("pref",
                  [this](const Json& req, Condition& condition, std::string& what) -> std::string {
                      std::string key;
                      if (auto err = RequireString(req, "pref", key); !err.empty()) return err;
                      auto equals = req.find("equals");
                      if (equals != req.end() && !equals->is_primitive())
                          return "\"equals\" must be a number or a text";
                      const Json wanted = equals != req.end() ? *equals : Json();
                      // Kept apart from wanted, since a missing "equals" and one of null both
                      // leave wanted null.
                      const bool anyValue = equals == req.end();
                      what = anyValue ? "no store value \"" + key + "\""
                                      : "the store value \"" + key + "\" was not " + wanted.dump();
                      // Captured by value: key and wanted are locals of the maker, which has
                      // returned before the condition is first tested. The store is read afresh at
                      // each test, so a value written by a frame in between is seen.
                      condition = [this, key, wanted, anyValue](Json& ans) {
                          for (const auto& e : engine_.store().Entries()) {
                              if (e.key != key) continue;
                              Json value = EntryValue(e);
                              // Two numbers are compared as doubles, so 3 matches a stored float
                              // of 3. Otherwise the kinds must agree: the text "3" does not match
                              // the int 3.
                              const bool same = wanted.is_number() && value.is_number()
                                                    ? wanted.get<double>() == value.get<double>()
                                                    : wanted == value;
                              if (!anyValue && !same) return false;
                              ans["value"] = std::move(value);
                              return true;
                          }
                          return false;
                      };
                      return {};
                  });
}

Json Driver::Execute(const Json& request) {
    Json answer = Json::object();
    auto fail = [&answer](std::string error) {
        // Starts the answer over, so members a handler wrote before it failed do not reach the
        // caller.
        answer = Json::object();
        answer["ok"] = false;
        answer["error"] = std::move(error);
        return answer;
    };
    if (!request.is_object()) return fail("a command is a JSON object such as {\"cmd\":\"scene\"}");
    auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) return fail("\"cmd\" must name a command");
    auto handler = handlers_.find(cmd->get<std::string>());
    if (handler == handlers_.end())
        return fail("unknown command \"" + cmd->get<std::string>() + "\"");
    // Set before the handler runs so that "ok" comes first, as ordered_json keeps insertion order.
    answer["ok"] = true;
    std::string error;
    // Handlers may let nlohmann's type errors escape, for instance from value() on a member of the
    // wrong type. They become an error answer, and the run goes on with the next line.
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
    // Bounded: copying or printing a value nested a hundred thousand deep
    // would overflow the stack, and ordered objects look members up one by one.
    Json request;
    Json answer;
    if (std::string why = ParseBoundedJson(line, request, {MAX_REQUEST_DEPTH, MAX_REQUEST_MEMBERS});
        !why.empty()) {
        answer = Json::object();
        answer["ok"] = false;
        answer["error"] = "malformed JSON: the line " + why;
    } else {
        answer = Execute(request);
    }
    // Looked at after the command, since the game may quit during it; the command's own answer is
    // still sent, with "quit" added.
    if (EndIfTheGameQuit()) answer["quit"] = true;
    // The -1 keeps the answer on one line, which the line protocol depends on. The replace handler
    // swaps invalid UTF-8, say from a stored text, for the replacement character, where the
    // default would throw outside the try in Execute.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Driver::EndIfTheGameQuit() {
    if (finished_ || !engine_.quitRequested()) return false;
    // The game quit by itself (its Quit button) or at a stop signal; its quit
    // hooks and the store flush have run. Nothing more will be read.
    finished_ = true;
    return true;
}

void Driver::Run(std::istream& in, std::ostream& out) {
    LineReader reader(in);
    Run(reader, out);
}

void Driver::Run(LineReader& in, std::ostream& out) {
    std::string line;
    while (!finished_) {
        LineReader::Result read = in.Next(line);
        if (read == LineReader::Result::End || read == LineReader::Result::Stopped) break;
        std::string answer;
        if (read == LineReader::Result::TooLong) {
            Json tooLong = Json::object();
            tooLong["ok"] = false;
            tooLong["error"] = "the line is longer than " +
                               std::to_string(LineReader::MAX_LINE_BYTES >> 20) +
                               " MiB; it was skipped";
            answer = tooLong.dump();
        } else {
            answer = ExecuteLine(line);
        }
        if (answer.empty()) continue;
        out << answer << '\n';
        out.flush();
    }
    // Runs when the input ended or a stop signal came. After a quit command, or a game that quit
    // by itself, finished_ is set and a second Quit is avoided.
    if (!finished_) Quit();
}

std::string Driver::RunScript(const std::string& script, std::ostream& out) {
    if (script == "-") {
        LineReader reader(STDIN_FILENO);
        Run(reader, out);
        return {};
    }
    const int fd = ::open(script.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot read the script \"" + script + "\": " + std::strerror(errno);
    LineReader reader(fd);
    Run(reader, out);
    ::close(fd);
    return {};
}

}  // namespace engine
