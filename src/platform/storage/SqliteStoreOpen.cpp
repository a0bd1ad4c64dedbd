// SqliteStore's opening half: finding out whether a file is a store of ours
// and can be read and written, setting aside what is not, and reconnecting
// once a file that could not be written can be.
#include <sqlite3.h>
#include <stdlib.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "log/Debug.h"
#include "storage/SqliteStore.h"
#include "storage/StoreFileMover.h"
#include "storage/StoreProblem.h"
#include "storage/WalCheckpointer.h"
#include "storage/WalValidator.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// One row per key. `value` has no declared type so SQLite keeps each value
// exactly as bound: INTEGER for ints, REAL for floats, TEXT for strings. The
// type check is spelled with OR: an IN list builds a temporary table on every
// write, which tripled the cost of a flush.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type = 'int' OR type = 'float' OR type = 'string'),"
    " value"
    ") WITHOUT ROWID";
// table_info rendered as "name*" for the primary key, comma separated.
constexpr const char* kExpectedColumns = "key*,type,value";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";

// Long enough to ride out a reader such as a debugging shell, short enough
// not to stall a frame for long.
constexpr int kBusyTimeoutMs = 50;

fs::path Suffixed(const fs::path& file, const char* suffix) {
    return fs::path(file.native() + suffix);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

// Fills `entry` from one row; false when the row holds something this store
// never writes (an unknown type, or a value of another kind or range).
bool ReadRow(sqlite3_stmt* row, KeyValueStore::Entry& entry) {
    using ValueType = KeyValueStore::ValueType;
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
    entry = KeyValueStore::Entry{};
    entry.key = ColumnText(row, 0);
    const std::string type = ColumnText(row, 1);
    const int kind = sqlite3_column_type(row, 2);
    if (type == "int" && kind == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < INT_MIN || value > INT_MAX) return false;
        entry.type = ValueType::Int;
        entry.intValue = static_cast<int>(value);
        return true;
    }
    if (type == "float" &&
        (kind == SQLITE_FLOAT || kind == SQLITE_INTEGER || kind == SQLITE_NULL)) {
        // SQLite stores a bound NaN as NULL.
        const double value = kind == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                 : sqlite3_column_double(row, 2);
        if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return false;
        entry.type = ValueType::Float;
        entry.floatValue = static_cast<float>(value);
        return true;
    }
    if (type == "string" && kind == SQLITE_TEXT) {
        entry.type = ValueType::String;
        entry.stringValue = ColumnText(row, 2);
        return true;
    }
    return false;
}

enum class OpenStatus { Ready, ReadOnly, Unreadable, Failed };

// A damaged or foreign file reads as NOTADB or CORRUPT; anything else (no
// permission, disk full, locked) is a problem of the place, not the file.
OpenStatus StatusFor(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenStatus::Unreadable
                                                                 : OpenStatus::Failed;
}

}  // namespace

struct SqliteStore::Opening {
    OpenStatus status = OpenStatus::Failed;
    // Unreadable and Failed: why; ReadOnly: why the file cannot be written.
    std::string reason;
    // Warnings to log whatever the outcome (a damaged log kept aside).
    std::vector<std::string> notes;
    std::unique_ptr<SqliteStore> store;
};

