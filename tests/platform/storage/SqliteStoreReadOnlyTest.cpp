// A profile that can be read but not written: the game plays on with what was
// read, says once that progress is not being saved, and saves as soon as the
// place lets it again.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>

#include "FileModesHold.h"
#include "RawSqlite.h"
#include "ScopedTempDir.h"
#include "log/Debug.h"
#include "storage/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteStore;

// Opens stores on places that refuse writes, because of file modes, another connection's
// transaction or a page limit, and checks what they read, log and save later. Values set meanwhile
// must stay readable in memory. They reach the file through the periodic tries of EndFrame or
// through an explicit Flush, once a write can succeed. Order matters in the tests that use modes:
// FileModesHold must exist before the store opens, and the folder must be writable again before
// ScopedTempDir removes it.
constexpr std::int64_t kNow = 1798046100;

// Appends to the whole file name, so "prefs.db" with "-wal" gives "prefs.db-wal", the name SQLite
// uses for the log; operator/ would add a path component instead.
fs::path Suffixed(const fs::path& file, const std::string& suffix) {
    return fs::path(file.native() + suffix);
}

// There is no Flush here: the tests count on the store writing its values as it is destroyed at
// the end of this function, which also closes the file before a test blocks it.
void WriteProfile(const fs::path& file) {
    auto store = SqliteStore::Open(file, kNow);
    ASSERT_NE(store, nullptr);
    store->SetInt("keyCoin", 250);
    store->SetString("keyUsername", "Mia");
}

SqliteStore::Options RetryEveryThirdFrame() {
    SqliteStore::Options options;
    options.retryEveryFrames = 3;
    return options;
}

TEST(SqliteStoreReadOnlyTest, AProfileThatCannotBeWrittenIsReadAndSavedOnceItCanBe) {
    struct Case {
        const char* name;
        // The text also decides what is probed below: a reason containing "folder" checks the
        // parent folder, any other the file itself.
        const char* reason;  // in the warning
        bool hasProfile;
        // Makes the place read-only; the returned action makes it writable again.
        std::function<std::function<void()>(const fs::path& file)> lock;
    };
    const Case cases[] = {
        {"read-only file", "the file is read-only", true,
         [](const fs::path& file) {
             fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
             return std::function<void()>(
                 [file] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); });
         }},
        {"read-only folder", "its folder is read-only", true,
         [](const fs::path& file) {
             const fs::path dir = file.parent_path();
             // Read and execute without write: files inside can still be opened, but none can be
             // created or removed, so SQLite cannot put its log beside the database.
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
             // dir is a local of the lock lambda, so the returned action needs its own copy.
             return std::function<void()>([dir] { fs::permissions(dir, fs::perms::owner_all); });
         }},
        {"read-only folder, no profile yet", "its folder is read-only", false,
         [](const fs::path& file) {
             const fs::path dir = file.parent_path();
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
             return std::function<void()>([dir] { fs::permissions(dir, fs::perms::owner_all); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir dir;
        const fs::path file = dir / "data" / "prefs.db";
        fs::create_directories(file.parent_path());
        if (c.hasProfile) WriteProfile(file);
        // Declared after dir, so the capabilities are back before the directory is removed.
        // Unlocking works without them because the test owns these files.
        FileModesHold modes;
        std::function<void()> unlock = c.lock(file);
        const bool folderLocked = std::string(c.reason).find("folder") != std::string::npos;
        if (FileModesHold::Writable(folderLocked ? file.parent_path() : file)) {
            // Unlock first, since GTEST_SKIP returns from the whole test, the remaining cases
            // included, and the directory still has to be removed.
            unlock();
            GTEST_SKIP() << "file modes do not bind this process";
        }

        LogCapture log;
        auto store = SqliteStore::Open(file, kNow, RetryEveryThirdFrame());
        // Even with no profile and no way to create one, Open must return a usable store, just one
        // that is not saving.
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->saving());
        EXPECT_EQ(store->GetInt("keyCoin"), c.hasProfile ? 250 : 0);
        EXPECT_EQ(store->GetString("keyUsername"), c.hasProfile ? "Mia" : "");
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(log.Contains("progress will not be saved"));
        EXPECT_TRUE(log.Contains(c.reason)) << log.lines().back().text;

        store->SetInt("keyCoin", 300);
        store->EndFrame();
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(store->GetInt("keyCoin"), 300) << "play goes on in memory";
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "said once";

        unlock();
        // The end-of-frame tries come every third frame.
        store->EndFrame();
        EXPECT_TRUE(store->HasPendingWrites());
        // Any three frame ends in a row contain one try, wherever the count stood at the unlock.
        // So the value must be saved after these two, while the first one was too early.
        store->EndFrame();
        store->EndFrame();
        EXPECT_FALSE(store->HasPendingWrites());
        EXPECT_TRUE(store->saving());
        EXPECT_TRUE(log.Contains("saving to " + file.string() + " again"));
        store.reset();

        auto reopened = SqliteStore::Open(file, kNow);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt("keyCoin"), 300);
        EXPECT_EQ(reopened->GetString("keyUsername"), c.hasProfile ? "Mia" : "");
    }
}

