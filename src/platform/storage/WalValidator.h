// WalValidator: reads a store's write-ahead log ("<file>-wal") on its own and
// says whether SQLite would silently throw any of it away.
//
// SQLite replays the log from its first frame and stops at the first frame
// whose salts or running checksum do not match; everything from there on is
// ignored, and a log whose header is bad is ignored whole. A kill only ever
// cuts the log at its end (the last transaction, never acknowledged), so a
// log is damaged when its header is bad, or when a complete commit frame of
// the current log (same salts, and a checksum that holds from the frame just
// before it) lies beyond the point where replay stops: commits were lost.
// Frames left from an earlier log generation carry other salts and are not
// commits of this one, so they never count.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class WalValidator {
public:
    struct Verdict {
        bool damaged = false;
        // What is wrong, for the log line ("its header is not a log header", …).
        std::string reason;
        // Frames replay accepts up to the last commit among them.
        std::uint32_t replayedFrames = 0;
        // Commit frames beyond the damage that replay would drop.
        std::uint32_t lostCommits = 0;
    };

    // A missing or empty log is not damaged. `error` is set (and the verdict
    // says nothing) when the file cannot be read.
    static Verdict Validate(const std::filesystem::path& wal, std::string& error);
};

}  // namespace engine
