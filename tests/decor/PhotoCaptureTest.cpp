// Captures leaving the game: the wait before the first one, the file names,
// the shared file, the interface hidden and brought back, and failures.
#include <filesystem>
#include <fstream>

#include "DecorFixture.h"
#include "decor/photo/PhotoCapture.h"
#include "decor/photo/ScreenshotController.h"
#include "decor/photo/SharePopup.h"
#include "render/PngFile.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace fs = std::filesystem;

namespace {

// Checks saving and sharing the screen, first from the decor view and then from a small screen
// built around ScreenshotController. A save needs the player's permission and then a wait, so
// tests answer the prompt or set photoAccepted, and advance the engine's time to just before or
// past the capture. A share needs neither and is done after one stepped frame. Results are read
// from the album folder, the cache file and the error fields, and the hidden interface has to be
// active again whichever way the capture ends. A capture must be installed for a picture to come
// out.
class PhotoCaptureTest : public DecorTest {
protected:
    // The pictures-folder prompt, answered as the player would.
    bool Answer(bool allow) {
        // The prompt is looked for by name among the roots of the active scene. One already being
        // destroyed is passed over, so a prompt answered earlier is not taken for a new one. The
        // result says whether there was a prompt to answer, which lets tests also prove that no
        // question was asked.
        for (engine::GameObject* root : engine.scenes().GetActiveScene().GetRootGameObjects()) {
            if (root->name() != PhotoCapture::ACCESS_POPUP || root->IsDestroying()) continue;
            if (engine::GameObject* b = root->FindInChildren(allow ? "ButtonYes" : "ButtonNo")) {
                b->GetComponent<engine::Button>()->Press();
                return true;
            }
        }
        return false;
    }
    fs::path Album() { return dir / "Pictures" / "Doll Studio"; }
    int AlbumFiles() {
        std::error_code ec;
        // A folder that does not exist yet counts as zero files. Without this check the directory
        // iterator below would throw on the missing path.
        if (!fs::is_directory(Album(), ec)) return 0;
        return static_cast<int>(
            std::distance(fs::directory_iterator(Album()), fs::directory_iterator()));
    }
};

TEST_F(PhotoCaptureTest, TheGalleryFileIsNamedAfterTheLocalTime) {
    // Month, day, hour, minute and second are all single digits, so the expected name shows each
    // of them padded to two: 03, 05, 07, 08, 09.
    ASSERT_TRUE(engine.clock().SetLocalIso("2024-03-05T07:08:09"));
    EXPECT_EQ(PhotoCapture::GetFileName(), "decore_20240305070809");
}

TEST_F(PhotoCaptureTest, TheFirstCaptureWaitsASecondAndLaterOnesAMoment) {
    InstallCapture();
    OpenView();
    view->OnImageItemTapped(1, 0);
    ASSERT_TRUE(engine.clock().SetLocalIso("2024-03-05T07:08:09"));
    view->OnSaveScreenshotTapped();
    ASSERT_TRUE(Answer(true));
    EXPECT_TRUE(UserData::photoAccepted());
    // The two steps stand on either side of the one-second wait: at 0.9 seconds nothing may be on
    // disk, at 1.1 the file must be there. The clock read 07:08:09 at the tap, hence 070810 in the
    // name.
    engine.Advance(0.9f);
    EXPECT_EQ(AlbumFiles(), 0);
    engine.Advance(0.2f);
    ASSERT_EQ(AlbumFiles(), 1);
    // Named when taken, a second after the tap.
    EXPECT_EQ(view->lastGalleryFile, (Album() / "decore_20240305070810.png").string());
    // File names go down to whole seconds only, so the clock is moved on to give the second
    // picture a name of its own. Otherwise the count of 2 could not be relied on.
    ASSERT_TRUE(engine.clock().SetLocalIso("2024-03-05T07:08:30"));
    view->OnSaveScreenshotTapped();
    EXPECT_FALSE(Answer(true)) << "asked once only";
    engine.Advance(0.1f);
    EXPECT_EQ(AlbumFiles(), 2);
    EXPECT_TRUE(view->mainUI->activeSelf());
}

TEST_F(PhotoCaptureTest, TheSavedPictureHasTheScreensSizeWithoutTheInterface) {
    InstallCapture();
    OpenView();
    view->OnImageItemTapped(0, 2);
    view->OnImageItemTapped(3, 0);
    engine.StepFrames(1);
    // With permission already stored no prompt appears and the short wait applies, so 0.2 seconds
    // is enough below.
    UserData::photoAccepted(true);
    view->OnSaveScreenshotTapped();
    engine.Advance(0.2f);
    ASSERT_FALSE(view->lastGalleryFile.empty()) << view->lastGalleryError;
    auto png = engine::PngFile::Read(view->lastGalleryFile);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, engine::Device::screenWidth());
    EXPECT_EQ(png->height, engine::Device::screenHeight());
    bool varied = false;
    // A sparse grid is enough to tell a drawn scene from a flat fill: columns 0, 29, 58 and so on
    // in rows 0, 37, 74 and so on. The search stops at the first pixel unlike the one at 0, 0.
    for (int y = 0; y < png->height && !varied; y += 37) {
        for (int x = 0; x < png->width && !varied; x += 29)
            varied = !(png->At(x, y) == png->At(0, 0));
    }
    EXPECT_TRUE(varied) << "not one flat colour";
    int seeThrough = 0;
    // Each pixel takes four bytes with alpha last, so the walk visits bytes 3, 7, 11 and so on,
    // and adds 1 for each alpha other than 255.
    for (std::size_t i = 3; i < png->rgba.size(); i += 4) seeThrough += png->rgba[i] != 255;
    EXPECT_EQ(seeThrough, 0) << "a photo of the screen is opaque everywhere";
    EXPECT_TRUE(view->mainUI->activeSelf());
    EXPECT_TRUE(Last()->IsControlPanelShown()) << "the panel comes back after the capture";
}

