/*
 * Turns a failed SQLite call into a short reason for the log. The result code and the system errno
 * are tested in order: full disk, lock, then permissions. Only the permission group probes the
 * file system, as it stands at the time of the call, and what no case settles falls back to
 * SQLite's own text.
 */
#include "storage/StoreProblem.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {

// Checked with the effective rights, so a process that dropped its override
// capabilities is told what it meets.
bool Writable(const std::filesystem::path& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Empty when nothing in the way is read-only.
std::string ReadOnlyPlace(const std::filesystem::path& file, int systemErrno) {
    if (systemErrno == EROFS) return "the disk is read-only";
    std::error_code ec;
    // The existence test comes first because a missing file fails the access check too.
    if (std::filesystem::is_regular_file(file, ec) && !Writable(file))
        return "the file is read-only";
    // A bare file name has an empty parent path, which would fail the access check as if
    // read-only.
    const std::filesystem::path dir =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!Writable(dir)) return "its folder is read-only";
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion(file.native() + suffix);
        if (std::filesystem::exists(companion, ec) && !Writable(companion))
            return "its " + std::string(suffix) + " file is read-only";
    }
    return {};
}

}  // namespace

std::string StoreProblem::Describe(sqlite3* db, int rc, const std::filesystem::path& file) {
    // Extended codes keep the primary code in the low byte: 1032 & 0xff is 8, SQLITE_READONLY.
    const int primary = rc & 0xff;
    const int systemErrno = db ? sqlite3_system_errno(db) : 0;
    if (primary == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT)
        return "disk full";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return "locked by another process";
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN ||
        systemErrno == EACCES || systemErrno == EPERM || systemErrno == EROFS) {
        std::string place = ReadOnlyPlace(file, systemErrno);
        if (!place.empty()) return place;
        // SQLITE_CANTOPEN has causes besides permissions, so it goes on to SQLite's text.
        if (primary != SQLITE_CANTOPEN) return "no permission to write it";
    }
    std::string text = sqlite3_errstr(rc);
    const char* detail = db ? sqlite3_errmsg(db) : nullptr;
    if (detail && text != detail) text += std::string(": ") + detail;
    return text;
}

}  // namespace engine
