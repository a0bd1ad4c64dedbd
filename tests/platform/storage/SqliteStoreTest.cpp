// SqliteStore beyond the shared contract: what reaches the file and when,
// flushes that fail, files that are not a store, and places where no store
// can live.
#include "storage/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>

#include "RawSqlite.h"
#include "ScopedTempDir.h"
#include "log/Debug.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteStore;

constexpr std::int64_t kNow = 1798046100;  // 2026-12-23T17:15:00 UTC
// The same instant as kNow, written the way a moved-aside file is named. Tests pass kNow to Open
// but build the expected name from this text, so the two must change together.
constexpr const char* kStamp = "20261223T171500";

// Appends to the path's own string because operator/ would insert a separator: "prefs.db" and
// "-wal" must give "prefs.db-wal", the name SQLite uses for the companion beside the file.
fs::path Suffixed(const fs::path& file, const std::string& suffix) {
    return fs::path(file.native() + suffix);
}

// Returns bare file names from the whole tree below dir, in whatever order the iterator yields
// them, so callers check for emptiness or test each name rather than compare lists.
std::vector<std::string> MovedAsideIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& item : fs::recursive_directory_iterator(dir)) {
        const std::string name = item.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos) names.push_back(name);
    }
    return names;
}

// Compares without printing the bytes, which are mostly unprintable.
::testing::AssertionResult SameBytes(const fs::path& file, const std::string& expected) {
    if (!fs::exists(file)) return ::testing::AssertionFailure() << file << " does not exist";
    const std::string actual = ReadBytes(file);
    if (actual == expected) return ::testing::AssertionSuccess();
    // The scan stops at the end of the shorter string, so a truncated file reports its own length:
    // "abc" against "abcd" differs at 3.
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    return ::testing::AssertionFailure()
           << file << " holds " << actual.size() << " bytes, expected " << expected.size()
           << ", first difference at " << at;
}

// The standard fixes the output of mt19937 for a given seed, so a failing case repeats with the
// same bytes. Files written side by side take different seeds, so that a mix-up between them
// shows.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
    return bytes;
}

// A store big enough to span many pages, closed cleanly (its WAL folded in).
std::string RealStoreBytes(const fs::path& scratch) {
    {
        // The inner scope closes the store before the file is read; while it is open, rows may
        // still be in memory or in the WAL.
        auto store = SqliteStore::Open(scratch, kNow);
        EXPECT_NE(store, nullptr);
        // ASSERT_NE returns void and cannot be used in a function that returns a string. The empty
        // result stops the caller instead, at its check that the original bytes are not empty.
        if (!store) return {};
        // 300 values of 100 characters make 30,000 bytes of text before keys and page overhead, so
        // cutting the file in half loses real content and not just slack.
        for (int i = 0; i < 300; ++i)
            store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
    // A -wal left behind would mean that the main file alone lacks some of the rows, and the bytes
    // returned below would not be a whole store.
    EXPECT_FALSE(fs::exists(Suffixed(scratch, "-wal")));
    return ReadBytes(scratch);
}

std::string ForeignLayoutBytes(const fs::path& scratch) {
    {
        // The table has the name the store uses but the columns name and data instead of key, type
        // and value, so checking for the table's name alone would accept it. The scope closes the
        // connection before the bytes are read.
        RawSqlite raw(scratch);
        EXPECT_EQ(raw.Exec("CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES "
                           "('coins', x'00ff')"),
                  SQLITE_OK);
    }
    return ReadBytes(scratch);
}

// A valid database of another program: only its own table, or its own id.
std::string ForeignProgramBytes(const fs::path& scratch, const std::string& sql) {
    {
        RawSqlite raw(scratch);
        EXPECT_EQ(raw.Exec(sql), SQLITE_OK);
    }
    return ReadBytes(scratch);
}

// Flush is never called here; leaving the inner scope destroys the store, and that alone has to
// commit both keys.
TEST(SqliteStoreTest, UnflushedWritesAreSavedWhenTheStoreCloses) {
    ScopedTempDir dir;
    const fs::path file = dir / "prefs.db";
    {
        auto store = SqliteStore::Open(file, kNow);
        ASSERT_NE(store, nullptr);
        store->SetInt("coins", 12);
        store->SetString("name", "Ava");
    }
    {
        // A plain SQLite connection looks for the row, so the check does not rest on the store's
        // own loading code. It is closed again before the store reopens the file.
        RawSqlite raw(file);
        EXPECT_TRUE(raw.HasRow("coins"));
    }
    auto again = SqliteStore::Open(file, kNow);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetInt("coins"), 12);
    EXPECT_EQ(again->GetString("name"), "Ava");
}