TEST_F(PhotoCaptureTest, HiddenForCaptureBringsBackOnlyWhatItHid) {
    OpenView();
    engine::GameObject* shown = view->mainUI.get();
    engine::GameObject* hidden = view->popupSave.get();
    {
        // The guard works by scope: it hides its objects when created and restores them when the
        // block closes. popupSave is the object that was already inactive, and switching on
        // everything in the list would open it unasked.
        PhotoCapture::HiddenForCapture scope({shown, hidden});
        EXPECT_FALSE(shown->activeSelf());
        EXPECT_FALSE(hidden->activeSelf());
    }
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(PhotoCaptureTest, TwoSharesOverwriteOneFileInTheCache) {
    InstallCapture();
    OpenView();
    view->OnShareScreenshotTapped();
    EXPECT_FALSE(view->mainUI->activeSelf()) << "hidden until the frame is drawn";
    engine.StepFrames(1);
    // The picture changes between the shares, so the second one has new content to write under the
    // same name.
    view->OnImageItemTapped(1, 1);
    view->OnShareScreenshotTapped();
    engine.StepFrames(1);
    fs::path shared = fs::path(engine::Device::TemporaryCachePath()) / "sharedimg.png";
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], shared.string());
    EXPECT_EQ(opened[1], shared.string());
    EXPECT_TRUE(engine::PngFile::Read(shared));
    // Counting the folder's entries shows that no second picture or leftover temporary file stays
    // beside the shared one.
    EXPECT_EQ(std::distance(fs::directory_iterator(shared.parent_path()), fs::directory_iterator()),
              1);
    EXPECT_TRUE(view->mainUI->activeSelf());
}

