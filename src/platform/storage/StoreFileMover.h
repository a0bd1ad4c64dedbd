// StoreFileMover: puts an unreadable store file out of the way so that a fresh
// one can take its place. The file keeps every byte under a name that says
// when it was moved; nothing that already exists is ever replaced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class StoreFileMover {
public:
    // Moves `file` to `<file>.corrupt-<stamp>` (with "-1", "-2"... when that
    // name is taken), and its -wal, -shm and -journal companions beside it
    // under the same new name, so the moved set still opens as one database.
    // Returns the new name of the main file, or nullopt with `error` set when
    // something could not be moved (then a stale -wal could replay into a fresh
    // store, so the caller must not start over in place).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::int64_t nowUnixSeconds,
                                                          std::string& error);

    // Copies `file` byte for byte to `<file>.corrupt-<stamp>` (with "-1",
    // "-2"... when taken), leaving `file` in place: a damaged log that SQLite
    // still has open is kept this way before the store folds in what it can
    // replay. Returns the copy's name, or nullopt with `error` set.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file,
                                                          std::int64_t nowUnixSeconds,
                                                          std::string& error);

    // "20261223T171500" for that moment in UTC.
    static std::string Stamp(std::int64_t unixSeconds);

    // The companion files SQLite may keep next to a database.
    static constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};
};

}  // namespace engine
