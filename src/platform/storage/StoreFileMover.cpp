#include "storage/StoreFileMover.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Names are built by appending to the native text, since "-wal" and friends
// are glued to the file name rather than being a separate extension.
fs::path Suffixed(const fs::path& file, const std::string& suffix) {
    return fs::path(file.native() + suffix);
}

bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::symlink_status(file, ec).type() != fs::file_type::not_found;
}

enum class MoveResult { Moved, NameTaken, Failed };

// rename() would silently replace an existing target; a hard link fails when
// the name is taken, so link-then-unlink moves without ever clobbering.
MoveResult MoveWithoutReplacing(const fs::path& from, const fs::path& to, std::string& error) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) == 0) return MoveResult::Moved;
        error = "cannot remove " + from.string() + ": " + std::strerror(errno);
        ::unlink(to.c_str());
        return MoveResult::Failed;
    }
    const int linkError = errno;
    if (linkError == EEXIST) return MoveResult::NameTaken;
    if (linkError != EPERM && linkError != EOPNOTSUPP && linkError != EMLINK) {
        error = "cannot move " + from.string() + ": " + std::strerror(linkError);
        return MoveResult::Failed;
    }
    // Filesystems without hard links: the data directory is ours alone, so a
    // check right before the rename is as good as it gets there.
    if (Exists(to)) return MoveResult::NameTaken;
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return MoveResult::Moved;
    error = "cannot move " + from.string() + ": " + ec.message();
    return MoveResult::Failed;
}

constexpr int kMaxNameAttempts = 1000;

// Writes all of `size` bytes, riding out short writes and signals.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies the rest of `in` into `out`; false, with `error` set, on failure.
bool CopyInto(int in, int out, std::string& error) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::string("read: ") + std::strerror(errno);
            return false;
        }
        if (n == 0) return true;
        if (!WriteAll(out, buffer, static_cast<std::size_t>(n))) {
            error = std::string("write: ") + std::strerror(errno);
            return false;
        }
    }
}

}  // namespace

std::string StoreFileMover::Stamp(std::int64_t unixSeconds) {
    using namespace std::chrono;
    // Out-of-range clocks are clamped so the calendar maths stays in range.
    constexpr std::int64_t kLatest = 253402300799;  // 9999-12-31T23:59:59
    const sys_seconds moment{seconds{std::clamp<std::int64_t>(unixSeconds, 0, kLatest)}};
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<fs::path> StoreFileMover::MoveAside(const fs::path& file, std::int64_t nowUnixSeconds,
                                                  std::string& error) {
    std::vector<std::string> companions;
    for (const char* suffix : kCompanionSuffixes) {
        if (Exists(Suffixed(file, suffix))) companions.emplace_back(suffix);
    }
    const std::string base = file.native() + ".corrupt-" + Stamp(nowUnixSeconds);
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const fs::path target =
            attempt == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
        // Every companion name must be free, even one this file lacks: a stray
        // -wal beside the moved file would be replayed into it when opened.
        const bool companionTaken =
            std::any_of(std::begin(kCompanionSuffixes), std::end(kCompanionSuffixes),
                        [&](const char* s) { return Exists(Suffixed(target, s)); });
        if (companionTaken) continue;
        const MoveResult main = MoveWithoutReplacing(file, target, error);
        if (main == MoveResult::NameTaken) continue;
        if (main == MoveResult::Failed) return std::nullopt;
        for (const std::string& suffix : companions) {
            const MoveResult moved =
                MoveWithoutReplacing(Suffixed(file, suffix), Suffixed(target, suffix), error);
            if (moved == MoveResult::Moved) continue;
            if (moved == MoveResult::NameTaken)
                error = Suffixed(target, suffix).string() + " appeared meanwhile";
            error = "moved " + file.string() + " to " + target.string() + " but not its " + suffix +
                    " file: " + error;
            return std::nullopt;
        }
        return target;
    }
    error = "no free name for " + base;
    return std::nullopt;
}

std::optional<fs::path> StoreFileMover::CopyAside(const fs::path& file, std::int64_t nowUnixSeconds,
                                                  std::string& error) {
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = "cannot read " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    const std::string base = file.native() + ".corrupt-" + Stamp(nowUnixSeconds);
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const fs::path target =
            attempt == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
        // O_EXCL: a name that is taken is skipped, never replaced.
        const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (out < 0 && errno == EEXIST) continue;
        if (out < 0) {
            error = "cannot create " + target.string() + ": " + std::strerror(errno);
            ::close(in);
            return std::nullopt;
        }
        std::string copyError;
        const bool copied = CopyInto(in, out, copyError);
        const bool closed = ::close(out) == 0;
        ::close(in);
        if (copied && closed) return target;
        error = "cannot copy " + file.string() + " to " + target.string() + ": " +
                (copied ? std::string(std::strerror(errno)) : copyError);
        ::unlink(target.c_str());
        return std::nullopt;
    }
    ::close(in);
    error = "no free name for " + base;
    return std::nullopt;
}

}  // namespace engine
