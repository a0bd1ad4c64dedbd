// SharePopup: shown after a photo was captured in the decor view, with the
// captured picture. Done saves the photo; Download saves the picture to the
// pictures folder again; Share hands it to the desktop; Save to gallery
// keeps the photo in the game's gallery.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class SharePopup : public engine::Component {
public:
    static constexpr const char* NAME = "SharePopup";

    engine::Ref<engine::Image> imgImagePhoto;

    static SharePopup* Build(engine::GameObject* parent);

    void Show();
    void Hide();
    void OnDoneTapped();
    void OnDownloadTapped();
    void OnShareTapped();
    void OnSaveToGallery();
};
