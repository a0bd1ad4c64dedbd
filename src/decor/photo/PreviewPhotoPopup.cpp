/*
 * Shows one saved photo record at reduced size inside a popup and runs the four actions below it.
 * Build makes the widgets once; Open then fills them from a record through the bridge's cached
 * popup and stores the opener's edit and remove callbacks. Edit and Remove go back to the opener
 * through those callbacks, while Share and Save capture the screen through PhotoCapture with the
 * button row hidden. A save is delayed and guarded by pendingCapture_, so of several quick taps
 * just the last one is captured.
 */
#include "decor/photo/PreviewPhotoPopup.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "decor/DecorAnalytics.h"
#include "decor/DecoreItemConfigScriptable.h"
#include "decor/photo/PhotoCapture.h"
#include "decor/photo/ScreenshotFX.h"
#include "decor/view/DecoreSceneController.h"
#include "decor/view/DecoreThumbnail.h"
#include "decor/view/DecoreUi.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"

engine::GameObject* PreviewPhotoPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, NAME, "Photo", {1000.0f, 1700.0f});
    auto* popup = parts.root->AddComponent<PreviewPhotoPopup>();
    // 1080 x 0.62 = 669.6 wide and 1920 x 0.62 = 1190.4 high. The frame's vertical offset below is
    // then -20 - 595.2 = -615.2, half its height plus 20 units.
    const float w = 1080.0f * PREVIEW_SCALE, h = 1920.0f * PREVIEW_SCALE;
    engine::RectTransform* frame = DecoreUi::Rect(parts.body->gameObject(), "photoFrame",
                                                  {0.5f, 1.0f}, {0.0f, -20.0f - h / 2}, {w, h});
    frame->gameObject()->AddComponent<engine::RectMask>();
    frame->gameObject()->AddComponent<engine::Image>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    engine::RectTransform* bg = engine::RectTransform::Create("imgBackground", frame->gameObject());
    bg->Stretch();
    auto* bgImage = bg->gameObject()->AddComponent<engine::Image>();
    bgImage->raycastTarget = false;
    popup->imgBackground = engine::Ref<engine::Image>(bgImage);
    // The holder keeps the full 1080 x 1920 size and is scaled by 0.62, so its contents can be
    // laid out in full-size coordinates and still cover the same 669.6 x 1190.4 as the frame that
    // masks them.
    engine::RectTransform* holder = DecoreUi::Rect(frame->gameObject(), "previewImage",
                                                   {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    holder->transform().SetLocalScale({PREVIEW_SCALE, PREVIEW_SCALE, 1.0f});
    popup->previewImage = engine::Ref<engine::RectTransform>(holder);
    engine::RectTransform* ui = engine::RectTransform::Create("objUI", parts.body->gameObject());
    ui->Stretch();
    popup->objUI = engine::Ref<engine::GameObject>(ui->gameObject());
    // The button callbacks hold this Ref and test it on each tap, so a tap that arrives after the
    // popup is gone does nothing.
    engine::Ref<PreviewPhotoPopup> self(popup);
    using Action = void (PreviewPhotoPopup::*)();
    // The helper itself captures locals by reference and may be used only inside Build; the
    // callback it stores copies self and action. The four x positions are 230 apart for buttons
    // 220 wide, which leaves a gap of 10.
    auto button = [&](const char* name, const char* sprite, const char* text, float x,
                      Action action) {
        DecoreUi::SpriteButton(ui->gameObject(), name, sprite, text, {0.5f, 0.0f}, {x, 80.0f},
                               {220.0f, 110.0f}, [self, action] {
                                   if (self) (self.get()->*action)();
                               });
    };
    button("buttonEdit", "UI/button_primary", "Edit", -345.0f, &PreviewPhotoPopup::OnEditTapped);
    button("buttonRemove", "UI/button_secondary", "Remove", -115.0f,
           &PreviewPhotoPopup::OnRemoveTapped);
    button("buttonShare", "UI/button_secondary", "Share", 115.0f,
           &PreviewPhotoPopup::OnShareTapped);
    button("buttonDownload", "UI/button_secondary", "Save", 345.0f,
           &PreviewPhotoPopup::OnDownloadTapped);
    return parts.root;
}

// Returns null when there is no bridge, when it has no preview popup, when the bridge reports that
// it did not open, or when the holder has no PreviewPhotoPopup.
PreviewPhotoPopup* PreviewPhotoPopup::Open(const ImageDecoreData& record,
                                           std::function<void()> edit,
                                           std::function<void()> remove) {
    MainPopupBridge* bridge = MainPopupBridge::Instance();
    if (!bridge || !bridge->popupPreviewPhoto) return nullptr;
    // Filled in before it opens, so it never shows the last photo first.
    PreviewPhotoPopup* popup = nullptr;
    // The callback writes to the local popup and moves from the edit and remove parameters, all
    // captured by reference, so it has to run before Open returns.
    bool opened = MainPopupBridge::Open(bridge->popupPreviewPhoto.get(), [&](CachePopup& holder) {
        popup = holder.GetOriginComponent<PreviewPhotoPopup>();
        if (!popup) return;
        popup->SpawnPhoto(record);
        popup->SetBackground(record);
        popup->SetEditAction(std::move(edit), std::move(remove));
    });
    return opened ? popup : nullptr;
}

// The record is stored before the early return, so OnEditTapped has its imageId even when the
// config could not be loaded and nothing was drawn.
void PreviewPhotoPopup::SpawnPhoto(const ImageDecoreData& record) {
    data = record;
    auto config = engine::Resources::Load<DecoreItemConfigScriptable>(
        DecoreItemConfigScriptable::RESOURCE_PATH);
    if (!previewImage || !config) return;
    DecoreThumbnail::Fill(*previewImage, record, *config);
    // The preview's own background image draws the background instead.
    if (engine::GameObject* own = previewImage->gameObject()->Find("thumbnailBackground"))
        own->SetActive(false);
}

void PreviewPhotoPopup::SetBackground(const ImageDecoreData& record) {
    auto config = engine::Resources::Load<DecoreItemConfigScriptable>(
        DecoreItemConfigScriptable::RESOURCE_PATH);
    if (!imgBackground) return;
    DecoreSceneController::DrawBackground(*imgBackground, config.get(), record.idBackground,
                                          record.bgColor, PREVIEW_SCALE);
    // An absolute place, so opening the preview again never moves it further.
    GameManagerData* m = GameManagerData::Instance();
    // The same offset goes to both corners, so the image moves without changing size: both get y =
    // -150 with the banner at the bottom, and y = 0 otherwise or when there is no GameManagerData.
    float offset = m && m->isBannerBottom ? BOTTOM_BANNER_OFFSET : 0.0f;
    auto& rt = imgBackground->rectTransform();
    rt.SetOffsetMin({0.0f, offset});
    rt.SetOffsetMax({0.0f, offset});
}

// Replaces both actions at once, so nothing from an earlier record stays behind. Either may be
// empty, since the tap handlers test them before calling.
void PreviewPhotoPopup::SetEditAction(std::function<void()> edit, std::function<void()> remove) {
    actionEdit = std::move(edit);
    actionRemove = std::move(remove);
}

// The selected photo is recorded first and the edit action runs last, so the action finds the id
// already set and both the preview and the gallery already told to hide.
void PreviewPhotoPopup::OnEditTapped() {
    DecorAnalytics::Log("popup_gallery_action", "action_type", "edit");
    UserData::selectedPhoto(data.imageId);
    // A local copy, so the call at the end does not depend on the member after the hiding steps
    // have run.
    auto edit = actionEdit;
    Hide();
    if (MainPopupBridge* bridge = MainPopupBridge::Instance()) {
        if (bridge->popupCacheGallery) bridge->popupCacheGallery->OnHide();
    }
    if (edit) edit();
}

// The opener's action runs while the popup is still open. With no action set, the popup still
// closes and the tap is still logged.
void PreviewPhotoPopup::OnRemoveTapped() {
    if (actionRemove) actionRemove();
    Hide();
    DecorAnalytics::Log("popup_gallery_action", "action_type", "remove");
}

void PreviewPhotoPopup::OnShareTapped() {
    DecorAnalytics::Log("popup_gallery_action", "action_type", "share");
    DecorAnalytics::LogOnce("user_share");
    PhotoCapture::Result result;
    {
        PhotoCapture::HiddenForCapture hidden({objUI.get()});
        result = PhotoCapture::ShareScreenshot();
    }
    lastFile = result.ok ? result.file : std::string();
}

// Example of two quick taps: the first gets ticket 1, the second raises pendingCapture_ to 2. When
// the first delayed call runs, 1 no longer equals 2 and it does nothing; the second one captures.
void PreviewPhotoPopup::OnDownloadTapped() {
    ++pendingCapture_;  // a capture still waiting is replaced by this one
    DecorAnalytics::Log("popup_gallery_action", "action_type", "download");
    DecorAnalytics::Log("user_take_screenshot");
    // Read before asking, so the delay reflects the state at the time of the tap: 1.0 s when
    // access had not been accepted yet, 0.05 s when it had.
    bool wasAccepted = UserData::photoAccepted();
    engine::Ref<PreviewPhotoPopup> self(this);
    int ticket = pendingCapture_;
    PhotoCapture::RequestAccess([self, wasAccepted, ticket](bool granted) {
        if (!self) return;
        if (!granted) {
            if (MainPopupBridge* bridge = MainPopupBridge::Instance())
                bridge->ShowPhotoPermission();
            return;
        }
        self->InvokeRealtime(
            [self, ticket] {
                if (self && self->pendingCapture_ == ticket) self->StartScreenshot();
            },
            PhotoCapture::CaptureDelay(wasAccepted));
    });
}

// The inner block ends before the flash opens, so the buttons are back by then and the flash
// cannot be part of the saved picture.
void PreviewPhotoPopup::StartScreenshot() {
    PhotoCapture::Result result;
    {
        PhotoCapture::HiddenForCapture hidden({objUI.get()});
        result = PhotoCapture::SaveScreenshot();
    }
    lastFile = result.ok ? result.file : std::string();
    if (result.ok) ScreenshotFX::ShowFile(result.file);
}

// With an AnimationPopup on the object the closing is left to it; without one the object is
// switched off directly.
void PreviewPhotoPopup::Hide() {
    if (auto* animator = gameObject()->GetComponent<AnimationPopup>()) {
        animator->OnHide();
    } else {
        gameObject()->SetActive(false);
    }
}
