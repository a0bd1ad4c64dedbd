// ScreenshotFX: the flash after a capture — the picture pops up over a white
// flash and shrinks away, then the screenshot notice shows. Registered as
// "Popups/PopupScreenshotFz" for the popup bridge.
#pragma once

#include <memory>
#include <string>

#include "core/popups/IScreenshotPopup.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class ScreenshotFX : public engine::Component, public IScreenshotPopup {
public:
    static constexpr const char* NAME = "PopupScreenshotFz";
    static constexpr float SHOW_SECONDS = 0.9f;

    engine::Ref<engine::Image> targetImage;

    static engine::GameObject* Build(engine::GameObject* parent);
    // Opens the bridge's flash with the picture of a written PNG file; the
    // screenshot notice follows unless the screen shows its own (toast false).
    static void ShowFile(const std::string& file, bool toast = true);

    void OnEnable() override;
    // A picture in memory: written to the cache folder to be drawn.
    void SetPicture(std::shared_ptr<const engine::PixelImage> picture) override;
    void SetPictureFile(const std::string& file);

private:
    void Finish();

    bool toast_ = true;
};
