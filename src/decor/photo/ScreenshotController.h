// ScreenshotController: the Download and Share buttons of a picture screen
// (the model screen). Download asks once for the pictures folder, then
// saves the screen without its buttons as "decore_yyyyMMddHHmmss.png";
// Share writes it as "sharedimg.png" and hands it to the desktop. The
// buttons, the success popup and the banner's background are hidden for the
// capture and come back after it, whatever its outcome.
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class ScreenshotController : public engine::Component {
public:
    static constexpr const char* NAME = "ScreenshotController";
    static constexpr const char* BOTTOM_BUTTONS = "goBottomButtons";

    // Shown over the screen when present; hidden during a capture.
    engine::Ref<engine::GameObject> popupCacheSuccess;
    engine::Ref<engine::GameObject> goBottomButtons;
    // The screen's own controls, hidden with the bottom buttons.
    std::vector<engine::Ref<engine::GameObject>> interfaceParts;
    engine::Ref<engine::GameObject> notice;
    engine::Ref<engine::Text> noticeText;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Camera> m_camera;

    // The controller on `screen` with its Download / Share row `bottomY`
    // above the bottom edge, `spread` either side of the centre.
    static ScreenshotController* Add(engine::RectTransform* screen, float bottomY, float spread);

    void Start() override;

    void OnDownloadTapped();
    void OnShareTapped();
    // True while a capture is scheduled or a share waits for the frame end.
    bool IsCapturePending() const { return pending_; }
    // The last capture's written file, or "" (driver answers, tests).
    std::string lastFile;
    std::string lastError;

private:
    void StartScreenshot();
    std::vector<engine::GameObject*> HiddenParts() const;
    void SetCameraMode(bool camera);
    void ShowNotice(const std::string& text, bool ok);

    int ticket_ = 0;
    bool pending_ = false;
};
