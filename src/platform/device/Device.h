// Device: facts about the machine the game runs on and the few things it
// asks of it — screen size and DPI, the safe area, network reachability
// (switchable, for tests and the driver), the temporary cache directory and
// the gallery album (both under the data directory on desktop), and opening
// a URL or a mail link.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct ScreenSafeArea {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct DeviceState {
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 403.0f;  // a common phone density; desktop windows set their own
    ScreenSafeArea safeArea{0, 0, 1080, 1920};
    bool internetReachable = true;
    std::string dataDirectory = ".";
    std::string productName = "Doll Studio";
    std::string version = "0.1.0";
    // Where links go. The default hands them to the desktop's opener
    // (xdg-open, started directly, never through a shell); tests and headless
    // runs replace it to record links instead.
    std::function<bool(const std::string& url)> openUrl;
    // Where shared files go (the desktop's share step): the default opens
    // the file with the desktop's opener; headless runs and tests record it.
    std::function<bool(const std::string& file)> openFile;
};

class Device {
public:
    static DeviceState& State();

    static int screenWidth() { return State().screenWidth; }
    static int screenHeight() { return State().screenHeight; }
    static float dpi() { return State().dpi; }
    // The screen's width in density-independent points (160 an inch), as ad
    // sizes are given; 360 when the density is unknown.
    static float screenWidthPoints() {
        const float d = dpi();
        return d > 0.0f && screenWidth() > 0 ? static_cast<float>(screenWidth()) * 160.0f / d
                                             : 360.0f;
    }
    static const ScreenSafeArea& safeArea() { return State().safeArea; }
    static bool IsInternetReachable() { return State().internetReachable; }
    static void SetInternetReachable(bool reachable) { State().internetReachable = reachable; }

    // <data>/cache and <data>/gallery/<album>; created on demand.
    static std::string TemporaryCachePath();
    static std::string GalleryAlbumPath(std::string_view album);

    // The user's pictures folder: $XDG_PICTURES_DIR, else ~/Pictures, else
    // the data directory's gallery/; and an album folder inside it, made on
    // demand. Empty when the album cannot be made.
    static std::string PicturesDirectory();
    static std::string PicturesAlbumPath(std::string_view album, std::string* error = nullptr);
    // Hands an existing file (an absolute path) to the desktop, as a phone
    // hands it to its share sheet. False when there is no such file.
    static bool OpenFile(const std::string& file);

    // Opens a web or mailto link. Only http, https and mailto links are
    // passed on; anything else is refused with a warning.
    static bool OpenURL(std::string_view url);
    // The default opener: runs `xdg-open url` with no shell.
    static bool OpenWithDesktop(const std::string& url);
};

}  // namespace engine
