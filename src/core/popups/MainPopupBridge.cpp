/*
 * Builds the game-wide popups and opens them on request. Create registers the popup prefabs, adds
 * an inactive CachePopup holder for each popup that loads on demand, and instantiates the
 * save-photo question and the screenshot notice directly. The show methods go through Open, which
 * makes the popup, lets the caller set its content and callbacks, and only then activates the
 * holder. The save-photo question has no holder: its two actions are stored here, run by its
 * buttons and dropped when it is hidden.
 */
#include "core/popups/MainPopupBridge.h"

#include "core/GameManagerData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/IGalleryPopup.h"
#include "core/popups/IScreenshotPopup.h"
#include "core/popups/IWardrobePopup.h"
#include "core/popups/PopupPrefabs.h"
#include "resources/Resources.h"
#include "runtime/Time.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace {

// The interface a popup's screen implements, kept as a safe handle to its
// component so that a callback after the popup is gone does nothing.
template <class Interface>
engine::Ref<engine::Component> ScreenOf(CachePopup& holder) {
    // The interface is not a Component, so this casts across to the object's component side. A
    // null result gives an empty handle, which Live turns into null.
    return dynamic_cast<engine::Component*>(holder.GetOriginComponent<Interface>());
}

template <class Interface>
Interface* Live(const engine::Ref<engine::Component>& screen) {
    // The handle can still resolve while its component is being destroyed, so that state is
    // checked as well.
    engine::Component* c = screen.get();
    return c && !c->IsDestroying() ? dynamic_cast<Interface*>(c) : nullptr;
}

CachePopup* AddHolder(engine::GameObject* parent, const char* fileName, bool checkTablet) {
    engine::RectTransform* rt =
        engine::RectTransform::Create(std::string("Cache") + fileName, parent);
    rt->Stretch();
    // Must come before AddComponent: on an active object, enabling the component would run OnShow
    // and try to load a popup before its file name is set.
    rt->gameObject()->SetActive(false);
    auto* holder = rt->gameObject()->AddComponent<CachePopup>();
    holder->popupFileName = fileName;
    holder->checkTablet = checkTablet;
    return holder;
}

}  // namespace

MainPopupBridge* MainPopupBridge::Create() {
    // Comes before the Instantiate calls below, which look the save-photo popup and the notice up
    // by path. It also runs when a bridge already exists.
    PopupPrefabs::RegisterAll();
    if (MainPopupBridge* existing = Instance()) return existing;
    engine::RectTransform* root = engine::RectTransform::Create("MainPopupBridge");
    auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    engine::GameObject* go = root->gameObject();

    // Screens with grids of cells have their own tablet layouts.
    auto* bridge = go->AddComponent<MainPopupBridge>();
    bridge->popupCacheWardrobe = AddHolder(go, WARDROBE_POPUP, true);
    bridge->popupCacheStore = AddHolder(go, STORE_POPUP, true);
    bridge->popupCacheDaily = AddHolder(go, DAILY_POPUP, false);
    bridge->popupCacheSpin = AddHolder(go, SPIN_POPUP, false);
    bridge->popupCacheGallery = AddHolder(go, GALLERY_POPUP, true);
    bridge->popupCacheQuest = AddHolder(go, QUEST_POPUP, false);
    bridge->popupPreviewPhoto = AddHolder(go, PREVIEW_PHOTO_POPUP, false);
    bridge->popupCacheScreenshotFz = AddHolder(go, SCREENSHOT_POPUP, false);
    bridge->popupCachePhotoPermission = AddHolder(go, PHOTO_PERMISSION_POPUP, false);
    bridge->popupCacheFreeGift = AddHolder(go, FREE_GIFT_POPUP, false);
    bridge->popupCacheMoreCoin = AddHolder(go, MORE_COIN_POPUP, false);
    std::string folder = CachePopup::PREFAB_FOLDER;
    bridge->objPopupSavePhoto =
        engine::Resources::Instantiate(folder + PopupPrefabs::SAVE_PHOTO_POPUP, go);
    bridge->objScreenshotNoti =
        engine::Resources::Instantiate(folder + PopupPrefabs::SCREENSHOT_NOTI, go);
    // Needs objPopupSavePhoto to be set already; with none, it returns without connecting
    // anything.
    bridge->ConnectSavePhotoButtons();
    return bridge;
}

void MainPopupBridge::Awake() {
    // A bridge that fails to claim the instance stops here, so it cannot replace the one the
    // manager points to.
    if (!ClaimInstance(true)) return;
    if (GameManagerData* manager = GameManagerData::Instance()) manager->mainPopupController = this;
}

void MainPopupBridge::ShowStore() {
    if (CachePopup* store = popupCacheStore.get()) store->gameObject()->SetAsLastSibling();
    Open(popupCacheStore.get());
}

