/*
 * Sends log lines to one process-wide sink, or to standard error when none is set. Log, LogWarning
 * and LogError all go through Write, which takes the same mutex as SetSink and SetMinimumLevel.
 * LogCapture swaps itself in through SetSink, so nested captures must end in the reverse of the
 * order they began.
 */
#include "log/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// Service stand-ins may log from their own threads, so the sink is guarded.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* LevelPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Debug::Log(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Debug::Write(LogLevel level, std::string_view text) {
    // Held while the sink runs, so a sink must not log or change the sink itself: std::mutex is
    // not recursive.
    std::lock_guard lock(SinkMutex());
    // Filtered before the sink is asked, so a LogCapture does not see these lines either.
    if (level < MinimumLevel()) return;
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    // A string_view need not end in a NUL, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", LevelPrefix(level), static_cast<int>(text.size()),
                 text.data());
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Debug::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(SinkMutex());
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    // The sink holds this, so the object must stay where it is until the destructor runs.
    previous_ = Debug::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Debug::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines_) n += line.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