TEST_F(PhotoCaptureTest, AnUnwritablePicturesFolderFailsClearlyAndLosesNothing) {
    InstallCapture();
    // A file where the folder should be: nothing can be made inside it.
    std::ofstream(dir / "Pictures") << "not a folder";
    OpenView();
    view->OnImageItemTapped(1, 0);
    view->SaveData();
    // A copy by value, taken once the photo is stored, so any change the failed save made to the
    // stored photo would show in the comparison at the end.
    ImageDecoreData before = manager->selectedPhoto();
    UserData::photoAccepted(true);
    view->SavePhotoPreview();
    engine.Advance(0.2f);
    EXPECT_TRUE(view->lastGalleryFile.empty());
    // The recorded error has to mention the folder, so the cause can be found from it, while the
    // notice shown to the player stays general.
    EXPECT_NE(view->lastGalleryError.find("Pictures"), std::string::npos) << view->lastGalleryError;
    EXPECT_TRUE(view->notiPhoto->activeSelf());
    EXPECT_EQ(view->notiPhotoText->text, "The photo could not be saved");
    EXPECT_TRUE(view->mainUI->activeSelf());
    EXPECT_EQ(manager->selectedPhoto(), before);
    EXPECT_TRUE(UserData::photoAccepted()) << "a failed save leaves the key alone";
}

TEST_F(PhotoCaptureTest, TheSavedNoticeShowsAboveTheSharePopupClearOfItsButtons) {
    InstallCapture();
    OpenView();
    view->OnImageItemTapped(1, 0);
    UserData::photoAccepted(true);
    view->SavePhotoPreview();
    engine.Advance(0.2f);
    ASSERT_FALSE(view->lastGalleryFile.empty()) << view->lastGalleryError;
    engine::GameObject* popup = view->sharePopup->gameObject();
    ASSERT_TRUE(popup->activeSelf());
    ASSERT_TRUE(view->notiPhoto->activeSelf());
    EXPECT_EQ(view->notiPhotoText->text, "Photo saved to your Pictures");
    // Drawn after the popup, so on top of it...
    ASSERT_EQ(view->notiPhoto->parent(), popup->parent());
    // A sibling index says something about drawing order only among children of one parent, which
    // is why the parents are compared first.
    EXPECT_GT(view->notiPhoto->GetSiblingIndex(), popup->GetSiblingIndex());
    // ... and clear of every button the popup offers.
    engine.StepFrames(1);
    auto* notice = view->notiPhoto->GetComponent<engine::RectTransform>();
    // The notice and each button are synced before their bounds are read, so the comparison works
    // on current positions, all in canvas space.
    notice->SyncChain();
    engine::CanvasRect n = notice->CanvasBounds();
    for (const char* name :
         {"buttonDownload", "buttonShare", "buttonSaveToGallery", "buttonDone"}) {
        engine::GameObject* b = popup->FindInChildren(name);
        ASSERT_NE(b, nullptr) << name;
        auto* rt = b->GetComponent<engine::RectTransform>();
        rt->SyncChain();
        engine::CanvasRect r = rt->CanvasBounds();
        // Two rectangles overlap when, on both axes, each starts before the other ends. The
        // comparisons are strict, so touching edges pass: a notice at y 100 with height 50 and a
        // button at y 150 give 150 < 150, which is false.
        bool overlap = n.x < r.x + r.w && r.x < n.x + n.w && n.y < r.y + r.h && r.y < n.y + n.h;
        EXPECT_FALSE(overlap) << name;
    }
}

TEST_F(PhotoCaptureTest, ARefusalCapturesNothingAndBringsTheInterfaceBack) {
    InstallCapture();
    OpenView();
    view->SavePhotoPreview();
    // The interface is hidden as soon as the save begins, before the question is answered, so the
    // refusal has to bring it back without any capture having run.
    EXPECT_FALSE(view->mainUI->activeSelf());
    ASSERT_TRUE(Answer(false));
    // Longer than the one-second wait of a first capture, so one started in spite of the refusal
    // would have left a file by now.
    engine.Advance(1.5f);
    EXPECT_EQ(AlbumFiles(), 0);
    EXPECT_FALSE(UserData::photoAccepted());
    EXPECT_TRUE(view->mainUI->activeSelf());
    EXPECT_FALSE(view->sharePopup->gameObject()->activeSelf());
}

