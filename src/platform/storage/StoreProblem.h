// StoreProblem: why a store file cannot be read or written, in the words the
// player's log should use ("disk full", "the file is read-only", "locked by
// another process"), with SQLite's own text only where it says more.
#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace engine {

class StoreProblem {
public:
    // `rc` is the (extended) result code of the call that failed on `db`.
    static std::string Describe(sqlite3* db, int rc, const std::filesystem::path& file);
};

}  // namespace engine
