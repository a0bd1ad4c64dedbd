// The store's write-ahead log found damaged at open: kept aside byte for
// byte, said once, and whatever SQLite can still replay from it kept.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "ScopedTempDir.h"
#include "log/Debug.h"
#include "storage/SqliteStore.h"
#include "storage/WalValidator.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteStore;

constexpr std::int64_t kNow = 1798046100;  // 2026-12-23T17:15:00 UTC
constexpr const char* kStamp = "20261223T171500";
constexpr int kCommits = 12;

fs::path Suffixed(const fs::path& file, const std::string& suffix) {
    return fs::path(file.native() + suffix);
}

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The store's files as a kill would leave them after `kCommits` flushes of
// one key each: copied while it is still open, so the log has not been folded
// in. Returns the copied main file.
fs::path KilledStore(const ScopedTempDir& dir) {
    const fs::path live = dir / "live" / "prefs.db";
    auto store = SqliteStore::Open(live, kNow);
    EXPECT_NE(store, nullptr);
    if (!store) return {};
    for (int i = 0; i < kCommits; ++i) {
        store->SetInt("k" + std::to_string(i), i);
        EXPECT_TRUE(store->Flush());
    }
    const fs::path copy = dir / "copy" / "prefs.db";
    fs::create_directories(copy.parent_path());
    fs::copy_file(live, copy);
    fs::copy_file(Suffixed(live, "-wal"), Suffixed(copy, "-wal"));
    return copy;
}

// How many of k0, k1, ... the store holds, checking none is missing in between.
int LeadingKeys(const SqliteStore& store) {
    int count = 0;
    while (count < kCommits && store.GetInt("k" + std::to_string(count), -1) == count) ++count;
    for (int i = count; i < kCommits; ++i) EXPECT_FALSE(store.HasKey("k" + std::to_string(i))) << i;
    return count;
}

TEST(SqliteStoreLogTest, ALogDamagedInTheMiddleIsKeptAsideAndTheRestReplayed) {
    ScopedTempDir dir;
    const fs::path file = KilledStore(dir);
    ASSERT_FALSE(file.empty());
    const fs::path wal = Suffixed(file, "-wal");
    std::string log = ReadBytes(wal);
    ASSERT_GE(log.size(), 32u);
    const std::size_t frameSize = 24 + BigEndian32(log, 8);
    const std::size_t frames = (log.size() - 32) / frameSize;
    ASSERT_GE(frames, static_cast<std::size_t>(kCommits));
    // One byte of a page in the middle: every commit after it is dropped by replay.
    const std::size_t damagedFrame = frames / 2;
    log[32 + damagedFrame * frameSize + 24 + 200] ^= 0x5a;
    WriteBytes(wal, log);

    LogCapture capture;
    auto store = SqliteStore::Open(file, kNow);
    ASSERT_NE(store, nullptr);
    const fs::path kept = Suffixed(file, std::string("-wal.corrupt-") + kStamp);
    EXPECT_EQ(ReadBytes(kept), log) << "the damaged log is kept as found";
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(capture.Contains(kept.string()));
    EXPECT_TRUE(capture.Contains("damaged"));
    const int replayed = LeadingKeys(*store);
    EXPECT_GT(replayed, 0);
    EXPECT_LT(replayed, kCommits);

    // The store goes on normally, and the log it leaves is sound.
    store->SetString("after", "yes");
    ASSERT_TRUE(store->Flush());
    std::string error;
    EXPECT_FALSE(engine::WalValidator::Validate(wal, error).damaged);
    store.reset();
    capture.Clear();
    auto reopened = SqliteStore::Open(file, kNow);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    EXPECT_EQ(LeadingKeys(*reopened), replayed);
    EXPECT_EQ(reopened->GetString("after"), "yes");
}

TEST(SqliteStoreLogTest, ALogThatIsNotOneIsKeptAsideAndTheFileKept) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& realLog)> bytes;
    };
    const Case cases[] = {
        {"random bytes",
         [](const std::string&) {
             std::mt19937 generator(11);
             std::string bytes(5000, '\0');
             for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
             return bytes;
         }},
        {"a real log with a damaged header checksum",
         [](const std::string& real) {
             std::string bytes = real;
             bytes[25] ^= 0x01;
             return bytes;
         }},
        {"a log cut inside its header", [](const std::string& real) { return real.substr(0, 20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir dir;
        const fs::path file = KilledStore(dir);
        ASSERT_FALSE(file.empty());
        const fs::path wal = Suffixed(file, "-wal");
        const std::string garbage = c.bytes(ReadBytes(wal));
        WriteBytes(wal, garbage);

        LogCapture capture;
        auto store = SqliteStore::Open(file, kNow);
        ASSERT_NE(store, nullptr);
        const fs::path kept = Suffixed(file, std::string("-wal.corrupt-") + kStamp);
        EXPECT_EQ(ReadBytes(kept), garbage);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(capture.Contains(kept.string()));
        EXPECT_FALSE(fs::exists(Suffixed(file, ".corrupt-") += kStamp)) << "the main file stays";
        store->SetInt("after", 1);
        ASSERT_TRUE(store->Flush());
        store.reset();
        capture.Clear();
        auto reopened = SqliteStore::Open(file, kNow);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
        EXPECT_EQ(reopened->GetInt("after"), 1);
    }
}

}  // namespace