bool MainPopupBridge::Open(CachePopup* holder, const std::function<void(CachePopup&)>& prepare) {
    // Prepare fills objCache and popupAnimation, so `prepare` below can rely on the popup being
    // there, though not on an animator.
    if (!holder || holder->IsDestroying() || !holder->Prepare()) return false;
    // Before the opening: a popup without an animation completes while it opens.
    if (prepare) prepare(*holder);
    // Activation leads through OnEnable to OnShow, which finds the popup made by Prepare and
    // switches it on.
    holder->gameObject()->SetActive(true);
    engine::GameObject* popup = holder->objCache.get();
    // Looked up again because opening may already have closed or destroyed the popup. An inactive
    // parent also makes the result false.
    return popup && popup->activeInHierarchy();
}

void MainPopupBridge::ShowGallery(bool refreshData) {
    Open(popupCacheGallery.get(), [refreshData](CachePopup& holder) {
        AnimationPopup* animator = holder.popupAnimation.get();
        if (!animator) return;
        engine::Ref<engine::Component> screen = ScreenOf<IGalleryPopup>(holder);
        // Assigned anew at each opening, so the kept popup uses this call's refreshData and not an
        // earlier one. It is a different callback from onCompleted, which CachePopup uses to
        // switch the holder off.
        animator->onAnimationCompleted = [screen, refreshData](bool isShow) {
            IGalleryPopup* gallery = Live<IGalleryPopup>(screen);
            if (!gallery) return;
            if (isShow) {
                gallery->ShowPreviewList(refreshData);
            } else {
                gallery->HidePreviewList();
            }
        };
    });
}

void MainPopupBridge::DisplayWardrobe(bool isHalloween) {
    Open(popupCacheWardrobe.get(), [isHalloween](CachePopup& holder) {
        engine::Ref<engine::Component> screen = ScreenOf<IWardrobePopup>(holder);
        // Set at every opening, since the popup is reused: after a halloween visit, the normal
        // button must switch it back. This works without an animator too.
        if (IWardrobePopup* wardrobe = Live<IWardrobePopup>(screen))
            wardrobe->SetHalloween(isHalloween);
        AnimationPopup* animator = holder.popupAnimation.get();
        if (!animator) return;
        // Passing isShow straight on enables the wardrobe when the opening ends and disables it
        // when the close ends.
        animator->onAnimationCompleted = [screen](bool isShow) {
            if (IWardrobePopup* wardrobe = Live<IWardrobePopup>(screen))
                wardrobe->SetWardrobeEnabled(isShow);
        };
    });
}

void MainPopupBridge::ShowPopupSavePhoto(std::function<void()> actionYes,
                                         std::function<void()> actionNo) {
    // Stored before the popup is activated, so its buttons never run the pair of an earlier
    // question.
    actionYes_ = std::move(actionYes);
    actionNo_ = std::move(actionNo);
    if (engine::GameObject* popup = objPopupSavePhoto.get()) popup->SetActive(true);
}

void MainPopupBridge::PopupSavePhotoYesTapped() {
    RunSavePhotoAction(actionYes_);
}

void MainPopupBridge::PopupSavePhotoNoTapped() {
    RunSavePhotoAction(actionNo_);
}

void MainPopupBridge::RunSavePhotoAction(std::function<void()>& action) {
    // The question stays up: the action decides whether it goes (it hides
    // it, or asks again with a new pair). Run from a copy, because asking
    // again replaces the stored pair while it runs.
    std::function<void()> run = action;
    if (run) run();
}

void MainPopupBridge::HidePopupSavePhoto() {
    // An action may call this while it runs, since RunSavePhotoAction executes a copy that
    // clearing the stored pair does not touch.
    actionYes_ = nullptr;
    actionNo_ = nullptr;
    engine::GameObject* popup = objPopupSavePhoto.get();
    // A hidden question is left alone, so no close animation starts on it.
    if (!popup || !popup->activeSelf()) return;
    if (auto* animator = popup->GetComponent<AnimationPopup>()) {
        animator->OnHide();
    } else {
        popup->SetActive(false);
    }
}

void MainPopupBridge::ConnectSavePhotoButtons() {
    engine::GameObject* popup = objPopupSavePhoto.get();
    if (!popup) return;
    engine::Ref<MainPopupBridge> self(this);
    auto connect = [&](const char* name, void (MainPopupBridge::*tapped)()) {
        engine::GameObject* go = popup->FindInChildren(name);
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        // A layout lacking one of the buttons still gets the other connected.
        if (!button) return;
        button->onClick.AddListener([self, tapped] {
            if (self) (self.get()->*tapped)();
        });
    };
    connect("ButtonYes", &MainPopupBridge::PopupSavePhotoYesTapped);
    connect("ButtonNo", &MainPopupBridge::PopupSavePhotoNoTapped);
}

void MainPopupBridge::OnScreenshotFz(std::shared_ptr<const engine::PixelImage> picture) {
    // Capturing by reference is fine because Open runs this before it returns, and at most once.
    // If the popup cannot be made or lacks the interface, the picture is simply released.
    Open(popupCacheScreenshotFz.get(), [&picture](CachePopup& holder) {
        if (auto* flash = holder.GetOriginComponent<IScreenshotPopup>())
            flash->SetPicture(std::move(picture));
    });
}

void MainPopupBridge::OnQuitTapped() {
    engine::Application::Quit();
}