// With nothing dirty a flush must not even begin a transaction: here one
// would fail, since another connection holds the write lock.
TEST(SqliteStoreTest, CleanFlushDoesNotTouchTheFile) {
    ScopedTempDir dir;
    auto store = SqliteStore::Open(dir / "prefs.db", kNow);
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 1);
    // This commits "coins" and leaves nothing dirty, which is the state the second flush is meant
    // to find.
    ASSERT_TRUE(store->Flush());
    RawSqlite other(dir / "prefs.db");
    // IMMEDIATE takes the write lock at once. A plain BEGIN would defer it until the first write,
    // and the flush below would have nothing to collide with.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    LogCapture log;
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    other.Exec("ROLLBACK");
}

// Both ways of failing go through the same steps: one stops the flush from getting the write lock,
// the other breaks it after a row has been written. In each, memory keeps the new values, the file
// keeps the old ones, and a later flush saves the lot without any key being set again.
TEST(SqliteStoreTest, FailedFlushKeepsEveryChangeForTheNextOne) {
    struct Blocker {
        const char* name;
        const char* block;
        const char* unblock;
    };
    const Blocker blockers[] = {
        {"another connection holds the write lock", "BEGIN IMMEDIATE", "ROLLBACK"},
        {"a row is refused halfway through the transaction",
         "CREATE TRIGGER refuse_b BEFORE INSERT ON prefs WHEN NEW.key = 'b' BEGIN SELECT "
         "RAISE(ABORT, 'refused'); END",
         "DROP TRIGGER refuse_b"},
    };
    for (const Blocker& blocker : blockers) {
        SCOPED_TRACE(blocker.name);
        ScopedTempDir dir;
        const fs::path file = dir / "prefs.db";
        auto store = SqliteStore::Open(file, kNow);
        ASSERT_NE(store, nullptr);
        store->SetInt("kept", 1);
        store->SetInt("gone", 1);
        // Puts "gone" in the file first, so that its deletion is a pending change of its own and
        // the old row can be looked for after the failure.
        ASSERT_TRUE(store->Flush());

        // Dirty keys are committed in key order: "a" is written before "b" is refused.
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "three");
        store->DeleteKey("gone");
        RawSqlite other(file);
        // The block is set up after the first flush and after the changes are made, so it hits
        // just the flushes below.
        ASSERT_EQ(other.Exec(blocker.block), SQLITE_OK);

        LogCapture log;
        EXPECT_FALSE(store->Flush());
        // The second failure in a row is there for the warning count: two failed flushes must
        // still give one line.
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one line per run of failures";
        EXPECT_TRUE(log.Contains(file.string()));
        EXPECT_TRUE(store->HasPendingWrites());
        // Memory runs ahead of the file here: the store reads "a" as 1 and no longer has "gone",
        // while the other connection sees the reverse.
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_FALSE(store->HasKey("gone"));
        // Nothing of the failed transaction was committed.
        EXPECT_FALSE(other.HasRow("a"));
        // In the trigger case the key order is a, b, c, gone, so the refusal at "b" comes before
        // the deletion is reached.
        EXPECT_TRUE(other.HasRow("gone"));

        ASSERT_EQ(other.Exec(blocker.unblock), SQLITE_OK);
        {
            // The store rolled back: it holds no write lock any more.
            RawSqlite probe(file);
            // RAISE(ABORT) undoes the failing statement but leaves its transaction open. Without a
            // rollback by the store, the write lock would still be held and this BEGIN IMMEDIATE
            // would fail. The missing "a" row above cannot show that, since another connection
            // does not see uncommitted rows either way.
            EXPECT_EQ(probe.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
            // Gives the lock back, or the probe itself would block the flush that follows.
            probe.Exec("ROLLBACK");
        }
        EXPECT_TRUE(store->Flush());
        EXPECT_FALSE(store->HasPendingWrites());

        // Closing first means that the values below come from the file and not from this store's
        // memory. Nothing was pending any more, so it was the flush that saved them.
        store.reset();
        auto reopened = SqliteStore::Open(file, kNow);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt("kept"), 1);
        EXPECT_EQ(reopened->GetInt("a"), 1);
        EXPECT_EQ(reopened->GetInt("b"), 2);
        EXPECT_EQ(reopened->GetString("c"), "three");
        EXPECT_FALSE(reopened->HasKey("gone"));
    }
}

