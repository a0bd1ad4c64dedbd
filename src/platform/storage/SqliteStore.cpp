#include "storage/SqliteStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "log/Debug.h"
#include "storage/StoreFileMover.h"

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

const char* TypeName(KeyValueStore::ValueType type) {
    switch (type) {
        case KeyValueStore::ValueType::Int:
            return "int";
        case KeyValueStore::ValueType::Float:
            return "float";
        case KeyValueStore::ValueType::String:
            return "string";
    }
    return "int";
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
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

enum class OpenStatus { Ready, Unreadable, Failed };

// A damaged or foreign file reads as NOTADB or CORRUPT; anything else (no
// permission, disk full, locked) is a problem of the place, not the file.
OpenStatus StatusFor(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenStatus::Unreadable
                                                                 : OpenStatus::Failed;
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    const char* detail = db ? sqlite3_errmsg(db) : nullptr;
    if (detail && text != detail) text += std::string(": ") + detail;
    return text;
}

}  // namespace

struct SqliteStore::Opening {
    OpenStatus status = OpenStatus::Failed;
    std::string reason;
    std::unique_ptr<SqliteStore> store;
};

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& file, std::int64_t nowUnixSeconds) {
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

    Opening first = TryOpen(file);
    if (first.status == OpenStatus::Ready) return std::move(first.store);
    if (first.status == OpenStatus::Failed) {
        Debug::LogError("storage: cannot open " + file.string() + ": " + first.reason);
        return nullptr;
    }

    std::string moveError;
    const std::optional<fs::path> moved =
        StoreFileMover::MoveAside(file, nowUnixSeconds, moveError);
    if (!moved) {
        Debug::LogError("storage: " + file.string() + " is not a readable store (" + first.reason +
                        ") and could not be moved aside: " + moveError);
        return nullptr;
    }
    Opening fresh = TryOpen(file);
    if (fresh.status != OpenStatus::Ready) {
        Debug::LogError("storage: moved unreadable " + file.string() + " to " + moved->string() +
                        " but cannot start a new store there: " + fresh.reason);
        return nullptr;
    }
    Debug::LogWarning("storage: " + file.string() + " was not a readable store (" + first.reason +
                      "); moved it to " + moved->string() + " and started an empty store");
    return std::move(fresh.store);
}

SqliteStore::Opening SqliteStore::TryOpen(const fs::path& file) {
    Opening result;
    result.store.reset(new SqliteStore());
    SqliteStore& store = *result.store;
    store.file_ = file;
    sqlite3*& db = store.db_;

    // Leaves the file as it was: no checkpoint may write into a file that is
    // about to be moved aside.
    auto fail = [&](OpenStatus status, std::string reason) {
        if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        result.status = status;
        result.reason = std::move(reason);
        result.store.reset();
        return std::move(result);
    };
    auto failWith = [&](int rc, const char* doing) {
        return fail(StatusFor(rc), std::string(doing) + ": " + Describe(db, rc));
    };
    auto prepare = [&](const char* sql, Statement& out) {
        sqlite3_stmt* statement = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        out.reset(statement);
        return rc;
    };

    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failWith(rc, "open");
    sqlite3_extended_result_codes(db, 1);
    if (sqlite3_db_readonly(db, "main") == 1)
        return fail(OpenStatus::Failed, "the file is read-only");
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // The file is checked before anything writes (the journal mode lives in
    // its header), so a damaged or foreign file is moved aside as found.
    // The whole b-tree is walked: a broken page would otherwise fail every
    // later flush that touches it.
    {
        Statement check;
        rc = prepare("PRAGMA quick_check", check);
        if (rc != SQLITE_OK) return failWith(rc, "checking it");
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return failWith(rc, "checking it");
        const std::string verdict = ColumnText(check.get(), 0);
        if (verdict != "ok") return fail(OpenStatus::Unreadable, "checking it: " + verdict);
    }

    {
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
        // No columns: a new file, the table is created below.
        if (!columns.empty() && columns != kExpectedColumns) {
            return fail(OpenStatus::Unreadable, "table prefs has columns (" + columns + ")");
        }
    }

    {
        Statement mode;
        rc = prepare("PRAGMA journal_mode = WAL", mode);
        if (rc == SQLITE_OK) rc = sqlite3_step(mode.get());
        if (rc != SQLITE_ROW) return failWith(rc, "journal mode");
        const std::string journal = ColumnText(mode.get(), 0);
        if (journal != "wal") {
            Debug::LogWarning("storage: " + file.string() + " runs in journal mode '" + journal +
                              "', not WAL");
        }
    }
    rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failWith(rc, "synchronous");
    rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failWith(rc, "create table");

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
            return fail(OpenStatus::Unreadable, "prepare: " + Describe(db, rc));
        if (rc != SQLITE_OK) return failWith(rc, "prepare");
    }

    int skipped = 0;
    {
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
    result.status = OpenStatus::Ready;
    return result;
}