namespace {

// SQLite calls it on the main thread after each commit, with the log's size.
int OnCommit(void* store, sqlite3*, const char*, int logPages) {
    static_cast<SqliteStore*>(store)->OnLogGrown(logPages);
    return SQLITE_OK;
}

}  // namespace

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& file, std::int64_t nowUnixSeconds) {
    return Open(file, nowUnixSeconds, Options{});
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& file, std::int64_t nowUnixSeconds,
                                               Options options) {
    if (!file.has_filename()) {
        Debug::LogError("storage: no store file name in '" + file.string() + "'");
        return nullptr;
    }
    const fs::path dir = file.parent_path();
    if (!dir.empty()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec || !fs::is_directory(dir)) {
            Debug::LogError("storage: cannot create the data directory " + dir.string() + ": " +
                            (ec ? ec.message() : "not a directory"));
            return nullptr;
        }
    }
    std::error_code ec;
    const fs::file_status found = fs::status(file, ec);
    const bool existed = fs::exists(found);

    auto logNotes = [](const Opening& opening) {
        for (const std::string& note : opening.notes) Debug::LogWarning(note);
    };
    auto notSaving = [&](Opening& opening, const std::string& what) {
        logNotes(opening);
        opening.store->failedFlushes_ = 1;
        Debug::LogWarning("storage: cannot save to " + file.string() + " (" + opening.reason +
                          "); " + what +
                          ", but progress will not be saved until it can be written (trying "
                          "again every few seconds and at pause and quit)");
        return std::move(opening.store);
    };

    Opening first = TryOpen(file, nowUnixSeconds, options, Access::ReadWrite);
    if (first.status == OpenStatus::Failed && existed && fs::is_regular_file(found)) {
        // A read-only file is not read in place (see TryOpen), and a folder
        // without write access refuses even readers the log's shared index;
        // a private copy still reads, log and all.
        Opening copy = ReadFromCopy(file, nowUnixSeconds, options);
        if (copy.status == OpenStatus::ReadOnly) {
            copy.reason = first.reason;
            first = std::move(copy);
        }
    }
    switch (first.status) {
        case OpenStatus::Ready:
            logNotes(first);
            return std::move(first.store);
        case OpenStatus::ReadOnly:
            return notSaving(first, "playing on with the " +
                                        std::to_string(first.store->values_.size()) +
                                        " values read from it");
        case OpenStatus::Failed:
            if (!existed) {
                // Nothing to read and nothing to overwrite: start empty and
                // create the file once the place lets us.
                first.store.reset(new SqliteStore());
                first.store->file_ = file;
                first.store->options_ = options;
                first.store->openedAt_ = nowUnixSeconds;
                return notSaving(first, "playing with a new profile kept in memory");
            }
            logNotes(first);
            Debug::LogError("storage: cannot open " + file.string() + ": " + first.reason);
            return nullptr;
        case OpenStatus::Unreadable:
            break;
    }

    logNotes(first);
    std::string moveError;
    const std::optional<fs::path> moved =
        StoreFileMover::MoveAside(file, nowUnixSeconds, moveError);
    if (!moved) {
        Debug::LogError("storage: " + file.string() + " is not a readable store (" + first.reason +
                        ") and could not be moved aside: " + moveError);
        return nullptr;
    }
    Opening fresh = TryOpen(file, nowUnixSeconds, options, Access::ReadWrite);
    logNotes(fresh);
    if (fresh.status != OpenStatus::Ready) {
        Debug::LogError("storage: moved unreadable " + file.string() + " to " + moved->string() +
                        " but cannot start a new store there: " + fresh.reason);
        return nullptr;
    }
    Debug::LogWarning("storage: " + file.string() + " was not a readable store (" + first.reason +
                      "); moved it to " + moved->string() + " and started an empty store");
    return std::move(fresh.store);
}

