/*
 * Adds a download and a share button to a screen and captures that screen without its controls.
 * Both paths switch the canvas to the main camera, hide the parts from HiddenParts, call
 * PhotoCapture, then undo both steps before reporting through lastFile, lastError and the notice.
 * A download waits for the access answer and a short delay, while a share waits for the end of the
 * frame. Both raise ticket_, which cancels a download that is still waiting, and pending_ tells
 * callers that a capture is on its way.
 */
#include "decor/photo/ScreenshotController.h"

#include <memory>

#include "core/UserData.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/MainCanvas.h"
#include "decor/DecorAnalytics.h"
#include "decor/photo/PhotoCapture.h"
#include "decor/photo/ScreenshotFX.h"
#include "decor/view/DecoreUi.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Scheduler.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

constexpr engine::Color NOTICE_OK{0.83f, 0.96f, 0.86f, 1.0f};
constexpr engine::Color NOTICE_FAILED{1.0f, 0.85f, 0.88f, 1.0f};

}  // namespace

// The row is 200 wider than the distance between the two button centres. With spread 150 it is 500
// wide and the buttons sit at -150 and +150, each centre 100 from its end of the row.
ScreenshotController* ScreenshotController::Add(engine::RectTransform* screen, float bottomY,
                                                float spread) {
    engine::GameObject* go = screen->gameObject();
    auto* controller = go->AddComponent<ScreenshotController>();
    engine::RectTransform* row = DecoreUi::Rect(go, BOTTOM_BUTTONS, {0.5f, 0.0f}, {0.0f, bottomY},
                                                {2 * spread + 200.0f, 200.0f});
    controller->goBottomButtons = engine::Ref<engine::GameObject>(row->gameObject());
    engine::Ref<ScreenshotController> self(controller);
    DecoreUi::IconButton(row->gameObject(), "buttonDownload", "UI/camera", "Save photo",
                         {0.5f, 0.5f}, {-spread, 10.0f}, [self] {
                             if (self) self->OnDownloadTapped();
                         });
    DecoreUi::IconButton(row->gameObject(), "buttonShare", "UI/share", "Share", {0.5f, 0.5f},
                         {spread, 10.0f}, [self] {
                             if (self) self->OnShareTapped();
                         });
    engine::GameObject* notice = DecoreUi::BuildNotice(go, "notiPhoto", "", NOTICE_OK);
    controller->notice = engine::Ref<engine::GameObject>(notice);
    // Without a "Text" child noticeText stays empty, and ShowNotice then changes just the colour.
    if (engine::GameObject* text = notice->Find("Text"))
        controller->noticeText = engine::Ref<engine::Text>(text->GetComponent<engine::Text>());
    return controller;
}

void ScreenshotController::Start() {
    // The screen's own canvas and the scene's main camera.
    if (!m_canvas) {
        // Walks from this object up through its parents. Each canvas found replaces the one
        // before, and the walk stops at a root canvas, so a nested canvas is used only when no
        // other canvas lies above it. A canvas set before Start is kept.
        for (engine::Transform* t = &transform(); t; t = t->parent()) {
            if (auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) {
                m_canvas = engine::Ref<engine::Canvas>(canvas);
                if (canvas->isRootCanvas()) break;
            }
        }
    }
    if (!m_camera) m_camera = engine::Ref<engine::Camera>(MainCanvas::FindMainCamera());
}

// Built anew for each capture, so controls added to interfaceParts later are included. Entries can
// be null, because the Refs may be unset.
std::vector<engine::GameObject*> ScreenshotController::HiddenParts() const {
    std::vector<engine::GameObject*> parts{goBottomButtons.get(), popupCacheSuccess.get(),
                                           notice.get()};
    for (const auto& part : interfaceParts) parts.push_back(part.get());
    return parts;
}

// Has to be called with true before a capture and with false after it, or the canvas stays in
// camera mode. Asking for camera mode without a camera sets Overlay, and without a canvas nothing
// changes.
void ScreenshotController::SetCameraMode(bool camera) {
    engine::Canvas* canvas = m_canvas.get();
    if (!canvas) return;
    // Drawn by the main camera for the capture; without one it stays an overlay.
    if (camera && m_camera) {
        canvas->renderMode = engine::RenderMode::Camera;
        canvas->worldCamera = m_camera;
    } else {
        canvas->renderMode = engine::RenderMode::Overlay;
    }
}