SqliteStore::~SqliteStore() {
    if (db_ && HasPendingWrites()) Flush();
    for (Statement* statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_})
        statement->reset();
    sqlite3_close_v2(db_);
}

const KeyValueStore::Entry* SqliteStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void SqliteStore::MarkDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

KeyValueStore::Entry& SqliteStore::Slot(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), Entry{}).first;
        it->second.key = it->first;
    }
    MarkDirty(key);
    return it->second;
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
    const Entry* e = Find(key);
    return e && e->type == ValueType::Int ? e->intValue : defaultValue;
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
    const Entry* e = Find(key);
    return e && e->type == ValueType::Float ? e->floatValue : defaultValue;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Entry* e = Find(key);
    return e && e->type == ValueType::String ? e->stringValue : std::string(defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// Fields are assigned one by one rather than from a fresh Entry, so an
// overwrite of a known key allocates nothing on the frame's hot path.
void SqliteStore::SetInt(std::string_view key, int value) {
    Entry& e = Slot(key);
    e.type = ValueType::Int;
    e.intValue = value;
    e.floatValue = 0.0f;
    e.stringValue.clear();
}

void SqliteStore::SetFloat(std::string_view key, float value) {
    Entry& e = Slot(key);
    e.type = ValueType::Float;
    e.intValue = 0;
    e.floatValue = value;
    e.stringValue.clear();
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    Entry& e = Slot(key);
    e.type = ValueType::String;
    e.intValue = 0;
    e.floatValue = 0.0f;
    e.stringValue.assign(value);
}

void SqliteStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    MarkDirty(key);
}

std::vector<KeyValueStore::Entry> SqliteStore::Entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, entry] : values_) out.push_back(entry);
    return out;
}

bool SqliteStore::Flush() {
    if (dirty_.empty()) return true;
    std::string error;
    if (CommitDirty(error)) {
        if (failedFlushes_ > 0) {
            Debug::Log("storage: saved " + file_.string() + " again after " +
                       std::to_string(failedFlushes_) + " failed flushes");
        }
        failedFlushes_ = 0;
        dirty_.clear();
        return true;
    }
    if (!sqlite3_get_autocommit(db_)) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    // A full disk fails every frame; one line says it, the recovery line
    // above says when it is over.
    if (failedFlushes_++ == 0) {
        Debug::LogWarning("storage: could not save " + std::to_string(dirty_.size()) +
                          " changed keys to " + file_.string() + " (" + error +
                          "); keeping them in memory for the next flush");
    }
    return false;
}

bool SqliteStore::CommitDirty(std::string& error) {
    auto run = [&](sqlite3_stmt* statement, const char* what) {
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) error = std::string(what) + ": " + Describe(db_, rc);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE;
    };
    if (!run(begin_.get(), "begin")) return false;
    for (const std::string& key : dirty_) {
        if (!WriteKey(key, error)) return false;
    }
    return run(commit_.get(), "commit");
}

bool SqliteStore::WriteKey(const std::string& key, std::string& error) {
    const Entry* entry = Find(key);
    sqlite3_stmt* statement = entry ? upsert_.get() : erase_.get();
    int rc = BindText(statement, 1, key);
    if (entry && rc == SQLITE_OK) {
        rc = sqlite3_bind_text(statement, 2, TypeName(entry->type), -1, SQLITE_STATIC);
        if (rc == SQLITE_OK) {
            switch (entry->type) {
                case ValueType::Int:
                    rc = sqlite3_bind_int(statement, 3, entry->intValue);
                    break;
                case ValueType::Float:
                    rc = sqlite3_bind_double(statement, 3, entry->floatValue);
                    break;
                case ValueType::String:
                    rc = BindText(statement, 3, entry->stringValue);
                    break;
            }
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    const bool written = rc == SQLITE_DONE;
    if (!written) error = (entry ? "write '" : "delete '") + key + "': " + Describe(db_, rc);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return written;
}

}  // namespace engine
