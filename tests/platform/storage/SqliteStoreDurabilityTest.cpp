// Kills a process that is writing to a SqliteStore at random moments and
// checks, after each kill, that every flush it reported is in the file, that
// each flush landed whole, and that the file never needs to be moved aside.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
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

// Starts the writer on `file`, lets it run for `runFor`, kills it with SIGKILL
// and returns everything it printed.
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
    const auto deadline = std::chrono::steady_clock::now() + runFor;
    for (;;) {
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

// Every complete line as a number; a line cut off by the kill is left out.
std::vector<int> ReportedValues(const std::string& output) {
    std::vector<int> values;
    std::size_t start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        int value = 0;
        const auto [ptr, ec] = std::from_chars(output.data() + start, output.data() + end, value);
        if (ec != std::errc() || ptr != output.data() + end) {
            ADD_FAILURE() << "unexpected line: " << output.substr(start, end - start);
            continue;
        }
        values.push_back(value);
    }
    return values;
}

TEST(SqliteStoreDurabilityTest, KilledWriterNeverLosesAReportedFlush) {
    constexpr int kRounds = 30;
    ScopedTempDir dir;
    const fs::path file = dir / "prefs.db";
    std::mt19937 generator(20261223);
    std::uniform_int_distribution<int> runMs(5, 60);

    int stored = 0;  // the counter found in the file after the last kill
    int roundsThatFlushed = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const ChildRun run = RunAndKill(file, std::chrono::milliseconds(runMs(generator)));
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
            << "the writer stopped by itself, status " << run.status;
        const std::vector<int> reported = ReportedValues(run.output);
        // It went on from the stored counter, one flush per value.
        for (std::size_t i = 0; i < reported.size(); ++i) {
            ASSERT_EQ(reported[i], stored + 1 + static_cast<int>(i));
        }
        const int lastReported = reported.empty() ? stored : reported.back();
        roundsThatFlushed += reported.empty() ? 0 : 1;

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
        // A kill between commit and print leaves one value unreported.
        ASSERT_GE(counter, lastReported);
        ASSERT_LE(counter, lastReported + 1);
        // Everything written in the same frame committed together.
        if (counter > 0) {
            EXPECT_EQ(store->GetFloat("half"), static_cast<float>(counter) / 2.0f);
            const std::string note = store->GetString("note");
            EXPECT_TRUE(note.ends_with(std::to_string(counter))) << note.size();
            for (int slot = 0; slot < 16; ++slot)
                EXPECT_EQ(store->GetInt("slot" + std::to_string(slot)), counter + slot);
        }
        stored = counter;
    }
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(dir.path(), ec)) {
        EXPECT_EQ(item.path().filename().string().find(".corrupt-"), std::string::npos)
            << item.path();
    }
    // The kills must have hit a writer that was busy writing, not one starting up.
    EXPECT_GE(roundsThatFlushed, kRounds / 2);
    EXPECT_GT(stored, 100);
}

}  // namespace
