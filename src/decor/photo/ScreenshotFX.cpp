/*
 * Shows a captured picture over a translucent white layer for 0.9 seconds, then closes itself.
 * ShowFile opens the bridge's cached popup and hands it the PNG file; enabling the object starts
 * the timer that leads to Finish. Finish switches the popup and its holder off and, if toast_ is
 * set, flashes the bridge's screenshot notice.
 */
#include "decor/photo/ScreenshotFX.h"

#include <filesystem>

#include "core/popups/MainPopupBridge.h"
#include "decor/photo/PhotoCapture.h"
#include "decor/view/DecoreUi.h"
#include "device/Device.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

engine::GameObject* ScreenshotFX::Build(engine::GameObject* parent) {
    engine::RectTransform* root = engine::RectTransform::Create(NAME, parent);
    root->Stretch();
    auto* flash = root->gameObject()->AddComponent<engine::Image>();
    flash->color = {1.0f, 1.0f, 1.0f, 0.55f};
    flash->raycastTarget = false;
    auto* fx = root->gameObject()->AddComponent<ScreenshotFX>();
    engine::RectTransform* picture = DecoreUi::Rect(root->gameObject(), "targetImage", {0.5f, 0.5f},
                                                    {0.0f, 0.0f}, {720.0f, 1280.0f});
    auto* image = picture->gameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    fx->targetImage = engine::Ref<engine::Image>(image);
    // Left inactive, so the popup stays out of sight until it is opened; enabling it is what
    // starts the closing timer.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

void ScreenshotFX::ShowFile(const std::string& file, bool toast) {
    MainPopupBridge* bridge = MainPopupBridge::Instance();
    if (!bridge || !bridge->popupCacheScreenshotFz) return;
    // The file is captured by reference, so this callback has to run before ShowFile returns.
    MainPopupBridge::Open(bridge->popupCacheScreenshotFz.get(), [&file, toast](CachePopup& holder) {
        if (auto* fx = holder.GetOriginComponent<ScreenshotFX>()) {
            fx->toast_ = toast;
            fx->SetPictureFile(file);
        }
    });
}

void ScreenshotFX::OnEnable() {
    if (targetImage) targetImage->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Ref<ScreenshotFX> self(this);
    InvokeRealtime(
        [self] {
            if (self) self->Finish();
        },
        SHOW_SECONDS);
}

void ScreenshotFX::SetPicture(std::shared_ptr<const engine::PixelImage> picture) {
    if (!picture) return;
    // The number alternates 0, 1, 0, so at most two files are kept in the cache folder and two
    // pictures in a row get different sprite names. If writing fails, the previous picture stays.
    static int counter = 0;
    std::filesystem::path file = std::filesystem::path(engine::Device::TemporaryCachePath()) /
                                 ("screenshot_fx_" + std::to_string(counter++ % 2) + ".png");
    if (PhotoCapture::WritePng(*picture, file, nullptr)) SetPictureFile(file.string());
}

void ScreenshotFX::SetPictureFile(const std::string& file) {
    if (!targetImage) return;
    // The file name without folder or extension becomes the sprite name: "screenshot_fx_0.png" is
    // registered as "screenshot_fx_0".
    std::string name = std::filesystem::path(file).stem().string();
    targetImage->sprite = engine::Resources::RegisterRuntimeSprite(name, file);
}

// The holder is switched off along with the popup, as it would otherwise stay active with nothing
// in it to show.
void ScreenshotFX::Finish() {
    gameObject()->SetActive(false);
    if (auto* holder = gameObject()->parent()) holder->SetActive(false);
    MainPopupBridge* bridge = MainPopupBridge::Instance();
    if (toast_ && bridge && bridge->objScreenshotNoti)
        DecoreUi::Flash(bridge->objScreenshotNoti.get(), 1.5f);
}
