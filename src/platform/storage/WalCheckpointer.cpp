#include "storage/WalCheckpointer.h"

#include <sqlite3.h>

#include "log/Debug.h"

namespace engine {

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& file,
                                                        std::string& error) {
    sqlite3* db = nullptr;
    // NOMUTEX: this connection is used by the checkpoint thread alone.
    const int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Only the main connection's close may fold the log in and delete it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_wal_autocheckpoint(db, 0);
    return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(db));
}

WalCheckpointer::WalCheckpointer(sqlite3* db) : db_(db), thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close_v2(db_);
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::Run() {
    bool warned = false;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stopping_; });
            if (stopping_) return;
            requested_ = false;
        }
        int logFrames = 0, copiedFrames = 0;
        const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                                 &copiedFrames);
        if (rc == SQLITE_OK) {
            completed_.fetch_add(1);
            warned = false;
        } else if (!warned && (rc & 0xff) != SQLITE_BUSY) {
            // Not fatal: the log keeps every commit, it only grows until the
            // next checkpoint gets through.
            warned = true;
            Debug::LogWarning(std::string("storage: background checkpoint failed: ") +
                              sqlite3_errmsg(db_));
        }
    }
}

}  // namespace engine
