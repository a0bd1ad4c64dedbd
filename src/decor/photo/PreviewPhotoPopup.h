// PreviewPhotoPopup: a photo of the gallery shown large, with Edit (open it
// in the decor view), Remove, Share and Download. Registered as
// "Popups/PopupPreviewPhoto" for the popup bridge; the gallery cards open it.
#pragma once

#include <functional>

#include "core/SavedCollections.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class PreviewPhotoPopup : public engine::Component {
public:
    static constexpr const char* NAME = "PopupPreviewPhoto";
    static constexpr float PREVIEW_SCALE = 0.62f;
    // With the banner at the bottom the background sits this much lower.
    static constexpr float BOTTOM_BANNER_OFFSET = -150.0f;

    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::RectTransform> previewImage;
    engine::Ref<engine::GameObject> objUI;
    std::function<void()> actionEdit;
    std::function<void()> actionRemove;
    ImageDecoreData data;
    std::string lastFile;  // the last download or share, for the driver

    static engine::GameObject* Build(engine::GameObject* parent);
    // Opens the bridge's preview with a record and the opener's actions.
    static PreviewPhotoPopup* Open(const ImageDecoreData& record, std::function<void()> edit,
                                   std::function<void()> remove);

    void SpawnPhoto(const ImageDecoreData& record);
    void SetBackground(const ImageDecoreData& record);
    void SetEditAction(std::function<void()> edit, std::function<void()> remove);
    void OnEditTapped();
    void OnRemoveTapped();
    void OnShareTapped();
    void OnDownloadTapped();
    void Hide();

private:
    void StartScreenshot();
    int pendingCapture_ = 0;
};
