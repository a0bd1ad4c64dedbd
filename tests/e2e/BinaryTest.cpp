// Runs the dollstudio binary as a player's machine would: a real data
// directory, a script on standard input, and a second launch that must see
// what the first one saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Each test owns one data directory, kept for the whole test and removed at its end. Several calls
// to Run therefore act as successive launches by the same player, with only the files on disk
// carried over.
class BinaryTest : public ::testing::Test {
protected:
    BinaryTest() {
        // The process id and the test name keep tests that run at the same time apart. A folder
        // left by an earlier process with the same id is removed, so each test starts with no
        // profile.
        dataDir = fs::temp_directory_path() /
                  ("ds-e2e-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
    }
    ~BinaryTest() override { fs::remove_all(dataDir); }

    // Runs the game headless with `script` on standard input; returns its
    // standard output. No shell: the script goes through a file.
    std::string Run(const std::string& script, int* exitCode = nullptr,
                    const std::string& extra = "") {
        fs::create_directories(dataDir);
        fs::path in = dataDir / "script.jsonl";
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before the game starts. A later launch overwrites it.
        std::ofstream(in) << script;
        // The extra options come last, so they can repeat one given before, as "--seed banana"
        // does after "--seed 7". Standard error is dropped, which leaves only the answers in the
        // output.
        std::string cmd = std::string(DOLLSTUDIO_BINARY) + " --headless --seed 7 --data-dir " +
                          dataDir.string() + " --script " + in.string() + " " + extra +
                          " 2>/dev/null";
        std::string out;
        FILE* p = ::popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
        // pclose waits for the game to end and returns a wait status, from which WEXITSTATUS takes
        // the exit code.
        int status = ::pclose(p);
        if (exitCode) *exitCode = WEXITSTATUS(status);
        return out;
    }

    fs::path dataDir;
};

// Every line must be valid JSON, since parse throws otherwise; a stray log line or a blank line
// fails the test. For "{}\n[]" the first line is 0 to 2 and the next starts at 3. No newline
// follows it, so substr stops at the end of the text and start becomes 5, which ends the loop.
std::vector<nlohmann::json> Lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        lines.push_back(nlohmann::json::parse(out.substr(start, end - start)));
        start = end == std::string::npos ? out.size() : end + 1;
    }
    return lines;
}

}  // namespace

TEST_F(BinaryTest, ProfileWrittenInOneLaunchIsThereInTheNext) {
    int code = -1;
    auto first = Lines(Run(
        "{\"cmd\":\"scene\"}\n{\"cmd\":\"setpref\",\"key\":\"keyCoin\",\"int\":1200}\n", &code));
    ASSERT_EQ(code, 0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]["index"], 0);
    // This is a new process, so the value can only come from what the first launch wrote to the
    // data directory.
    auto second = Lines(Run("{\"cmd\":\"pref\",\"key\":\"keyCoin\"}\n"));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["value"], 1200);
}

TEST_F(BinaryTest, UnreadableStoreFileIsMovedAsideAndTheGameStarts) {
    fs::create_directories(dataDir);
    // A fixed seed gives the same junk bytes on every run, so a failure can be repeated.
    std::mt19937 gen(99);
    {
        // The inner block closes the stream before the launch, so the game finds all 8192 bytes in
        // the file.
        std::ofstream junk(dataDir / "profile.sqlite", std::ios::binary);
        for (int i = 0; i < 8192; ++i) junk.put(static_cast<char>(gen()));
    }
    int code = -1;
    auto lines =
        Lines(Run("{\"cmd\":\"setpref\",\"key\":\"keyCoin\",\"int\":3}\n{\"cmd\":\"pref\",\"key\":"
                  "\"keyCoin\"}\n",
                  &code));
    ASSERT_EQ(code, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["value"], 3);
    int moved = 0;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        if (entry.path().filename().string().rfind("profile.sqlite.corrupt-", 0) == 0) {
            ++moved;
            // The size must be unchanged: the bad file is kept whole under its new name, not
            // emptied or rewritten.
            EXPECT_EQ(fs::file_size(entry.path()), 8192u);
        }
    }
    EXPECT_EQ(moved, 1);
}

TEST_F(BinaryTest, BadCommandLineIsRefusedWithAMessage) {
    int code = -1;
    Run("", &code, "--seed banana");
    EXPECT_EQ(code, 2);
    Run("", &code, "--clock yesterday");
    EXPECT_EQ(code, 2);
}

TEST_F(BinaryTest, EachBadOptionIsRefusedWithOneClearLineAndStatusTwo) {
    fs::create_directories(dataDir);
    struct Case {
        std::string options;
        const char* says;
    };
    // The options go through the shell, so the quotes deliver an empty value or one with a space
    // at either end as a single argument. The folder case needs dataDir to exist, hence its
    // creation above. /dev/zero never ends, so that case finishes only if reading stops at the
    // size limit.
    const Case cases[] = {
        {"--content-dir /nonexistent/content", "--content-dir"},
        {"--script " + dataDir.string(), "is a folder"},
        {"--script /nonexistent/script.jsonl", "does not exist"},
        {"--clock ''", "--clock needs a value"},
        {"--window ' 540x960'", "--window"},
        {"--window '540x960 '", "--window"},
        {"--window 540x+960", "--window"},
        {"--ads-sandbox /dev/zero", "larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // The order of the redirections matters: standard error is sent to the pipe first, then
        // standard output is thrown away. The other way round both would be lost and err would be
        // empty.
        std::string cmd = std::string(DOLLSTUDIO_BINARY) + " --headless --data-dir " +
                          dataDir.string() + " " + c.options + " </dev/null 2>&1 >/dev/null";
        FILE* p = ::popen(cmd.c_str(), "r");
        std::string err;
        std::array<char, 4096> buf{};
        while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) err.append(buf.data(), n);
        int status = ::pclose(p);
        EXPECT_EQ(WEXITSTATUS(status), 2) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 2) << err;
    }
}

TEST_F(BinaryTest, ShippedContentPassesTheContentCheck) {
    // Both streams are joined, so a failing check prints its complaints in the test's message.
    std::string cmd = std::string(DOLLSTUDIO_BINARY) + " --check-content 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    int status = ::pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_NE(out.find("content ok"), std::string::npos) << out;
}