SqliteStore::Opening SqliteStore::TryOpen(const fs::path& file, std::int64_t nowUnixSeconds,
                                          const Options& options, Access access) {
    Opening result;
    result.store.reset(new SqliteStore());
    SqliteStore& store = *result.store;
    store.file_ = file;
    store.options_ = options;
    store.openedAt_ = nowUnixSeconds;
    sqlite3*& db = store.db_;

    // Leaves the file as it was: no checkpoint may write into a file that is
    // about to be moved aside, or that this run cannot write.
    auto fail = [&](OpenStatus status, std::string reason) {
        if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        result.status = status;
        result.reason = std::move(reason);
        result.store.reset();
        return std::move(result);
    };
    auto failWith = [&](int rc, const char* doing) {
        const std::string problem = StoreProblem::Describe(db, rc, file);
        return fail(StatusFor(rc), StatusFor(rc) == OpenStatus::Unreadable
                                       ? std::string(doing) + ": " + problem
                                       : problem);
    };
    auto prepare = [&](const char* sql, Statement& out) {
        sqlite3_stmt* statement = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        out.reset(statement);
        return rc;
    };
    // The first column of a one-row statement.
    auto single = [&](const char* sql, std::string& text) {
        Statement statement;
        int rc = prepare(sql, statement);
        if (rc == SQLITE_OK) rc = sqlite3_step(statement.get());
        if (rc == SQLITE_ROW) text = ColumnText(statement.get(), 0);
        return rc == SQLITE_ROW ? SQLITE_OK : rc;
    };

    const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                  : SQLITE_OPEN_READONLY;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) return failWith(rc, "open");
    sqlite3_extended_result_codes(db, 1);
    std::string writeProblem;
    if (access == Access::ReadOnly) {
        writeProblem = "opened for reading only";
    } else if (sqlite3_db_readonly(db, "main") == 1) {
        // Read in place, SQLite would leave a log index beside the file with
        // the file's read-only mode, and that index would refuse writes even
        // once the file is writable again; Open reads a copy instead.
        return fail(OpenStatus::Failed, StoreProblem::Describe(db, SQLITE_READONLY, file));
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Nothing may fold the log into the file before it has been checked;
    // afterwards the checkpoint thread does it.
    sqlite3_wal_autocheckpoint(db, 0);
    if (options.maxPageCount > 0) {
        const std::string limit = "PRAGMA max_page_count = " + std::to_string(options.maxPageCount);
        sqlite3_exec(db, limit.c_str(), nullptr, nullptr, nullptr);
    }

    // The file is checked before anything writes (the journal mode lives in
    // its header), so a damaged or foreign file is moved aside as found.
    // The whole b-tree is walked: a broken page would otherwise fail every
    // later flush that touches it.
    {
        std::string verdict;
        rc = single("PRAGMA quick_check", verdict);
        if (rc != SQLITE_OK) return failWith(rc, "checking it");
        if (verdict != "ok") return fail(OpenStatus::Unreadable, "checking it: " + verdict);
    }

    // Ours: our application id, or (files written before the id existed) no
    // id and our prefs table. New: nothing in it at all. Anything else
    // belongs to another program and is never written.
    bool hasTable = false;
    bool stamped = false;
    {
        std::string text;
        rc = single("PRAGMA application_id", text);
        if (rc != SQLITE_OK) return failWith(rc, "reading its application id");
        const long long applicationId = std::atoll(text.c_str());
        stamped = applicationId == kApplicationId;
        if (applicationId != 0 && !stamped) {
            return fail(OpenStatus::Unreadable,
                        "it belongs to another program (application id " + text + ")");
        }

        Statement info;
        rc = prepare("PRAGMA table_info(prefs)", info);
        if (rc != SQLITE_OK) return failWith(rc, "table info");
        std::string columns;
        while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
            if (!columns.empty()) columns += ',';
            columns += ColumnText(info.get(), 1);
            if (sqlite3_column_int(info.get(), 5) != 0) columns += '*';
        }
        if (rc != SQLITE_DONE) return failWith(rc, "table info");
        if (!columns.empty() && columns != kExpectedColumns) {
            return fail(OpenStatus::Unreadable, "table prefs has columns (" + columns + ")");
        }
        hasTable = !columns.empty();

        rc = single("SELECT count(*) FROM sqlite_schema WHERE name <> 'prefs'", text);
        if (rc != SQLITE_OK) return failWith(rc, "listing its tables");
        if (!hasTable && text != "0") {
            return fail(OpenStatus::Unreadable, "it holds tables of another program");
        }
        if (!hasTable && stamped) return fail(OpenStatus::Unreadable, "its prefs table is missing");
    }

    // The log is read under the write lock, so no other connection can add
    // to it or start it over meanwhile. A damaged log is copied aside before
    // SQLite folds in the part it can replay and empties it.
    if (writeProblem.empty()) {
        rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            writeProblem = StoreProblem::Describe(db, rc, file);
        } else {
            const fs::path wal = Suffixed(file, "-wal");
            std::string error;
            const WalValidator::Verdict verdict = WalValidator::Validate(wal, error);
            std::optional<fs::path> kept;
            if (verdict.damaged) kept = StoreFileMover::CopyAside(wal, nowUnixSeconds, error);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            if (verdict.damaged && kept) {
                sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
                result.notes.push_back("storage: the log " + wal.string() + " was damaged (" +
                                       verdict.reason + "); kept it as " + kept->string() +
                                       ", and kept what could be read from it");
            } else if (verdict.damaged) {
                // Writing would start the log over and lose it for good.
                writeProblem = "its damaged log could not be kept aside: " + error;
            }
        }
    }

    if (writeProblem.empty()) {
        std::string journal;
        rc = single("PRAGMA journal_mode = WAL", journal);
        if (rc != SQLITE_OK) {
            writeProblem = StoreProblem::Describe(db, rc, file);
        } else if (journal != "wal") {
            Debug::LogWarning("storage: " + file.string() + " runs in journal mode '" + journal +
                              "', not WAL");
        }
    }
    if (writeProblem.empty()) {
        rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) writeProblem = StoreProblem::Describe(db, rc, file);
    }
    if (writeProblem.empty() && (!hasTable || !stamped)) {
        const std::string setup = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                                  "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                                  "; COMMIT";
        rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            hasTable = true;
        } else {
            writeProblem = StoreProblem::Describe(db, rc, file);
            if (!sqlite3_get_autocommit(db))
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    if (writeProblem.empty()) {
        const std::pair<const char*, Statement*> statements[] = {
            {"BEGIN IMMEDIATE", &store.begin_},
            {"COMMIT", &store.commit_},
            {"ROLLBACK", &store.rollback_},
            {kUpsert, &store.upsert_},
            {kErase, &store.erase_},
        };
        for (const auto& [sql, statement] : statements) {
            rc = prepare(sql, *statement);
            // A statement of ours that does not compile means the file's table is
            // not one this store can use.
            if ((rc & 0xff) == SQLITE_ERROR)
                return fail(OpenStatus::Unreadable, "prepare: " + std::string(sqlite3_errmsg(db)));
            if (rc != SQLITE_OK) return failWith(rc, "prepare");
        }
    }

    int skipped = 0;
    if (hasTable) {
        Statement rows;
        rc = prepare(kSelectAll, rows);
        if (rc != SQLITE_OK) return failWith(rc, "load");
        Entry entry;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            if (!ReadRow(rows.get(), entry)) {
                ++skipped;
                continue;
            }
            std::string key = entry.key;
            store.values_.insert_or_assign(std::move(key), std::move(entry));
        }
        if (rc != SQLITE_DONE) return failWith(rc, "load");
    }
    if (skipped > 0) {
        Debug::LogWarning("storage: ignored " + std::to_string(skipped) + " rows of " +
                          file.string() + " that hold no int, float or string value");
    }

    if (!writeProblem.empty()) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        store.CloseConnection();
        result.status = OpenStatus::ReadOnly;
        result.reason = writeProblem;
        return result;
    }
    std::string error;
    store.checkpointer_ = WalCheckpointer::Start(file, error);
    if (store.checkpointer_) {
        sqlite3_wal_hook(db, OnCommit, &store);
    } else {
        Debug::LogWarning("storage: no checkpoint thread for " + file.string() + " (" + error +
                          "); the log is folded in as the frames commit");
        sqlite3_wal_autocheckpoint(db, options.checkpointAfterPages);
    }
    result.status = OpenStatus::Ready;
    return result;
}