TEST(SqliteStoreTest, UnreadableFileIsMovedAsideAndAnEmptyStoreStarts) {
    struct Case {
        const char* name;
        // Builds the damaged or foreign content, using the scratch path when a real database has
        // to be made first. std::function lets lambdas and plain functions such as
        // ForeignLayoutBytes share the table.
        std::function<std::string(const fs::path& scratch)> bytes;
    };
    const Case cases[] = {
        {"random bytes", [](const fs::path&) { return RandomBytes(4096, 7); }},
        {"plain text", [](const fs::path&) { return std::string("coins=40\nname=Mia\n"); }},
        {"store cut in half",
         [](const fs::path& scratch) {
             const std::string whole = RealStoreBytes(scratch);
             // The first half keeps a valid SQLite header, so looking at the start of the file is
             // not enough to notice that pages are missing.
             return whole.substr(0, whole.size() / 2);
         }},
        {"store header only",
         [](const fs::path& scratch) { return RealStoreBytes(scratch).substr(0, 100); }},
        {"database of another layout", ForeignLayoutBytes},
        {"database of another program, with only its own table",
         [](const fs::path& scratch) {
             // A sound SQLite file with no prefs table: nothing in it is damaged, yet it must be
             // moved aside rather than have our table added to it.
             return ForeignProgramBytes(scratch,
                                        "CREATE TABLE scores (player TEXT, points INTEGER);"
                                        " INSERT INTO scores VALUES ('Ava', 10)");
         }},
        {"database with another program's application id, even with our table",
         [](const fs::path& scratch) {
             // The columns match the store's own, so the application id is what marks this file as
             // belonging to someone else.
             return ForeignProgramBytes(
                 scratch,
                 "PRAGMA application_id = 1234; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
                 " type TEXT NOT NULL, value) WITHOUT ROWID");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir dir;
        // The store gets its own "data" directory, which keeps the scratch database and any
        // companions of it away from the file under test.
        const fs::path file = dir / "data" / "prefs.db";
        const std::string original = c.bytes(dir / "scratch.db");
        ASSERT_FALSE(original.empty());
        fs::create_directories(file.parent_path());
        WriteBytes(file, original);

        LogCapture log;
        auto store = SqliteStore::Open(file, kNow);
        ASSERT_NE(store, nullptr);
        // For this clock the name is prefs.db.corrupt-20261223T171500.
        const fs::path moved = Suffixed(file, std::string(".corrupt-") + kStamp);
        EXPECT_TRUE(SameBytes(moved, original));
        EXPECT_TRUE(store->Entries().empty());
        // Moving a file aside is a warning, because a usable store still comes back. An error is
        // logged where Open returns null, as OpenFailsClearlyWhereNoStoreCanLive checks.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(log.Contains(moved.string()));

        // The replacement has to be a working store at the old path, so a value is written,
        // flushed and read back through a second Open.
        store->SetInt("coins", 5);
        EXPECT_TRUE(store->Flush());
        store.reset();
        auto reopened = SqliteStore::Open(file, kNow);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt("coins"), 5);
        // One moved store (an opened WAL-mode file may bring a -wal and -shm along).
        for (const std::string& name : MovedAsideIn(file.parent_path())) {
            // The names are matched exactly. The reopening uses the same clock, so a second move
            // would have to take a suffixed name such as prefs.db.corrupt-20261223T171500-1, and
            // that would fail here.
            EXPECT_TRUE(name == moved.filename().string() ||
                        name == moved.filename().string() + "-wal" ||
                        name == moved.filename().string() + "-shm")
                << name;
        }
    }
}

// Profiles written before files carried an application id have our table
// and no id: they are ours, kept as they are, and stamped.
TEST(SqliteStoreTest, AProfileWithoutTheApplicationIdIsKeptAndStamped) {
    ScopedTempDir dir;
    const fs::path file = dir / "prefs.db";
    {
        RawSqlite raw(file);
        // No application_id is set, so the file carries SQLite's default of 0, unlike the foreign
        // file with 1234, which is moved aside.
        ASSERT_EQ(raw.Exec("PRAGMA journal_mode = WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY "
                           "NOT NULL, type TEXT NOT NULL CHECK (type = 'int' OR type = 'float' OR "
                           "type = 'string'), value) WITHOUT ROWID;"
                           " INSERT INTO prefs VALUES ('keyCoin', 'int', 250)"),
                  SQLITE_OK);
    }
    LogCapture log;
    auto store = SqliteStore::Open(file, kNow);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("keyCoin"), 250);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_TRUE(MovedAsideIn(dir.path()).empty());
    // Read while the store is still open, which shows that Open itself writes the id and does not
    // leave it to closing.
    RawSqlite raw(file);
    EXPECT_EQ(raw.Text("PRAGMA application_id"), std::to_string(SqliteStore::kApplicationId));
}