// A kill leaves the log beside the file; in a read-only folder SQLite cannot
// build the index it needs to read it, so the store reads a private copy.
TEST(SqliteStoreReadOnlyTest, AReadOnlyFolderStillYieldsWhatTheLogHolds) {
    ScopedTempDir dir;
    const fs::path live = dir / "live" / "prefs.db";
    const fs::path file = dir / "data" / "prefs.db";
    fs::create_directories(file.parent_path());
    std::string log;
    {
        auto store = SqliteStore::Open(live, kNow);
        ASSERT_NE(store, nullptr);
        store->SetInt("keyCoin", 777);
        ASSERT_TRUE(store->Flush());
        // Copied while the store is open: closing the last connection makes SQLite fold the log
        // into the main file and delete it, and there would be no log left to test.
        fs::copy_file(live, file);
        fs::copy_file(Suffixed(live, "-wal"), Suffixed(file, "-wal"));
        log = ReadBytes(Suffixed(file, "-wal"));
    }
    FileModesHold modes;
    fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (FileModesHold::Writable(file.parent_path())) {
        fs::permissions(file.parent_path(), fs::perms::owner_all);
        GTEST_SKIP() << "file modes do not bind this process";
    }
    LogCapture capture;
    auto store = SqliteStore::Open(file, kNow);
    // Restored before the assertions, so a fatal failure cannot leave a folder that the cleanup is
    // unable to empty.
    fs::permissions(file.parent_path(), fs::perms::owner_all);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("keyCoin"), 777);
    EXPECT_TRUE(capture.Contains("its folder is read-only"));
    EXPECT_TRUE(ReadBytes(Suffixed(file, "-wal")) == log) << "the log is left as found";
}

TEST(SqliteStoreReadOnlyTest, AProfileLockedByAnotherProcessIsReadAndSavedOnceReleased) {
    ScopedTempDir dir;
    const fs::path file = dir / "prefs.db";
    WriteProfile(file);
    RawSqlite other(file);
    // Takes the write lock at once and changes nothing. SQLite locks between connections, so a
    // second one in this process stands for another process, and the store can still read.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);

    LogCapture log;
    auto store = SqliteStore::Open(file, kNow, RetryEveryThirdFrame());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("keyCoin"), 250);
    EXPECT_TRUE(log.Contains("locked by another process"));
    EXPECT_TRUE(log.Contains("progress will not be saved"));
    store->SetInt("keyCoin", 260);
    EXPECT_FALSE(store->Flush());

    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    EXPECT_TRUE(store->Flush()) << "an explicit flush (pause, quit) tries at once";
    // Read through the other connection, which sees only what the store has committed.
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'keyCoin'"), "260");
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'keyUsername'"), "Mia");
}

TEST(SqliteStoreReadOnlyTest, AFullDiskIsCalledSoAndNothingIsLost) {
    ScopedTempDir dir;
    const fs::path file = dir / "prefs.db";
    WriteProfile(file);
    std::string pages;
    {
        RawSqlite raw(file);
        pages = raw.Text("PRAGMA page_count");
    }
    SqliteStore::Options options;
    // Leaves room for two more pages. The 204800 byte text below cannot fit: even at SQLite's
    // largest page size, 65536 bytes, it fills more than three.
    options.maxPageCount = std::stoi(pages) + 2;
    auto store = SqliteStore::Open(file, kNow, options);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->saving());

    LogCapture log;
    // The small value waits in the same flush as the big one, so it is refused with it and must
    // still be there for the next try.
    store->SetInt("keyCoin", 275);
    store->SetString("keyUserData", std::string(200 * 1024, 'd'));
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(log.Contains("disk full")) << log.lines().back().text;
    EXPECT_FALSE(log.Contains("I/O error"));
    EXPECT_TRUE(log.Contains("progress is kept in memory but will not be saved"));
    EXPECT_EQ(store->GetString("keyUserData").size(), 200u * 1024u);
    EXPECT_FALSE(store->saving());

    // Room again (the big document shrinks): everything waiting is written.
    store->SetString("keyUserData", "{}");
    // The page limit is unchanged. The flush now fits because "{}" replaced the waiting text, and
    // it carries the 275 refused earlier.
    EXPECT_TRUE(store->Flush());
    RawSqlite raw(file);
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'keyCoin'"), "275");
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'keyUserData'"), "{}");
}

}  // namespace