void ScreenshotController::OnDownloadTapped() {
    int ticket = ++ticket_;  // a capture not yet taken gives way to this one
    pending_ = true;
    // Taken before the request so that it tells whether access had been accepted before this tap;
    // that picks the 1.0 s or the 0.05 s delay below.
    bool wasAccepted = UserData::photoAccepted();
    DecorAnalytics::Log("popup_gallery_action", "action_type", "download");
    DecorAnalytics::Log("user_take_screenshot");
    engine::Ref<ScreenshotController> self(this);
    PhotoCapture::RequestAccess([self, wasAccepted, ticket](bool granted) {
        if (!self) return;
        if (!granted) {
            // A refusal ends the attempt here, so pending_ is cleared now; after a grant it stays
            // true until StartScreenshot has finished.
            self->pending_ = false;
            self->lastError = "saving photos was not allowed";
            if (MainPopupBridge* bridge = MainPopupBridge::Instance())
                bridge->ShowPhotoPermission();
            return;
        }
        self->InvokeRealtime(
            [self, ticket] {
                // A later tap on either button has raised ticket_, so an older call finds a
                // different number and leaves the screen alone: a download with ticket 3 followed
                // by a share, which makes it 4, is dropped.
                if (self && self->ticket_ == ticket) self->StartScreenshot();
            },
            PhotoCapture::CaptureDelay(wasAccepted));
    });
}

// The order matters: the hidden parts return at the end of the inner block, and only then is the
// notice shown. The notice is itself one of the hidden parts, so it has to wait until the capture
// is over.
void ScreenshotController::StartScreenshot() {
    PhotoCapture::Result result;
    SetCameraMode(true);
    {
        PhotoCapture::HiddenForCapture hidden(HiddenParts());
        result = PhotoCapture::SaveScreenshot();
    }
    SetCameraMode(false);
    pending_ = false;
    lastFile = result.ok ? result.file : std::string();
    lastError = result.ok ? std::string() : result.error;
    if (result.ok) {
        ScreenshotFX::ShowFile(result.file);
        ShowNotice("Photo saved to your Pictures", true);
    } else {
        engine::Debug::LogWarning("Photo: not saved: " + result.error);
        ShowNotice("The photo could not be saved", false);
    }
}

void ScreenshotController::OnShareTapped() {
    ++ticket_;  // a scheduled download would capture the screen mid-share
    pending_ = true;
    SetCameraMode(true);
    // HiddenForCapture cannot be copied and shows its parts again when destroyed. Shared ownership
    // lets the callback keep it alive after this method returns, so the parts stay hidden until
    // the frame has ended.
    auto hidden = std::make_shared<PhotoCapture::HiddenForCapture>(HiddenParts());
    engine::Ref<ScreenshotController> self(this);
    // Drawn once without the buttons, then captured.
    engine::Engine::Get().scheduler().EndOfFrame(
        [self, hidden]() mutable {
            PhotoCapture::Result result = PhotoCapture::ShareScreenshot();
            // The share's answer, whatever it is, brings the screen back.
            hidden.reset();
            // The parts are already shown again at this point, so that step does not depend on the
            // controller still being there; the lines below do.
            if (!self) return;
            self->SetCameraMode(false);
            self->pending_ = false;
            self->lastFile = result.file;
            self->lastError = result.ok ? std::string() : result.error;
            if (!result.ok) self->ShowNotice("The photo could not be shared", false);
        },
        this);
    DecorAnalytics::Log("popup_gallery_action", "action_type", "share");
    DecorAnalytics::LogOnce("user_share");
}

// Text and colour are set before Flash, so the notice never comes up with the previous message.
// The text and the background image are each optional.
void ScreenshotController::ShowNotice(const std::string& text, bool ok) {
    if (!notice) return;
    if (noticeText) noticeText->text = text;
    if (auto* back = notice->GetComponent<engine::Image>())
        back->color = ok ? NOTICE_OK : NOTICE_FAILED;
    DecoreUi::Flash(notice.get(), 2.0f);
}
