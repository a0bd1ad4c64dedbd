// CommandLine: the options of the dollstudio binary, parsed from argv.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct CommandLine {
    bool headless = false;
    std::string script;  // "" none, "-" standard input, else a file
    std::string dataDir;
    std::string contentDir;
    std::optional<std::uint32_t> seed;
    std::string clock;         // local ISO-8601 time to start at
    std::string adsSandbox;    // "" the authored sandbox ad settings
    std::string remoteConfig;  // a file or http://HOST:PORT/PATH; "" the authored values
    int windowWidth = 540;
    int windowHeight = 960;
    bool checkContent = false;
    std::string screenshotDolls;  // "" none, else the folder for the doll pictures
    std::string contactSheets;    // "" none, else the folder for the contact sheets
    bool help = false;
    bool version = false;

    // Fills `out`, or returns an error message naming the bad option.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out);
    static std::string Usage();
    // "540x960" and the like; none for anything else (spaces, signs, out of range).
    static std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);
    // The folders and files named must be there: an error naming the option, or none.
    static std::optional<std::string> CheckPaths(const CommandLine& options);
    // --data-dir, else $XDG_DATA_HOME/dollstudio, else ~/.local/share/dollstudio.
    static std::string DefaultDataDir();
};
