// EventLogFile: an append-only file of JSON lines (one event per line) in the
// data directory. Each line is flushed as it is written, so a killed run
// keeps every event logged before. A file that cannot be written is warned
// about once; the events still reach memory.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace engine::firebase {

class EventLogFile {
public:
    EventLogFile() = default;
    // An empty path writes nothing.
    explicit EventLogFile(std::filesystem::path file) : file_(std::move(file)) {}

    void Append(const std::string& line);
    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace engine::firebase
