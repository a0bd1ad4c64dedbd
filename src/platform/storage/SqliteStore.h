// SqliteStore: the KeyValueStore the game runs on, one SQLite file in the data
// directory. Every row is loaded at open and served from memory; writes only
// mark their key dirty, and Flush() commits all dirty keys in one transaction.
// The log is folded back into the file by a WalCheckpointer thread, never by
// the frame that commits. Used from the main thread only, like every store
// behind PlayerPrefs.
//
// When the file can be read but not written (a read-only file, folder or
// disk, another process holding the write lock, a full disk), the store plays
// on from memory with what it read, says once that progress is not being
// saved, and tries again every so often and at every explicit Flush() (pause,
// quit). A file that exists but cannot even be read is never written this run.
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

class WalCheckpointer;

class SqliteStore : public KeyValueStore {
public:
    // Stamped into every store file (PRAGMA application_id): "DolS". A file
    // with another id, or with tables of its own and no id, is not a profile.
    static constexpr std::int32_t kApplicationId = 0x446F6C53;

    struct Options {
        // Log size, in pages, past which a commit asks for a checkpoint.
        int checkpointAfterPages = 1000;
        // End-of-frame flushes skipped between two tries while saving fails
        // (about five seconds at 60 frames a second).
        int retryEveryFrames = 300;
        // A cap on the file's size in pages (0: none); tests fill the "disk" with it.
        int maxPageCount = 0;
    };

    // Opens (or creates) the store at `file`, creating its directory. A file
    // that is not a usable store is moved aside as `<file>.corrupt-<stamp>`
    // (stamp from `nowUnixSeconds`, the device clock's UTC) and an empty store
    // starts in its place, with one warning naming the moved file; a damaged
    // log is kept as `<file>-wal.corrupt-<stamp>` and what it still replays is
    // kept. A file that can be read but not written opens read-only (above).
    // Returns null, with the reason logged as an error, when nothing can be
    // read there; the caller then falls back to a MemoryStore.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file,
                                             std::int64_t nowUnixSeconds);
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file,
                                             std::int64_t nowUnixSeconds, Options options);

    // Flushes pending writes, so a normal exit loses nothing even if the
    // caller forgot the last Flush(); joins the checkpoint thread.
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
    // one transaction, reconnecting first if the file could not be written
    // before; does nothing when nothing is dirty. On failure the transaction
    // is rolled back, the keys stay dirty for the next try, and a warning is
    // logged (once per run of failures) before returning false.
    bool Flush() override;
    // Flush(), except that while saving fails only every retryEveryFrames-th
    // call tries, so a locked or full disk does not cost every frame.
    void EndFrame() override;
    void SetWriteThrough(bool on) override { writeThrough_ = on; }
    bool HasPendingWrites() const override { return !dirty_.empty(); }

    // False while writes stay in memory only (read-only at open, or the last
    // flush failed).
    bool saving() const { return db_ != nullptr && failedFlushes_ == 0; }
    // Background checkpoints run to the end since open.
    std::uint64_t checkpointsCompleted() const;
    const std::filesystem::path& File() const { return file_; }

    // Internal: SQLite's commit hook; asks for a checkpoint once the log has
    // grown past checkpointAfterPages.
    void OnLogGrown(int logPages);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    struct Opening;
    enum class Access { ReadWrite, ReadOnly };

    SqliteStore() = default;
    static Opening TryOpen(const std::filesystem::path& file, std::int64_t nowUnixSeconds,
                           const Options& options, Access access);
    static Opening ReadFromCopy(const std::filesystem::path& file, std::int64_t nowUnixSeconds,
                                const Options& options);
    bool Reconnect(std::string& problem);
    void CloseConnection();

    const Entry* Find(std::string_view key) const;
    Entry& Slot(std::string_view key);
    void MarkDirty(std::string_view key);
    void AfterWrite();
    bool CommitDirty(std::string& error);
    bool WriteKey(const std::string& key, std::string& error);
    void WarnNotSaving(const std::string& problem);

    std::filesystem::path file_;
    Options options_;
    std::int64_t openedAt_ = 0;
    sqlite3* db_ = nullptr;
    Statement begin_, commit_, rollback_, upsert_, erase_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    std::map<std::string, Entry, std::less<>> values_;
    // Keys written or deleted since the last commit; a deleted key is dirty
    // and absent from values_.
    std::set<std::string, std::less<>> dirty_;
    int failedFlushes_ = 0;
    int framesSinceTry_ = 0;
    bool writeThrough_ = false;
};

}  // namespace engine
