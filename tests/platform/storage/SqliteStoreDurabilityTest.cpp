// Kills a process that is writing to a SqliteStore at random moments (while
// frames commit, while paused writes commit one by one, while a checkpoint
// runs) and checks, after each kill, that every value it reported committed
// is in the file, that each frame's writes landed whole, and that neither the
// file nor its log ever needs to be set aside.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "RawSqlite.h"
#include "ScopedTempDir.h"
#include "log/Debug.h"
#include "storage/SqliteStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteStore;

struct ChildRun {
    std::string output;
    int status = 0;
};

// Starts the writer on `file`, lets it run for `runFor` after its first
// report (so a slow start on a busy machine does not use up the run), kills
// it with SIGKILL and returns everything it printed.
ChildRun RunAndKill(const fs::path& file, std::chrono::milliseconds runFor) {
    ChildRun run;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::string program = DS_STORE_CHILD;
    std::string path = file.string();
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }

    // Drain the pipe while the child runs, so it never blocks on a full pipe.
    char buffer[4096];
    constexpr auto kStartTimeout = std::chrono::seconds(20);
    auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    bool started = false;
    for (;;) {
        if (!started && run.output.find('\n') != std::string::npos) {
            started = true;
            deadline = std::chrono::steady_clock::now() + runFor;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd ready{pipeFds[0], POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the child is gone early; the status says why
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &run.status, 0);
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    return run;
}

// What the writer reported before the kill: "f <counter> <checkpoints>" after
// each committed frame, "p <counter>" after each committed paused write. A
// line cut off by the kill is left out.
struct Reports {
    std::vector<int> frames;
    std::vector<int> paused;
    unsigned long long checkpoints = 0;
};

Reports ReportedValues(const std::string& output) {
    Reports reports;
    std::size_t start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = output.substr(start, end - start);
        int value = 0;
        unsigned long long checkpoints = 0;
        if (std::sscanf(line.c_str(), "f %d %llu", &value, &checkpoints) == 2) {
            reports.frames.push_back(value);
            reports.checkpoints = checkpoints;
        } else if (std::sscanf(line.c_str(), "p %d", &value) == 1) {
            reports.paused.push_back(value);
        } else {
            ADD_FAILURE() << "unexpected line: " << line;
        }
    }
    return reports;
}

// Values reported in one run go on from what the file held, one by one.
void ExpectConsecutive(const std::vector<int>& reported, int stored, const char* what) {
    for (std::size_t i = 0; i < reported.size(); ++i)
        ASSERT_EQ(reported[i], stored + 1 + static_cast<int>(i)) << what;
}

TEST(SqliteStoreDurabilityTest, KilledWriterNeverLosesAReportedCommit) {
    constexpr int kRounds = 40;
    ScopedTempDir dir;
    const fs::path file = dir / "prefs.db";
    std::mt19937 generator(20261223);
    std::uniform_int_distribution<int> runMs(0, 60);

    // The counters found in the file after the last kill.
    int stored = 0, storedPaused = 0;
    int roundsThatCommitted = 0, roundsWithCheckpoints = 0, pausedReports = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const ChildRun run = RunAndKill(file, std::chrono::milliseconds(runMs(generator)));
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
            << "the writer stopped by itself, status " << run.status;
        const Reports reports = ReportedValues(run.output);
        ExpectConsecutive(reports.frames, stored, "frames");
        ExpectConsecutive(reports.paused, storedPaused, "paused writes");
        const int lastFrame = reports.frames.empty() ? stored : reports.frames.back();
        const int lastPaused = reports.paused.empty() ? storedPaused : reports.paused.back();
        roundsThatCommitted += reports.frames.empty() ? 0 : 1;
        roundsWithCheckpoints += reports.checkpoints > 0 ? 1 : 0;
        pausedReports += static_cast<int>(reports.paused.size());

        {
            RawSqlite raw(file);
            EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
        }
        LogCapture log;
        auto store = SqliteStore::Open(file, 0);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        const int counter = store->GetInt("counter", 0);
        const int pausedCounter = store->GetInt("pausedCounter", 0);
        // A kill between commit and print leaves one value unreported.
        ASSERT_GE(counter, lastFrame);
        ASSERT_LE(counter, lastFrame + 1);
        ASSERT_GE(pausedCounter, lastPaused);
        ASSERT_LE(pausedCounter, lastPaused + 1);
        // Everything written in the same frame committed together.
        if (counter > 0) {
            EXPECT_EQ(store->GetFloat("half"), static_cast<float>(counter) / 2.0f);
            const std::string note = store->GetString("note");
            EXPECT_TRUE(note.ends_with(std::to_string(counter))) << note.size();
            for (int slot = 0; slot < 16; ++slot)
                EXPECT_EQ(store->GetInt("slot" + std::to_string(slot)), counter + slot);
        }
        stored = counter;
        storedPaused = pausedCounter;
    }
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(dir.path(), ec)) {
        EXPECT_EQ(item.path().filename().string().find(".corrupt-"), std::string::npos)
            << item.path();
    }
    // The kills must have hit a writer that was busy writing, pausing and
    // checkpointing, not one starting up.
    RecordProperty("frames_committed", stored);
    RecordProperty("paused_writes_reported", pausedReports);
    RecordProperty("rounds_with_checkpoints", roundsWithCheckpoints);
    EXPECT_EQ(roundsThatCommitted, kRounds);
    EXPECT_GT(stored, 100);
    EXPECT_GT(pausedReports, 30);
    EXPECT_GE(roundsWithCheckpoints, kRounds / 8);
}

}  // namespace
