// Debug: the engine's log. Every layer writes its lines here; the app sends
// them to standard error and tests capture them to check what was warned.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Replaces where lines go; an empty sink restores standard error.
    // Returns the previous sink so that a scope can put it back.
    static Sink SetSink(Sink sink);
    // Lines at or above this level reach the sink (Info by default).
    static void SetMinimumLevel(LogLevel level);
};

// Collects every line written while it lives (tests use it to assert on
// warnings); restores the previous sink when it goes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Debug::Sink previous_;
};

}  // namespace engine
