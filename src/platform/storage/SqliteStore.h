// SqliteStore: the KeyValueStore the game runs on, one SQLite file in the data
// directory. Every row is loaded at open and served from memory; writes only
// mark their key dirty, and Flush() commits all dirty keys in one transaction.
// Used from the main thread only, like every store behind PlayerPrefs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public KeyValueStore {
public:
    // Opens (or creates) the store at `file`, creating its directory. A file
    // that is not a usable store is moved aside as `<file>.corrupt-<stamp>`
    // (stamp from `nowUnixSeconds`, the device clock's UTC) and an empty store
    // starts in its place, with one warning naming the moved file. Returns null,
    // with the reason logged as an error, when no store can be opened there;
    // the caller then falls back to a MemoryStore.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file,
                                             std::int64_t nowUnixSeconds);

    // Flushes pending writes, so a normal exit loses nothing even if the
    // caller forgot the last Flush().
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    std::vector<Entry> Entries() const override;

    // Commits every key written or deleted since the last successful flush in
    // one transaction; does nothing when nothing is dirty. On failure the
    // transaction is rolled back, the keys stay dirty for the next try, and a
    // warning is logged (once per run of failures) before returning false.
    bool Flush() override;
    bool HasPendingWrites() const override { return !dirty_.empty(); }

    const std::filesystem::path& File() const { return file_; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    struct Opening;

    SqliteStore() = default;
    static Opening TryOpen(const std::filesystem::path& file);

    const Entry* Find(std::string_view key) const;
    Entry& Slot(std::string_view key);
    void MarkDirty(std::string_view key);
    bool CommitDirty(std::string& error);
    bool WriteKey(const std::string& key, std::string& error);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    Statement begin_, commit_, rollback_, upsert_, erase_;
    std::map<std::string, Entry, std::less<>> values_;
    // Keys written or deleted since the last commit; a deleted key is dirty
    // and absent from values_.
    std::set<std::string, std::less<>> dirty_;
    int failedFlushes_ = 0;
};

}  // namespace engine
