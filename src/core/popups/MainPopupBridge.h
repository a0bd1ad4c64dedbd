// MainPopupBridge: the registry of the game-wide popups. It lives in the
// start-up scene for the whole run, holds one CachePopup per popup, and is
// how screens open each other's popups (through
// GameManagerData::mainPopupController, or Instance()).
#pragma once

#include <functional>
#include <memory>

#include "core/popups/CachePopup.h"
#include "core/ui/kit/SortingLayers.h"
#include "render/PixelImage.h"
#include "runtime/Singleton.h"

class MainPopupBridge : public engine::SingleInstance<MainPopupBridge> {
public:
    // The popup each holder loads, under "Popups/"; also the popup's name.
    static constexpr const char* WARDROBE_POPUP = "PopupWardrobe";
    static constexpr const char* STORE_POPUP = "PopupStore";
    static constexpr const char* DAILY_POPUP = "PopupDaily";
    static constexpr const char* SPIN_POPUP = "PopupSpin";
    static constexpr const char* GALLERY_POPUP = "PopupGallery";
    static constexpr const char* QUEST_POPUP = "PopupQuest";
    static constexpr const char* PREVIEW_PHOTO_POPUP = "PopupPreviewPhoto";
    static constexpr const char* SCREENSHOT_POPUP = "PopupScreenshotFz";
    static constexpr const char* PHOTO_PERMISSION_POPUP = "PopupPhotoPermission";
    static constexpr const char* FREE_GIFT_POPUP = "PopupFreeGift";
    static constexpr const char* MORE_COIN_POPUP = "PopupMoreCoin";
    // Above the scenes' own layers, below the loading screen.
    static constexpr int SORTING_ORDER = SortingLayers::POPUPS;

    engine::Ref<CachePopup> popupCacheWardrobe;
    engine::Ref<CachePopup> popupCacheStore;
    engine::Ref<CachePopup> popupCacheDaily;  // sign-in reward
    engine::Ref<CachePopup> popupCacheSpin;
    engine::Ref<CachePopup> popupCacheGallery;
    engine::Ref<CachePopup> popupCacheQuest;
    engine::Ref<CachePopup> popupPreviewPhoto;
    engine::Ref<CachePopup> popupCacheScreenshotFz;
    engine::Ref<CachePopup> popupCachePhotoPermission;
    engine::Ref<CachePopup> popupCacheFreeGift;
    engine::Ref<CachePopup> popupCacheMoreCoin;
    engine::Ref<engine::GameObject> objPopupSavePhoto;  // Yes/No confirmation
    engine::Ref<engine::GameObject> objScreenshotNoti;  // shown by the screenshot flash

    // Builds the bridge with its canvas, holders and confirmation as a root
    // of the active scene (kept across scenes), registering the popups first.
    static MainPopupBridge* Create();

    void Awake() override;

    void ShowGallery(bool refreshData);
    void DisplayWardrobe(bool isHalloween);
    void OnShowWardrobe() { DisplayWardrobe(false); }
    void OnShowHalloween() { DisplayWardrobe(true); }
    // The store also opens from other popups' shortcuts (spin, events), so
    // it comes above whichever of them is open.
    void ShowStore();
    void ShowDaily() { Open(popupCacheDaily.get()); }
    void ShowSpin() { Open(popupCacheSpin.get()); }
    void ShowQuest() { Open(popupCacheQuest.get()); }
    void ShowPreviewPhoto() { Open(popupPreviewPhoto.get()); }
    // The photo code's hook for a refused gallery permission.
    void ShowPhotoPermission() { Open(popupCachePhotoPermission.get()); }
    void ShowFreeGift() { Open(popupCacheFreeGift.get()); }
    void ShowMoreCoin() { Open(popupCacheMoreCoin.get()); }

    // Save-photo confirmation: Yes and No run their stored action once;
    // hiding forgets both.
    void ShowPopupSavePhoto(std::function<void()> actionYes, std::function<void()> actionNo);
    void PopupSavePhotoYesTapped();
    void PopupSavePhotoNoTapped();
    void HidePopupSavePhoto();
    // Connects "ButtonYes" and "ButtonNo" of objPopupSavePhoto; Create does it.
    void ConnectSavePhotoButtons();

    void OnScreenshotFz(std::shared_ptr<const engine::PixelImage> picture);
    // The quit popup's confirm button.
    void OnQuitTapped();

    // Activates a holder, which makes and opens its popup; false when it has
    // none to open.
    // Makes the holder's popup, lets `prepare` set it up (its callbacks, its
    // content) while it is still closed, then opens it.
    static bool Open(CachePopup* holder, const std::function<void(CachePopup&)>& prepare = nullptr);

private:
    void RunSavePhotoAction(std::function<void()>& action);

    std::function<void()> actionYes_;
    std::function<void()> actionNo_;
};
