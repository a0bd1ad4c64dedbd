// GameProcess: the real binary, headless, with the driver on a pipe (as the
// start-up runs drive it, for the scenario runs of the screens): every
// command waits for its answer, so a test can read the game between steps.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace e2e {

// The game, driven line by line: every command waits for its answer.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& extra) {
        int in[2];
        int out[2];
        EXPECT_EQ(::pipe(in), 0);
        EXPECT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        stderrFile_ = dataDir / "stderr.log";
        posix_spawn_file_actions_addopen(&actions, 2, stderrFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args{DOLLSTUDIO_BINARY, "--headless",     "--seed",   "7",
                                      "--data-dir",      dataDir.string(), "--script", "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(::posix_spawn(&pid_, DOLLSTUDIO_BINARY, &actions, nullptr, argv.data(), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        toGame_ = ::fdopen(in[1], "w");
        fromGame_ = ::fdopen(out[0], "r");
    }
    ~GameProcess() { Quit(); }

    nlohmann::json Send(const nlohmann::json& command) {
        std::string line = command.dump() + "\n";
        std::fputs(line.c_str(), toGame_);
        std::fflush(toGame_);
        std::string answer;
        int c;
        while ((c = std::fgetc(fromGame_)) != EOF && c != '\n')
            answer.push_back(static_cast<char>(c));
        return nlohmann::json::parse(answer, nullptr, false);
    }
    // Ends the input (the game quits as "quit" does) and waits for the exit.
    int Quit() {
        if (pid_ <= 0) return exitCode_;
        std::fclose(toGame_);
        std::fclose(fromGame_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exitCode_;
    }
    // Writes a line without waiting for its answer.
    void Write(const std::string& line) {
        std::fputs((line + "\n").c_str(), toGame_);
        std::fflush(toGame_);
    }
    // Sends a signal and waits up to `limit` for the exit; -1 if the game
    // was still running (it is killed then).
    int SignalAndWait(int signal, std::chrono::milliseconds limit) {
        ::kill(pid_, signal);
        const auto until = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                status = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid_ = 0;
        std::fclose(toGame_);
        std::fclose(fromGame_);
        exitCode_ = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exitCode_;
    }
    // Ends the game at once (SIGKILL), as a crash or a dead battery would.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        std::fclose(toGame_);
        std::fclose(fromGame_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
    }
    std::string Stderr() const {
        std::ifstream in(stderrFile_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    pid_t pid_ = 0;
    int exitCode_ = -1;
    FILE* toGame_ = nullptr;
    FILE* fromGame_ = nullptr;
    std::filesystem::path stderrFile_;
};

}  // namespace e2e