// The companions move with the file under the same new name, and a name that
// is taken (by the file or by a companion) is skipped, never replaced.
TEST(SqliteStoreTest, MovedFilesKeepTheirCompanionsAndReplaceNothing) {
    ScopedTempDir dir;
    const fs::path file = dir / "prefs.db";
    // Different seeds and sizes for the two files, so that swapping them or moving one twice
    // cannot pass the comparisons.
    const std::string main = RandomBytes(4096, 1), wal = RandomBytes(2000, 2);
    WriteBytes(file, main);
    WriteBytes(Suffixed(file, "-wal"), wal);
    WriteBytes(Suffixed(file, "-shm"), RandomBytes(32768, 3));
    const std::string base =
        file.native() + ".corrupt-20260105T030409";  // zero padding in every field
    // The plain name is taken by a main file and "-1" just by a -wal, so the search has to pass
    // over both and settle on "-2".
    WriteBytes(base, "earlier main");
    WriteBytes(base + "-1-wal", "earlier wal");

    LogCapture log;
    // 1767582249 is 2026-01-05T03:04:09 UTC, the stamp in base. Month, day, hour, minute and
    // second are all below ten, so a missing zero in any of them changes the name.
    auto store = SqliteStore::Open(file, 1767582249);
    ASSERT_NE(store, nullptr);
    const std::string moved = base + "-2";
    EXPECT_TRUE(SameBytes(moved, main));
    EXPECT_TRUE(SameBytes(moved + "-wal", wal));
    // SQLite rebuilds the -shm index whenever it opens a file in WAL mode, so
    // only its move is checked; the data lives in the file and its -wal.
    EXPECT_TRUE(fs::exists(moved + "-shm"));
    EXPECT_EQ(ReadBytes(base), "earlier main");
    EXPECT_EQ(ReadBytes(base + "-1-wal"), "earlier wal");
    // Had the file been moved to "-1", SQLite would later pair it with the unrelated "-1-wal" that
    // was already there.
    EXPECT_FALSE(fs::exists(base + "-1"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(moved));
    EXPECT_TRUE(store->Entries().empty());
}

// Rows this store never writes are left out, and a later write of that key
// replaces them.
TEST(SqliteStoreTest, RowsWithImpossibleValuesAreIgnored) {
    ScopedTempDir dir;
    const fs::path file = dir / "prefs.db";
    {
        // The store creates the file, so the rows added below go into its real table and pass
        // whatever constraints that has.
        auto store = SqliteStore::Open(file, kNow);
        ASSERT_NE(store, nullptr);
        store->SetInt("good", 1);
    }
    {
        RawSqlite raw(file);
        // Each row is wrong in its own way: text under an int, 10000000000 above the 32-bit limit
        // of 2147483647, 1e300 above the float limit of about 3.4e38, and a blob where text
        // belongs. SQLite accepts them because the value column has no fixed type.
        ASSERT_EQ(raw.Exec("INSERT INTO prefs (key, type, value) VALUES"
                           " ('text-as-int', 'int', 'abc'), ('too-big', 'int', 10000000000),"
                           " ('beyond-float', 'float', 1e300), ('blob-text', 'string', x'0102')"),
                  SQLITE_OK);
    }
    LogCapture log;
    auto store = SqliteStore::Open(file, kNow);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("good"), 1);
    EXPECT_FALSE(store->HasKey("too-big"));
    // Four bad rows give one warning between them, and the file is not treated as corrupt: it
    // stays in place with its good row.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(MovedAsideIn(dir.path()).empty());

    // The store does not report this key, yet a row for it was put in the file. The flush has to
    // succeed in spite of that, and the reopened store must read 5.
    store->SetInt("too-big", 5);
    ASSERT_TRUE(store->Flush());
    store.reset();
    auto reopened = SqliteStore::Open(file, kNow);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("too-big"), 5);
}

// In each place Open must return null with a single error. A warning or a moved name would mean
// that the obstacle was mistaken for a damaged store.
TEST(SqliteStoreTest, OpenFailsClearlyWhereNoStoreCanLive) {
    struct Case {
        const char* name;
        // Prepares the obstacle inside dir and returns the path to open.
        std::function<fs::path(const fs::path& dir)> place;
    };
    // In the last case, dir / "" yields a path that ends in a separator and has an empty file
    // name.
    const Case cases[] = {
        {"data directory path is a file",
         [](const fs::path& dir) {
             // A regular file stands where a parent directory is needed, so "sub" cannot be
             // created below it.
             WriteBytes(dir / "blocker", "x");
             return dir / "blocker" / "sub" / "prefs.db";
         }},
        {"store path is a directory",
         [](const fs::path& dir) {
             // The directory exists under the store's name, and it must be left there rather than
             // renamed like an unreadable file.
             fs::create_directory(dir / "prefs.db");
             return dir / "prefs.db";
         }},
        {"no file name", [](const fs::path& dir) { return dir / ""; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir dir;
        const fs::path file = c.place(dir.path());
        LogCapture log;
        EXPECT_EQ(SqliteStore::Open(file, kNow), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_TRUE(MovedAsideIn(dir.path()).empty());
    }
}

}  // namespace
