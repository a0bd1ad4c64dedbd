/*
 * Holds file reading to a size cap; failures fill error and return nothing or false, and success
 * leaves error untouched. Read counts the bytes it really gets, while FitsCap relies on the
 * reported size and therefore accepts regular files only.
 */
#include "resources/TextFile.h"

#include <fstream>

namespace engine {

std::optional<std::string> TextFile::Read(const std::filesystem::path& file, std::string& error,
                                          std::size_t maxBytes) {
    const std::string quoted = "\"" + file.string() + "\"";
    std::error_code ec;
    // Opening a folder as a stream can succeed on some systems, so it is ruled out first.
    if (std::filesystem::is_directory(file, ec)) {
        error = quoted + " is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + quoted;
        return std::nullopt;
    }
    // Read in pieces rather than trusting the size the file system reports:
    // devices and pipes report none.
    std::string text;
    char buffer[16384];
    // The last piece is usually short, which makes read fail; testing gcount keeps those bytes
    // from being lost.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        // Checked before appending, so text never grows past maxBytes; exactly maxBytes is
        // accepted.
        if (text.size() + got > maxBytes) {
            error = quoted + " is larger than " + SizeText(maxBytes);
            return std::nullopt;
        }
        text.append(buffer, got);
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error.
    if (in.bad()) {
        error = "cannot read " + quoted;
        return std::nullopt;
    }
    return text;
}

bool TextFile::FitsCap(const std::filesystem::path& file, std::string& error,
                       std::size_t maxBytes) {
    const std::string quoted = "\"" + file.string() + "\"";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = std::filesystem::exists(file, ec) ? quoted + " is not a regular file"
                                                  : "cannot read " + quoted;
        return false;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read " + quoted;
        return false;
    }
    if (size > maxBytes) {
        error = quoted + " is larger than " + SizeText(maxBytes);
        return false;
    }
    return true;
}

std::string TextFile::SizeText(std::size_t bytes) {
    // Only exact multiples use a larger unit: 2048 is "2 KiB", 1536 stays "1536 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace engine