TEST_F(PhotoCaptureTest, WithNothingToDrawACaptureFailsInsteadOfWritingJunk) {
    OpenView();
    // No capture is installed in this test. Permission is granted so that an open prompt cannot be
    // the reason why no file appears.
    UserData::photoAccepted(true);
    view->OnSaveScreenshotTapped();
    engine.Advance(0.2f);
    EXPECT_TRUE(view->lastGalleryFile.empty());
    EXPECT_EQ(AlbumFiles(), 0);
}

// A picture screen with its Download / Share row, and a capture that notes
// what the screen showed when it was taken.
class ScreenshotControllerTest : public PhotoCaptureTest {
protected:
    // Takes the place of real drawing with a tiny fixed image, and calls onCapture at the very
    // moment the picture is requested. That is the only time to see the hidden state, because the
    // screen is restored before a test can look. Writing still goes through PngFile, so the files
    // on disk are real PNGs.
    struct NotingCapture : engine::FrameCapture {
        std::function<void()> onCapture;
        std::optional<engine::PixelImage> Capture(int, int) override {
            if (onCapture) onCapture();
            engine::PixelImage image;
            image.width = image.height = 2;
            // 2 by 2 pixels of four bytes each make 16 bytes. The size must follow if the width or
            // height changes.
            image.rgba.assign(16, 200);
            return image;
        }
        bool WritePng(const engine::PixelImage& image, const fs::path& file,
                      std::string* error) override {
            return engine::PngFile::Write(image, file, error);
        }
    };

