// The photo half of DecoreSceneController: saving a capture of the photo to
// the pictures folder and sharing it, with the interface hidden meanwhile.
#include "core/UserData.h"
#include "core/popups/MainPopupBridge.h"
#include "decor/DecorAnalytics.h"
#include "decor/objects/DecoreObject.h"
#include "decor/photo/PhotoCapture.h"
#include "decor/photo/ScreenshotFX.h"
#include "decor/photo/SharePopup.h"
#include "decor/view/DecoreSceneController.h"
#include "decor/view/DecoreUi.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Scheduler.h"
#include "ui/Image.h"
#include "ui/Text.h"

// The pointers are borrowed from the view and the placed objects, so the list is good only while
// those live. A screen part that was not filled in leaves a null entry, whereas objects without a
// panel add none.
std::vector<engine::GameObject*> DecoreSceneController::CaptureHiddenParts() const {
    std::vector<engine::GameObject*> parts{mainUI.get(), notiSaved.get(), notiSaveFailed.get(),
                                           notiPhoto.get()};
    for (DecoreObject* o : PlacedObjects()) {
        if (o->settingUI) parts.push_back(o->settingUI.get());
    }
    return parts;
}

// Hides the interface at once, then takes the ordinary save path with a completion that brings it
// back and opens the share popup. The completion has to be stored before the save starts, because
// a refusal of access clears it.
void DecoreSceneController::SavePhotoPreview() {
    if (mainUI) mainUI->SetActive(false);
    engine::Ref<DecoreSceneController> self(this);
    pendingCompletion_ = [self] {
        if (!self) return;
        if (self->mainUI) self->mainUI->SetActive(true);
        if (self->sharePopup) self->sharePopup->Show();
    };
    OnSaveScreenshotTapped();
}

void DecoreSceneController::OnSaveScreenshotTapped() {
    // With two quick taps the first holds ticket 1 and the second ticket 2; when the first delay
    // ends, 1 no longer equals the counter, so only the second captures.
    int ticket = ++captureTicket_;  // a capture not yet taken gives way to this one
    capturePending_ = true;
    // Read before access is requested, so that the delay is chosen by the state before the player
    // answers.
    bool wasAccepted = UserData::photoAccepted();
    engine::Ref<DecoreSceneController> self(this);
    DecorAnalytics::Log("user_take_screenshot");
    PhotoCapture::RequestAccess([self, wasAccepted, ticket](bool granted) {
        if (!self) return;
        if (!granted) {
            self->capturePending_ = false;
            self->lastGalleryError = "saving photos was not allowed";
            // Dropping the completion keeps a refused preview from opening the share popup, now or
            // after a later save; the interface it would have restored is therefore shown here.
            self->pendingCompletion_ = nullptr;
            if (self->mainUI) self->mainUI->SetActive(true);
            if (MainPopupBridge* bridge = MainPopupBridge::Instance())
                bridge->ShowPhotoPermission();
            return;
        }
        self->InvokeRealtime(
            [self, ticket] {
                if (self && self->captureTicket_ == ticket) self->StartScreenshot();
            },
            PhotoCapture::CaptureDelay(wasAccepted));
    });
}

void DecoreSceneController::StartScreenshot() {
    PhotoCapture::Result result;
    {
        // The inner block ends this guard right after the capture, so the hidden parts are
        // released before the notice and the completion below touch them.
        PhotoCapture::HiddenForCapture hidden(CaptureHiddenParts());
        result = PhotoCapture::SaveScreenshot();
    }
    capturePending_ = false;
    lastGalleryFile = result.ok ? result.file : std::string();
    lastGalleryError = result.ok ? std::string() : result.error;
    if (result.ok) {
        // The view's own notice says it; the shared toast would sit on the
        // share popup's buttons.
        ScreenshotFX::ShowFile(result.file, false);
        ShowPhotoNotice("Photo saved to your Pictures", true);
    } else {
        engine::Debug::LogWarning("Photo: not saved: " + result.error);
        ShowPhotoNotice("The photo could not be saved", false);
    }
    // Moved to a local and cleared before it runs, so a completion that starts another save can
    // store its own without losing it. It runs after a failed save too, since otherwise the
    // interface would stay hidden.
    auto completion = std::move(pendingCompletion_);
    pendingCompletion_ = nullptr;
    if (completion) {
        completion();
    } else if (mainUI) {
        mainUI->SetActive(true);
    }
}

void DecoreSceneController::OnShareScreenshotTapped() {
    pendingCompletion_ = nullptr;
    capturePending_ = true;
    // Shared ownership keeps the parts hidden after this method returns, until the end-of-frame
    // callback lets go, and makes the lambda copyable as std::function requires.
    auto hidden = std::make_shared<PhotoCapture::HiddenForCapture>(CaptureHiddenParts());
    DecorAnalytics::LogOnce("user_share");
    engine::Ref<DecoreSceneController> self(this);
    // Drawn once without the interface, then captured.
    engine::Engine::Get().scheduler().EndOfFrame(
        [self, hidden]() mutable {
            PhotoCapture::Result result = PhotoCapture::ShareScreenshot();
            // Released before the check of self, so the guard ends even if the controller was
            // destroyed in the meantime.
            hidden.reset();  // the share's answer brings the interface back
            if (!self) return;
            self->capturePending_ = false;
            self->lastSharedFile = result.file;
            if (!result.ok) self->ShowPhotoNotice("The photo could not be shared", false);
            if (self->mainUI) self->mainUI->SetActive(true);
        },
        this);
}

void DecoreSceneController::OnSaveToGallery() {
    SaveData();
    DecorAnalytics::Log("save_to_gallery_tapped");
}

void DecoreSceneController::ShowPhotoNotice(const std::string& text, bool ok) {
    if (!notiPhoto) return;
    if (notiPhotoText) notiPhotoText->text = text;
    if (auto* back = notiPhoto->GetComponent<engine::Image>()) {
        back->color =
            ok ? engine::Color{0.83f, 0.96f, 0.86f, 1.0f} : engine::Color{1.0f, 0.85f, 0.88f, 1.0f};
    }
    // Above the share popup that may open with it, over the photo's upper
    // half, where there is nothing to press.
    notiPhoto->SetAsLastSibling();
    DecoreUi::Flash(notiPhoto.get(), 2.0f);
}
