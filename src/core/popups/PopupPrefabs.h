// PopupPrefabs: registers the popups of the framework under "Popups/<name>".
// Every popup MainPopupBridge opens gets a placeholder until its real screen
// registers itself (a later registration replaces it), each tablet name
// falls back to the phone layout unless a tablet layout exists, and the
// save-photo confirmation and the screenshot notice are built here.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class PopupPrefabs {
public:
    static constexpr const char* SAVE_PHOTO_POPUP = "PopupSavePhoto";
    static constexpr const char* SCREENSHOT_NOTI = "ScreenshotNoti";
    static constexpr const char* SAVE_PHOTO_QUESTION = "Save this photo to your gallery?";
    static constexpr const char* SCREENSHOT_SAVED = "Photo saved to your gallery";

    struct Placeholder {
        std::string fileName;  // under "Popups/", and the popup's object name
        std::string title;     // what the screen will be
    };
    // The popups of MainPopupBridge's holders, in the holders' order.
    static const std::vector<Placeholder>& Placeholders();

    // Registers whatever of the above is not registered yet; safe to repeat.
    static void RegisterAll();

    static engine::GameObject* BuildSavePhotoPopup(engine::GameObject* parent);
    static engine::GameObject* BuildScreenshotNoti(engine::GameObject* parent);

private:
    static void RegisterIfMissing(const std::string& fileName, bool withTablet,
                                  std::function<engine::GameObject*(engine::GameObject*)> builder);
};
