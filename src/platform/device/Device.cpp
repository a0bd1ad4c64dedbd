/*
 * Finds and creates the game's folders and passes links and files to the desktop. The settings sit
 * in one shared DeviceState, which callers change through State(); its openUrl and openFile
 * replace the desktop opener when set. Links and files are checked before either route is taken,
 * so a replacement sees the same filtered input as xdg-open would.
 */
#include "device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "log/Debug.h"

extern char** environ;

namespace engine {

DeviceState& Device::State() {
    static DeviceState state;
    return state;
}

namespace {

std::string EnsureDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is only logged and the path is returned all the same, so a caller learns of it
    // when it uses the folder.
    if (ec) Debug::LogWarning("Device: cannot create " + dir.string() + ": " + ec.message());
    return dir.string();
}

bool HasAllowedScheme(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (url.substr(0, scheme.size()) == scheme) return true;
    }
    return false;
}

}  // namespace

std::string Device::TemporaryCachePath() {
    return EnsureDir(std::filesystem::path(State().dataDirectory) / "cache");
}

std::string Device::GalleryAlbumPath(std::string_view album) {
    std::string safe;
    // Without separators the name stays a single folder: "a/b" becomes "a_b".
    for (char c : album) safe += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
    // "." would mean the gallery folder itself and ".." its parent.
    if (safe.empty() || safe == "." || safe == "..") safe = "Album";
    return EnsureDir(std::filesystem::path(State().dataDirectory) / "gallery" / safe);
}

std::string Device::PicturesDirectory() {
    const char* xdg = std::getenv("XDG_PICTURES_DIR");
    if (xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return (std::filesystem::path(home) / "Pictures").string();
    return (std::filesystem::path(State().dataDirectory) / "gallery").string();
}

std::string Device::PicturesAlbumPath(std::string_view album, std::string* error) {
    std::string safe;
    for (char c : album) safe += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
    if (safe.empty() || safe == "." || safe == "..") safe = "Album";
    std::filesystem::path dir = std::filesystem::path(PicturesDirectory()) / safe;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // When creation succeeded, is_directory sets ec anew, so the message below gets a reason only
    // if one of the two calls reported an error.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        if (error)
            *error = "cannot make the folder " + dir.string() + (ec ? ": " + ec.message() : "");
        return {};
    }
    return dir.string();
}

bool Device::OpenFile(const std::string& file) {
    std::error_code ec;
    // Absolute, so the opener can never read it as one of its options.
    if (file.empty() || file[0] != '/' || file.find('\0') != std::string::npos ||
        !std::filesystem::is_regular_file(file, ec)) {
        Debug::LogWarning("Device: no such file to open: " + file);
        return false;
    }
    if (State().openFile) return State().openFile(file);
    return OpenWithDesktop(file);
}

bool Device::OpenURL(std::string_view url) {
    // A NUL would end the C string early, and the link opened would be shorter than the one
    // checked.
    if (!HasAllowedScheme(url) || url.find('\0') != std::string_view::npos) {
        Debug::LogWarning("Device: refused to open a link that is not http, https or mailto");
        return false;
    }
    std::string link(url);
    if (State().openUrl) return State().openUrl(link);
    return OpenWithDesktop(link);
}

bool Device::OpenWithDesktop(const std::string& url) {
    // The link is one argument of xdg-open: no shell ever parses it.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("Device: xdg-open is not available to open the link");
        return false;
    }
    int status = 0;
    // Blocks the caller until xdg-open exits, and collects the child so that it does not stay
    // behind as a zombie.
    waitpid(pid, &status, 0);
    // An opener killed by a signal counts as a failure, like a non-zero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
