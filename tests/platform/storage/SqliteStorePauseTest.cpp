// While the engine is paused no frame ends, so nothing would commit what the
// driver or a pause handler writes then; the store commits those at once.
#include <gtest/gtest.h>

#include "RawSqlite.h"
#include "ScopedTempDir.h"
#include "runtime/Engine.h"
#include "storage/PlayerPrefs.h"
#include "storage/SqliteStore.h"

namespace {

TEST(SqliteStorePauseTest, AWriteWhilePausedIsCommittedAtOnceAndFramesCommitTheRest) {
    ScopedTempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    engine::EngineOptions options;
    options.store = engine::SqliteStore::Open(file, 0);
    ASSERT_NE(options.store, nullptr);
    engine::Engine engine(std::move(options));
    RawSqlite other(file);

    engine.SetPaused(true);
    engine::PlayerPrefs::SetInt("keyCoin", 40);
    engine.store().SetString("keyUsername", "Ava");  // as the driver's setpref does
    EXPECT_TRUE(other.HasRow("keyCoin"));
    EXPECT_TRUE(other.HasRow("keyUsername"));
    EXPECT_FALSE(engine.store().HasPendingWrites());

    // Playing again, writes wait for the end of their frame.
    engine.SetPaused(false);
    engine::PlayerPrefs::SetInt("keyTicket", 3);
    EXPECT_FALSE(other.HasRow("keyTicket"));
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(other.HasRow("keyTicket"));
}

}  // namespace
