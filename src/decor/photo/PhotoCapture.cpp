/*
 * Captures the screen as a picture, saves it to the album or opens it through the device, and asks
 * the player for leave to save. A caller that wants the interface out of the picture must hold a
 * HiddenForCapture meanwhile, since SaveScreenshot and ShareScreenshot do not create one. Both
 * report through a Result. The answer to RequestAccess is kept in UserData::photoAccepted, which a
 * successful save also sets.
 */
#include "decor/photo/PhotoCapture.h"

#include <filesystem>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/TapFX.h"
#include "decor/view/DecoreUi.h"
#include "device/Device.h"
#include "dolls/DollUtilities.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/FrameCapture.h"
#include "ui/RectTransform.h"

namespace {

constexpr int ACCESS_SORTING_ORDER = 40;  // above the game-wide popups

// Records just what it switches off itself, so the destructor does not show objects that were
// hidden before, and an object listed twice is recorded once.
void HideInto(engine::GameObject* go, std::vector<engine::Ref<engine::GameObject>>& hidden) {
    if (!go || !go->activeSelf()) return;
    go->SetActive(false);
    hidden.emplace_back(go);
}

}  // namespace

PhotoCapture::HiddenForCapture::HiddenForCapture(std::vector<engine::GameObject*> objects) {
    for (engine::GameObject* go : objects) HideInto(go, hidden_);
    if (GameManagerData* m = GameManagerData::Instance())
        HideInto(m->GetCurrentBannerBackground(), hidden_);
    std::vector<TapFX*> taps;
    for (engine::Scene* scene :
         {&engine::Scenes().GetActiveScene(), &engine::Scenes().keptScene()}) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (TapFX* t : root->GetComponentsInChildren<TapFX>(true)) taps.push_back(t);
        }
    }
    for (TapFX* t : taps) HideInto(t->effect.get(), hidden_);
}

PhotoCapture::HiddenForCapture::~HiddenForCapture() {
    // An object destroyed in the meantime leaves an empty Ref and is skipped.
    for (auto& go : hidden_) {
        if (go) go->SetActive(true);
    }
}

std::shared_ptr<engine::PixelImage> PhotoCapture::CameraCapture() {
    // The screenshot notice must not be in the picture; it is not switched back on here.
    if (MainPopupBridge* bridge = MainPopupBridge::Instance()) {
        if (bridge->objScreenshotNoti) bridge->objScreenshotNoti->SetActive(false);
    }
    engine::FrameCapture* capture = engine::FrameCapture::Current();
    if (!capture) {
        engine::Debug::LogWarning("Photo: nothing can draw a capture in this run");
        return nullptr;
    }
    auto image = capture->Capture(engine::Device::screenWidth(), engine::Device::screenHeight());
    if (!image) return nullptr;
    // The screen is opaque; blending leaves a few pixels at 253 or 254,
    // which would make the photo see-through there (and a larger RGBA file).
    for (std::size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = 0xFF;
    // Moved, since a copy of a full screen is large: 1080 x 1920 in RGBA takes about 8 MB.
    return std::make_shared<engine::PixelImage>(std::move(*image));
}

bool PhotoCapture::WritePng(const engine::PixelImage& image, const std::filesystem::path& file,
                            std::string* error) {
    engine::FrameCapture* capture = engine::FrameCapture::Current();
    if (!capture) {
        if (error) *error = "nothing can write pictures in this run";
        return false;
    }
    return capture->WritePng(image, file, error);
}

std::string PhotoCapture::GetFileName() {
    return DollUtilities::GetFileName();
}

std::string PhotoCapture::AlbumPath(std::string* error) {
    return engine::Device::PicturesAlbumPath(engine::Device::State().productName, error);
}

PhotoCapture::Result PhotoCapture::SaveScreenshot() {
    Result result;
    result.picture = CameraCapture();
    if (!result.picture) {
        result.error = "the screen could not be captured";
        return result;
    }
    std::string album = AlbumPath(&result.error);
    // An empty path means there is no album to write to; the picture stays in the result for the
    // caller.
    if (album.empty()) return result;
    std::filesystem::path file = std::filesystem::path(album) / (GetFileName() + ".png");
    if (!WritePng(*result.picture, file, &result.error)) return result;
    result.ok = true;
    result.file = file.string();
    // A saved photo counts as consent, so RequestAccess then answers yes without a prompt.
    UserData::photoAccepted(true);
    return result;
}

PhotoCapture::Result PhotoCapture::ShareScreenshot() {
    Result result;
    std::shared_ptr<engine::PixelImage> picture = CameraCapture();
    if (!picture) {
        result.error = "the screen could not be captured";
        return result;
    }
    // Each share writes to the same name in the cache folder, so shared pictures do not pile up.
    std::filesystem::path file =
        std::filesystem::path(engine::Device::TemporaryCachePath()) / SHARED_FILE;
    bool written = WritePng(*picture, file, &result.error);
    picture.reset();  // the capture is not kept once written
    if (!written) return result;
    result.file = file.string();
    // result.file stays set when opening fails, as the picture has been written by then.
    result.ok = engine::Device::OpenFile(result.file);
    if (!result.ok) result.error = "nothing could open " + result.file;
    return result;
}

// Calls onCompleted with the player's answer, at once if access was granted before, otherwise from
// a button of the prompt. The callback runs before the answer is stored, so it must use its
// argument and not UserData::photoAccepted. A refusal is stored too, and the next request asks
// again.
void PhotoCapture::RequestAccess(std::function<void(bool granted)> onCompleted) {
    auto answer = [onCompleted](bool granted) {
        if (onCompleted) onCompleted(granted);
        UserData::photoAccepted(granted);
    };
    if (UserData::photoAccepted()) {
        answer(true);
        return;
    }
    engine::RectTransform* canvas = engine::RectTransform::Create(ACCESS_POPUP);
    canvas->gameObject()->AddComponent<engine::Canvas>()->sortingOrder = ACCESS_SORTING_ORDER;
    std::string product = engine::Device::State().productName;
    DecoreUi::Prompt prompt = DecoreUi::BuildPrompt(
        canvas->gameObject(), "PhotoAccessPrompt", "Photos",
        "Allow " + product + " to save photos in your Pictures folder?", "Allow", "Don't allow");
    engine::Ref<engine::GameObject> root(canvas->gameObject());
    // Holds a Ref, so a call after the prompt is gone does nothing.
    auto close = [root] {
        if (root) engine::Engine::Get().Destroy(root.get());
    };
    prompt.yes->onClick.AddListener([answer, close] {
        close();
        answer(true);
    });
    auto refuse = [answer, close] {
        close();
        answer(false);
    };
    prompt.no->onClick.AddListener(refuse);
    // Closed without an answer: not allowed, and asked again next time.
    prompt.close->onClick.AddListener(refuse);
    // Switched on only after its buttons are wired.
    prompt.root->SetActive(true);
}
