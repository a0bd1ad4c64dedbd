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

class Driver {
public:
    using Json = nlohmann::ordered_json;
    // A handler reads its request and fills the answer; it reports a bad
    // request by returning an error text (the answer then says ok:false).
    using Handler = std::function<std::string(const Json& request, Json& answer)>;

    explicit Driver(Engine& engine);
    ~Driver();

    void Register(std::string command, Handler handler);
    bool HasCommand(std::string_view command) const;

    // One request line in, one answer line out (no newline). A blank line
    // gives an empty answer.
    std::string ExecuteLine(std::string_view line);
    Json Execute(const Json& request);
    // Reads lines until a quit command or the end of the input; every answer
    // is flushed as soon as it is written. The end of the input ends the run
    // as quit does.
    void Run(std::istream& in, std::ostream& out);
    bool finished() const { return finished_; }

    // The C++ side of the built-in commands.
    int Advance(float seconds);
    void Frames(int count);
    bool SetLocalClock(std::string_view iso);
    void Pause();
    void Resume();
    // Pause then quit: both write what the game saves on the way out.
    void Quit();

    // Upper bounds that keep one command from running for hours.
    static constexpr float MAX_ADVANCE_SECONDS = 24.0f * 3600.0f;
    static constexpr int MAX_FRAMES = 24 * 3600 * 60;

private:
    void RegisterBuiltins();

    Engine& engine_;
    std::map<std::string, Handler, std::less<>> handlers_;
    bool finished_ = false;
};

}  // namespace engine
