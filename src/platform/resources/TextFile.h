// TextFile: the one way the game reads a whole file it did not write itself
// (settings, content, remote values), or checks one that a library reads
// (pictures, sounds): with a size cap, so that a huge file
// or a device such as /dev/zero gives a clear message instead of filling
// memory. Streams that have no end (a script on standard input) are read
// line by line with a cap on the line instead (automation/LineReader).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class TextFile {
public:
    // Far above any settings or content file the game has.
    static constexpr std::size_t MAX_BYTES = 16u << 20;

    // The whole file, or none with `error` saying why: the file cannot be
    // opened ("cannot read \"F\""), is a folder, or holds more than maxBytes
    // ("\"F\" is larger than 16 MiB").
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error,
                                           std::size_t maxBytes = MAX_BYTES);
    // For files another library opens by name (pictures, sounds): true when
    // the file is a regular file of at most maxBytes, else false with `error`.
    static bool FitsCap(const std::filesystem::path& file, std::string& error,
                        std::size_t maxBytes = MAX_BYTES);
    // "16 MiB", "512 KiB", "100 bytes".
    static std::string SizeText(std::size_t bytes);
};

}  // namespace engine