    // Builds a camera, a canvas and a stretched screen with a title, then adds the controller to
    // that screen. The title is listed in interfaceParts, which makes it part of what must vanish
    // for a capture, along with the button row. The hook is in place before the capture is
    // installed, and one frame passes before a test begins.
    ScreenshotControllerTest() {
        auto* cameraGo = engine::GameObject::Create("Main Camera");
        camera = cameraGo->AddComponent<engine::Camera>();
        auto* canvasRt = engine::RectTransform::Create("PictureScene");
        canvas = canvasRt->gameObject()->AddComponent<engine::Canvas>();
        auto* screen = engine::RectTransform::Create("PictureScreen", canvasRt->gameObject());
        screen->Stretch();
        title = engine::RectTransform::Create("TextTitle", screen->gameObject())->gameObject();
        controller = ScreenshotController::Add(screen, 200.0f, 330.0f);
        controller->interfaceParts.emplace_back(title);
        capture = std::make_shared<NotingCapture>();
        capture->onCapture = [this] {
            ++captures;
            // True if either one is still visible, so a single false proves that both the button
            // row and the title were hidden.
            shownAtCapture = controller->goBottomButtons->activeSelf() || title->activeSelf();
            cameraModeAtCapture = canvas->renderMode == engine::RenderMode::Camera;
        };
        engine::FrameCapture::Install(capture);
        engine.StepFrames(1);
    }
    // Called after success, refusal and failure alike, since each way out must leave the same
    // state: buttons and title showing, the canvas back from camera to overlay mode, and no
    // capture still waiting.
    void ExpectScreenBack() {
        EXPECT_TRUE(controller->goBottomButtons->activeSelf());
        EXPECT_TRUE(title->activeSelf());
        EXPECT_EQ(canvas->renderMode, engine::RenderMode::Overlay);
        EXPECT_FALSE(controller->IsCapturePending());
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* title = nullptr;
    ScreenshotController* controller = nullptr;
    std::shared_ptr<NotingCapture> capture;
    int captures = 0;
    // Starts at the failing value, so a capture that never ran cannot pass the check for a hidden
    // interface. cameraModeAtCapture starts at false for the same reason.
    bool shownAtCapture = true;
    bool cameraModeAtCapture = false;
};

TEST_F(ScreenshotControllerTest, DownloadAsksOnceWaitsThenSavesTheScreenWithoutItsButtons) {
    ASSERT_TRUE(engine.clock().SetLocalIso("2024-03-05T07:08:09"));
    controller->OnDownloadTapped();
    ASSERT_TRUE(Answer(true));
    engine.Advance(0.9f);
    EXPECT_EQ(captures, 0) << "the first capture waits a second";
    engine.Advance(0.2f);
    ASSERT_EQ(captures, 1);
    EXPECT_EQ(AlbumFiles(), 1);
    EXPECT_FALSE(shownAtCapture) << "the buttons and the title were hidden for it";
    EXPECT_TRUE(cameraModeAtCapture) << "drawn by the main camera";
    EXPECT_EQ(controller->lastFile, (Album() / "decore_20240305070810.png").string());
    ExpectScreenBack();
    EXPECT_EQ(controller->noticeText->text, "Photo saved to your Pictures");

    // Later ones: no question, a moment's wait; a tap before the capture
    // replaces the one waiting, so two quick taps make one picture.
    controller->OnDownloadTapped();
    EXPECT_FALSE(Answer(true)) << "asked once only";
    controller->OnDownloadTapped();
    engine.Advance(0.5f);
    // The count stood at 1 before these two taps, so 2 means they made one picture between them. A
    // capture for each tap would give 3.
    EXPECT_EQ(captures, 2);
}

TEST_F(ScreenshotControllerTest, ARefusedDownloadCapturesNothing) {
    controller->OnDownloadTapped();
    ASSERT_TRUE(Answer(false));
    engine.Advance(1.5f);
    EXPECT_EQ(captures, 0);
    EXPECT_EQ(AlbumFiles(), 0);
    EXPECT_FALSE(UserData::photoAccepted());
    // A refusal is recorded as an error too, although no capture was attempted.
    EXPECT_FALSE(controller->lastError.empty());
    ExpectScreenBack();
}

TEST_F(ScreenshotControllerTest, ShareWritesTheCacheFileAfterTheFrameAndBringsTheScreenBack) {
    controller->OnShareTapped();
    EXPECT_FALSE(controller->goBottomButtons->activeSelf()) << "hidden until the frame is drawn";
    // Nothing may be captured inside the tap itself; the stepped frame does it. No permission is
    // stored or asked for on this route, which writes to the cache and not to the album.
    EXPECT_EQ(captures, 0);
    engine.StepFrames(1);
    ASSERT_EQ(captures, 1);
    EXPECT_FALSE(shownAtCapture);
    fs::path shared = fs::path(engine::Device::TemporaryCachePath()) / "sharedimg.png";
    ASSERT_EQ(opened, std::vector<std::string>{shared.string()});
    EXPECT_TRUE(engine::PngFile::Read(shared));
    ExpectScreenBack();
}

TEST_F(ScreenshotControllerTest, ACaptureThatFailsSaysSoAndBringsTheScreenBack) {
    // Removes the capture the constructor installed, so both the save and the share below run into
    // its absence.
    engine::FrameCapture::Install(nullptr);
    UserData::photoAccepted(true);
    controller->OnDownloadTapped();
    engine.Advance(0.2f);
    EXPECT_TRUE(controller->lastFile.empty());
    EXPECT_EQ(controller->noticeText->text, "The photo could not be saved");
    ExpectScreenBack();
    // The same controller goes on after the failed save, so the share has to start from a properly
    // restored screen and replace the earlier notice with its own.
    controller->OnShareTapped();
    engine.StepFrames(1);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(controller->noticeText->text, "The photo could not be shared");
    ExpectScreenBack();
}

}  // namespace
