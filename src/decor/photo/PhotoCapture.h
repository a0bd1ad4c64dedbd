// PhotoCapture: how a composed picture leaves the game. A capture draws
// the current screen off-screen at the screen's size (the caller hides the
// interface first); a gallery save writes it as "decore_yyyyMMddHHmmss.png"
// into an album named after the product in the user's pictures folder,
// after the player allowed it once; a share writes "sharedimg.png" into the
// cache folder and hands it to the desktop.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/PixelImage.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
}

class PhotoCapture {
public:
    static constexpr float FIRST_CAPTURE_DELAY = 1.0f;  // the permission answer settles first
    static constexpr float NEXT_CAPTURE_DELAY = 0.05f;
    static constexpr const char* SHARED_FILE = "sharedimg.png";
    static constexpr const char* ACCESS_POPUP = "PopupPhotoAccess";

    struct Result {
        bool ok = false;
        std::string file;   // written, when ok
        std::string error;  // why not, otherwise
        std::shared_ptr<engine::PixelImage> picture;
    };

    // Hides objects (and the banner background and the tap effect) while it
    // lives, and shows again exactly those it hid.
    class HiddenForCapture {
    public:
        explicit HiddenForCapture(std::vector<engine::GameObject*> objects);
        ~HiddenForCapture();
        HiddenForCapture(const HiddenForCapture&) = delete;
        HiddenForCapture& operator=(const HiddenForCapture&) = delete;

    private:
        std::vector<engine::Ref<engine::GameObject>> hidden_;
    };

    // The screen as it is drawn now; null when nothing can draw it.
    static std::shared_ptr<engine::PixelImage> CameraCapture();
    // Capture, then write it into the gallery album. The result says
    // whether the file was written.
    static Result SaveScreenshot();
    // Capture, then write the shared file and hand it to the desktop.
    static Result ShareScreenshot();
    // Asks once whether the game may save into the pictures folder (a
    // prompt stands in for the phone's permission request); the answer is
    // kept in "keyPhotoAccepted", stored after onCompleted runs.
    static void RequestAccess(std::function<void(bool granted)> onCompleted);
    static float CaptureDelay(bool wasAccepted) {
        return wasAccepted ? NEXT_CAPTURE_DELAY : FIRST_CAPTURE_DELAY;
    }
    // A PNG file through the installed capture's writer.
    static bool WritePng(const engine::PixelImage& image, const std::filesystem::path& file,
                         std::string* error);
    // "decore_" + local now as yyyyMMddHHmmss.
    static std::string GetFileName();
    // The album folder; "" (and the reason) when it cannot be made.
    static std::string AlbumPath(std::string* error);
};
