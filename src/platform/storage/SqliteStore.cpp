// SqliteStore's running half: values served from memory, the dirty keys, and
// the commits that make them durable.
#include "storage/SqliteStore.h"

#include <sqlite3.h>

#include "log/Debug.h"
#include "storage/StoreProblem.h"
#include "storage/WalCheckpointer.h"

namespace engine {

namespace {

// These names must match the table's CHECK and the words ReadRow compares. As literals, they
// outlive the uncopied binding in WriteKey.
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

// SQLITE_STATIC means SQLite keeps the pointer and copies nothing, so the text must stay unchanged
// until WriteKey clears the bindings.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

}  // namespace

// The flush has to come first, because CloseConnection finalizes the statements it runs.
SqliteStore::~SqliteStore() {
    if (HasPendingWrites()) Flush();
    CloseConnection();
}

std::uint64_t SqliteStore::checkpointsCompleted() const {
    return checkpointer_ ? checkpointer_->completed() : 0;
}

const KeyValueStore::Entry* SqliteStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Looking first spares building a std::string when the key is already dirty.
void SqliteStore::MarkDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

// Setters call this last, since with write-through the entry is committed at once and must be
// fully filled. A failed flush leaves the key dirty, so EndFrame tries it again.
void SqliteStore::AfterWrite() {
    if (writeThrough_) Flush();
}

// Finds or creates the entry and marks it dirty before the caller fills it. The reference stays
// good because map nodes do not move.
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
    // Types are not converted: after SetFloat("a", 2.0f), GetInt("a", 7) returns 7.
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
    AfterWrite();
}

void SqliteStore::SetFloat(std::string_view key, float value) {
    Entry& e = Slot(key);
    e.type = ValueType::Float;
    e.intValue = 0;
    e.floatValue = value;
    e.stringValue.clear();
    AfterWrite();
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    Entry& e = Slot(key);
    e.type = ValueType::String;
    e.intValue = 0;
    e.floatValue = 0.0f;
    e.stringValue.assign(value);
    AfterWrite();
}

void SqliteStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // Dirty without an entry tells WriteKey to delete the row. A key set and deleted between two
    // flushes has no row yet, and that delete still succeeds.
    MarkDirty(key);
    AfterWrite();
}

std::vector<KeyValueStore::Entry> SqliteStore::Entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, entry] : values_) out.push_back(entry);
    return out;
}

bool SqliteStore::Flush() {
    if (dirty_.empty()) return true;
    // An explicit flush restarts the wait too, so EndFrame counts from the latest try.
    framesSinceTry_ = 0;
    std::string error;
    if (!db_ && !Reconnect(error)) {
        WarnNotSaving(error);
        return false;
    }
    if (CommitDirty(error)) {
        // Must run before failedFlushes_ and dirty_ are reset, as the message depends on both.
        if (failedFlushes_ > 0) {
            Debug::Log("storage: saving to " + file_.string() + " again; wrote the " +
                       std::to_string(dirty_.size()) + " changes kept in memory");
        }
        failedFlushes_ = 0;
        dirty_.clear();
        return true;
    }
    // Autocommit is off only while a transaction is open. If begin failed, or SQLite already
    // rolled back by itself, there is nothing to undo.
    if (!sqlite3_get_autocommit(db_)) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    WarnNotSaving(error);
    return false;
}

void SqliteStore::EndFrame() {
    if (dirty_.empty()) return;
    // The counter moves only while saving fails. With retryEveryFrames at 300, calls 1 to 299
    // after a failed try return here and the 300th flushes.
    if (failedFlushes_ > 0 && ++framesSinceTry_ < options_.retryEveryFrames) return;
    Flush();
}

// A full disk fails every try; one line says it, the recovery line in Flush()
// says when it is over.
void SqliteStore::WarnNotSaving(const std::string& problem) {
    // A store that Open could not make writable starts with this count at 1, so its first failed
    // flush adds no second warning.
    if (failedFlushes_++ > 0) return;
    Debug::LogWarning("storage: cannot save " + std::to_string(dirty_.size()) + " changes to " +
                      file_.string() + " (" + problem +
                      "): progress is kept in memory but will not be saved until it can be "
                      "written (trying again every few seconds and at pause and quit)");
}

bool SqliteStore::CommitDirty(std::string& error) {
    auto run = [&](sqlite3_stmt* statement, const char* what) {
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE)
            error = std::string(what) + ": " + StoreProblem::Describe(db_, rc, file_);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE;
    };
    if (!run(begin_.get(), "begin")) return false;
    // The first failure stops the loop. If the second of three keys fails, Flush rolls back the
    // first as well and all three stay dirty.
    for (const std::string& key : dirty_) {
        if (!WriteKey(key, error)) return false;
    }
    return run(commit_.get(), "commit");
}

// Whether values_ still holds the key picks the statement: upsert if so, delete if not. A failed
// bind skips the later steps and is reported like a failed write.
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
                    // Widening a float to double is exact, so loading gives the same value back.
                    // NaN is stored as NULL, which ReadRow turns into NaN again.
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
    if (!written) {
        error =
            (entry ? "write '" : "delete '") + key + "': " + StoreProblem::Describe(db_, rc, file_);
    }
    // Needed after a failure too: binding to a statement that was stepped and not reset is
    // refused, which would break the next key.
    sqlite3_reset(statement);
    // A reset keeps bindings, and these point into strings that later writes may change or free.
    sqlite3_clear_bindings(statement);
    return written;
}

}  // namespace engine
