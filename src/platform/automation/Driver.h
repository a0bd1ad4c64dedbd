// Driver: plays the game without a person. Tests, QA and tools send it one
// JSON command per line ({"cmd":"advance","seconds":2}) and get one JSON
// answer per line ({"ok":true,…} or {"ok":false,"error":"…"}). The same
// operations are a C++ API for scenario tests. Modules add their own
// commands (UI taps, ads, analytics) with Register.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Engine;
class LineReader;

class Driver {
public:
    using Json = nlohmann::ordered_json;
    // A handler reads its request and fills the answer; it reports a bad
    // request by returning an error text (the answer then says ok:false).
    using Handler = std::function<std::string(const Json& request, Json& answer)>;
    // What `until` waits for: true when it has come. A condition maker reads
    // its member of the request (e.g. "name", "event", "pref") and fills the
    // condition and a description for the time-out message, or returns an
    // error text.
    using Condition = std::function<bool(Json& answer)>;
    using ConditionMaker =
        std::function<std::string(const Json& request, Condition& condition, std::string& what)>;

    explicit Driver(Engine& engine);
    ~Driver();

    void Register(std::string command, Handler handler);
    bool HasCommand(std::string_view command) const;
    // `until` with this member of the request waits for what the maker says.
    void RegisterUntil(std::string member, ConditionMaker maker);

    // One request line in, one answer line out (no newline). A blank line
    // gives an empty answer.
    std::string ExecuteLine(std::string_view line);
    Json Execute(const Json& request);
    // Reads lines until a quit command, the game quitting by itself (its
    // Quit button), a stop signal or the end of the input; every answer is
    // flushed as soon as it is written. Each of these ends the run as quit
    // does. Lines longer than LineReader::MAX_LINE_BYTES answer an error.
    void Run(std::istream& in, std::ostream& out);
    void Run(LineReader& in, std::ostream& out);
    // Runs the script FILE, or standard input for "-"; returns "" or why the
    // script cannot be read.
    std::string RunScript(const std::string& script, std::ostream& out);
    bool finished() const { return finished_; }

    // The C++ side of the built-in commands. While the game is paused no
    // frame runs; Advance and Frames then return 0.
    int Advance(float seconds);
    int Frames(int count);
    // Steps frames until the condition holds or `timeout` seconds of game
    // time have passed (real time while the game is paused, when no frame
    // can run). Returns "" or why it ended without the condition.
    std::string Until(const Condition& condition, double timeout, const std::string& what,
                      Json& answer);
    bool SetLocalClock(std::string_view iso);
    void Pause();
    void Resume();
    // Pause then quit: both write what the game saves on the way out.
    void Quit();

    // Upper bounds that keep one command from running for hours.
    static constexpr float MAX_ADVANCE_SECONDS = 24.0f * 3600.0f;
    static constexpr int MAX_FRAMES = 24 * 3600 * 60;
    // Driver lines are commands, not documents: a few levels and members.
    static constexpr int MAX_REQUEST_DEPTH = 64;
    static constexpr std::size_t MAX_REQUEST_MEMBERS = 10000;

private:
    void RegisterBuiltins();
    std::string UntilCommand(const Json& request, Json& answer);
    // After a command: a game that quit by itself ends the run.
    bool EndIfTheGameQuit();

    Engine& engine_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::map<std::string, ConditionMaker, std::less<>> untilMakers_;
    bool finished_ = false;
};

}  // namespace engine