SqliteStore::Opening SqliteStore::ReadFromCopy(const fs::path& file, std::int64_t nowUnixSeconds,
                                               const Options& options) {
    Opening result;
    std::string pattern = (fs::temp_directory_path() / "ds-store-read-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        result.reason = "no temporary folder";
        return result;
    }
    const fs::path dir = pattern;
    const fs::path copy = dir / file.filename();
    std::error_code ec;
    fs::copy_file(file, copy, ec);
    const fs::path wal = Suffixed(file, "-wal");
    if (!ec && fs::exists(wal)) fs::copy_file(wal, Suffixed(copy, "-wal"), ec);
    // The copies keep the original's mode, which may be the read-only one.
    for (const fs::path& copied : {copy, Suffixed(copy, "-wal")}) {
        if (!ec && fs::exists(copied))
            fs::permissions(copied, fs::perms::owner_read | fs::perms::owner_write, ec);
    }
    if (ec) {
        result.reason = "cannot copy it: " + ec.message();
    } else {
        // Opened for writing so SQLite may replay the copied log; nothing is
        // written but the copy's own index.
        result = TryOpen(copy, nowUnixSeconds, options, Access::ReadWrite);
        if (result.store) {
            result.store->CloseConnection();
            result.store->file_ = file;
            result.status = OpenStatus::ReadOnly;
            result.notes.clear();
        }
    }
    fs::remove_all(dir, ec);
    return result;
}

bool SqliteStore::Reconnect(std::string& problem) {
    Opening again = TryOpen(file_, openedAt_, options_, Access::ReadWrite);
    for (const std::string& note : again.notes) Debug::LogWarning(note);
    if (again.status != OpenStatus::Ready) {
        problem = again.reason;
        return false;
    }
    SqliteStore& other = *again.store;
    CloseConnection();
    // The values read at open stay: the keys changed since are dirty and are
    // written next; the rest the file already holds.
    checkpointer_ = std::move(other.checkpointer_);
    db_ = std::exchange(other.db_, nullptr);
    begin_ = std::move(other.begin_);
    commit_ = std::move(other.commit_);
    rollback_ = std::move(other.rollback_);
    upsert_ = std::move(other.upsert_);
    erase_ = std::move(other.erase_);
    if (checkpointer_) sqlite3_wal_hook(db_, OnCommit, this);
    return true;
}

void SqliteStore::CloseConnection() {
    // The checkpoint thread goes first, so that the main connection's close
    // is the last one and folds the log in.
    checkpointer_.reset();
    for (Statement* statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_})
        statement->reset();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteStore::OnLogGrown(int logPages) {
    if (checkpointer_ && logPages >= options_.checkpointAfterPages) checkpointer_->Request();
}

}  // namespace engine
