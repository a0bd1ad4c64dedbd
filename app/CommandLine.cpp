/*
 * Turns the argument list into a filled options struct, or into one error text for the caller to
 * print. Parse walks the arguments from left to right and writes into the caller's struct as it
 * goes; the disk is looked at only after every argument has been accepted. For Parse and
 * CheckPaths an empty optional means success and a text means failure. ParseWindowSize is the
 * reverse: its empty optional is the failure.
 */
#include "CommandLine.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// On an error `out` keeps whatever the earlier arguments set. A repeated option overwrites its
// former value, so `--seed 1 --seed 2` leaves 2. Neither --help nor --version stops the walk: an
// unknown option after them is still an error.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args,
                                              CommandLine& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Shares `i` with the loop, so taking the value also steps over it: for `--seed 7` at
        // index 0, `i` becomes 1 here and the loop moves on to 2. `a` was bound before that step
        // and still names the option. A value may look like an option: `--script --headless` makes
        // the script `--headless`.
        auto value = [&](std::string& into) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return a + " needs a value";
            into = args[++i];
            // An empty value would quietly mean the default.
            if (into.empty()) return a + " needs a value, not an empty text";
            return std::nullopt;
        };
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--check-content") {
            out.checkContent = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--script") {
            if (auto e = value(out.script)) return e;
        } else if (a == "--data-dir") {
            if (auto e = value(out.dataDir)) return e;
        } else if (a == "--content-dir") {
            if (auto e = value(out.contentDir)) return e;
        } else if (a == "--ads-sandbox") {
            if (auto e = value(out.adsSandbox)) return e;
        } else if (a == "--remote-config") {
            if (auto e = value(out.remoteConfig)) return e;
        } else if (a == "--screenshot-dolls") {
            if (auto e = value(out.screenshotDolls)) return e;
        } else if (a == "--contact-sheets") {
            if (auto e = value(out.contactSheets)) return e;
        } else if (a == "--clock") {
            if (auto e = value(out.clock)) return e;
        } else if (a == "--window") {
            std::string text;
            if (auto e = value(text)) return e;
            auto size = ParseWindowSize(text);
            if (!size)
                return "--window needs a size such as 540x960 (100 to 8192 each), got \"" + text +
                       "\"";
            auto [w, h] = *size;
            out.windowWidth = w;
            out.windowHeight = h;
        } else if (a == "--seed") {
            std::string text;
            if (auto e = value(text)) return e;
            std::uint32_t seed = 0;
            // An unsigned target takes no sign, so `-1` fails, and 4294967296 fails as out of
            // range. Parsing `12x` succeeds but stops at the x, which the comparison with the end
            // of the text catches.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (ec != std::errc() || end != text.data() + text.size())
                return "--seed needs a whole number, got \"" + text + "\"";
            out.seed = seed;
        } else {
            return "unknown option \"" + a + "\" (see --help)";
        }
    }
    return CheckPaths(out);
}

std::optional<std::pair<int, int>> CommandLine::ParseWindowSize(std::string_view text) {
    // Digits, an x, digits: nothing else, not even spaces.
    auto number = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        // Five characters cannot overflow an int. Leading zeros count towards the limit: `00540`
        // is 540, `000540` is refused.
        if (part.empty() || part.size() > 5) return std::nullopt;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size() || part[0] == '-' ||
            part[0] == '+')
            return std::nullopt;
        if (value < 100 || value > 8192) return std::nullopt;
        return value;
    };
    // Only the first x splits. In `540x960x2` the height part is `960x2`, where the number stops
    // short and is refused; `540x` leaves an empty height, refused too.
    std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto w = number(text.substr(0, x));
    auto h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

std::optional<std::string> CommandLine::CheckPaths(const CommandLine& options) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!options.contentDir.empty() && !fs::is_directory(options.contentDir, ec)) {
        return "--content-dir needs the folder of the game content, but \"" + options.contentDir +
               (fs::exists(options.contentDir, ec) ? "\" is not a folder" : "\" does not exist");
    }
    if (!options.script.empty() && options.script != "-") {
        // Existence is tested first so that the two mistakes get their own texts. Whatever exists
        // and is not a folder passes, a named pipe included.
        if (!fs::exists(options.script, ec))
            return "--script needs a file of commands, but \"" + options.script +
                   "\" does not exist";
        if (fs::is_directory(options.script, ec)) {
            return "--script needs a file of commands, but \"" + options.script + "\" is a folder";
        }
    }
    return std::nullopt;
}

// Nothing ties this text to Parse or to the defaults in the struct; a new option or a changed
// default has to be written here too.
std::string CommandLine::Usage() {
    return "Usage: dollstudio [options]\n"
           "  --headless            run without a window (tests, automation)\n"
           "  --window WxH          the window size (default 540x960)\n"
           "  --script FILE|-       read automation commands (JSON lines) from FILE or standard "
           "input\n"
           "  --data-dir DIR        where the profile lives (default $XDG_DATA_HOME/dollstudio)\n"
           "  --content-dir DIR     where the game content is (default: share/dollstudio/content "
           "of the\n"
           "                        install prefix when installed, else the source tree's "
           "content/)\n"
           "  --remote-config FILE|URL  remote values from a JSON file or http://HOST:PORT/PATH\n"
           "  --ads-sandbox FILE    settings of the sandbox ad networks (default "
           "content/Settings/AdsSandbox.json)\n"
           "  --seed N              seed the random generator, for repeatable runs\n"
           "  --clock ISO           start the device clock at a local time, e.g. "
           "2026-03-05T09:00:00\n"
           "  --check-content       load every content file and report what is missing or "
           "malformed\n"
           "  --screenshot-dolls DIR  render every model's default look and a random look per "
           "topic to PNGs in DIR\n"
           "  --contact-sheets DIR  lay every model in every topic's looks, every item icon and "
           "every picture\n"
           "                        of the interface out on contact-sheet PNGs in DIR\n"
           "  --version             print the version\n"
           "  --help                print this help\n";
}

// An unset variable and an empty one count alike. With only HOME=/home/me set, the result is
// /home/me/.local/share/dollstudio; with neither, the folder is relative to the working directory.
std::string CommandLine::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/dollstudio";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/dollstudio";
    return "./dollstudio-data";
}
