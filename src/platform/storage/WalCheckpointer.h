// WalCheckpointer: folds a store's write-ahead log back into the main file on
// a thread of its own, so the frame that commits never pays for it. It has its
// own connection to the file and runs a passive checkpoint (which never waits
// for, nor blocks, the main connection's commits) each time it is asked.
// A checkpoint cut short by a kill is safe: the log stays the source of truth
// until a later checkpoint completes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
public:
    // Null (with the reason in `error`) when no second connection can be
    // opened; the store then checkpoints on its own thread at pause and close.
    static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& file,
                                                  std::string& error);

    // Joins the thread; a checkpoint under way is finished first.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for one checkpoint soon; never waits. Requests made while one runs
    // fold into the next.
    void Request();

    // Checkpoints run to the end so far (for the benchmark and the kill test).
    std::uint64_t completed() const { return completed_.load(); }

private:
    explicit WalCheckpointer(sqlite3* db);
    void Run();

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::atomic<std::uint64_t> completed_{0};
    std::thread thread_;
};

}  // namespace engine
