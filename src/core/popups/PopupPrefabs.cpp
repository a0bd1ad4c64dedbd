/*
 * Fills the engine's prefab registry with functions that build popups in code, keyed by the popup
 * folder plus a file name. RegisterAll walks the placeholder table, then adds the two popups built
 * here. Each goes through RegisterIfMissing, which leaves an existing entry alone and, when asked,
 * adds a tablet key that instantiates the phone one. Each builder receives the parent to build
 * under and returns the popup's root object.
 */
#include "core/popups/PopupPrefabs.h"

#include "core/popups/AnimationPopup.h"
#include "core/popups/CachePopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/popups/PlaceholderPopup.h"
#include "core/popups/PopupLayout.h"
#include "core/ui/kit/UiChoice.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

const std::vector<PopupPrefabs::Placeholder>& PopupPrefabs::Placeholders() {
    // Made on the first call and shared by later ones, so the returned reference stays valid for
    // the rest of the run.
    static const std::vector<Placeholder> list = {
        {MainPopupBridge::WARDROBE_POPUP, "Wardrobe"},
        {MainPopupBridge::STORE_POPUP, "Store"},
        {MainPopupBridge::DAILY_POPUP, "Daily reward"},
        {MainPopupBridge::SPIN_POPUP, "Daily spin"},
        {MainPopupBridge::GALLERY_POPUP, "Gallery"},
        {MainPopupBridge::QUEST_POPUP, "Daily tasks"},
        {MainPopupBridge::PREVIEW_PHOTO_POPUP, "Photo preview"},
        {MainPopupBridge::SCREENSHOT_POPUP, "Screenshot"},
        {MainPopupBridge::PHOTO_PERMISSION_POPUP, "Photo access"},
        {MainPopupBridge::FREE_GIFT_POPUP, "Free gift"},
        {MainPopupBridge::MORE_COIN_POPUP, "More coins"},
    };
    return list;
}

void PopupPrefabs::RegisterAll() {
    for (const Placeholder& p : Placeholders()) {
        // The entry is captured by value, so the builder keeps its own copies of the name and
        // title for as long as the registry holds it.
        RegisterIfMissing(p.fileName, true, [p](engine::GameObject* parent) {
            return PlaceholderPopup::Build(parent, p.fileName, p.title);
        });
    }
    RegisterIfMissing(SAVE_PHOTO_POPUP, true, &BuildSavePhotoPopup);
    // Passing false stops RegisterIfMissing after the phone key, so the notice gets no tablet
    // entry.
    RegisterIfMissing(SCREENSHOT_NOTI, false, &BuildScreenshotNoti);
}

// The two keys are tested separately: a screen that registered only its tablet layout keeps it and
// still gets the phone entry filled in. For "PopupSavePhoto" the phone key is PREFAB_FOLDER
// followed by that name, and the tablet key has TABLET_PREFIX between the two.
void PopupPrefabs::RegisterIfMissing(
    const std::string& fileName, bool withTablet,
    std::function<engine::GameObject*(engine::GameObject*)> builder) {
    std::string phone = std::string(CachePopup::PREFAB_FOLDER) + fileName;
    if (!engine::Resources::HasPrefab(phone))
        engine::Resources::RegisterPrefab(phone, std::move(builder));
    if (!withTablet) return;
    std::string tablet =
        std::string(CachePopup::PREFAB_FOLDER) + CachePopup::TABLET_PREFIX + fileName;
    // Looked up when built, so a phone layout registered later is used too.
    if (!engine::Resources::HasPrefab(tablet)) {
        // Captures the phone key rather than the builder, which may already have been moved into
        // the registry above. If the phone key was taken beforehand, the tablet popup therefore
        // shows that layout and not the one passed in.
        engine::Resources::RegisterPrefab(tablet, [phone](engine::GameObject* parent) {
            return engine::Resources::Instantiate(phone, parent);
        });
    }
}

engine::GameObject* PopupPrefabs::BuildSavePhotoPopup(engine::GameObject* parent) {
    PopupLayout::Parts parts =
        PopupLayout::Build(parent, SAVE_PHOTO_POPUP, "Save photo", {920.0f, 700.0f});
    // A question wants an answer: Yes or No, no corner close.
    parts.closeButton->gameObject()->SetActive(false);
    UiLabel::Add(parts.body, "TextMessage", SAVE_PHOTO_QUESTION,
                 UiPlace::Fill().Inset(0.0f, 150.0f, 0.0f, 0.0f), {.fontSize = 52});
    // The screen that opens it wires the answers.
    UiChoice::Add(parts.body, UiChoice::BOTTOM_EDGE, {"ButtonNo", "No", "UI/button_secondary"},
                  {"ButtonYes", "Yes", "UI/button_primary"});
    return parts.root;
}

engine::GameObject* PopupPrefabs::BuildScreenshotNoti(engine::GameObject* parent) {
    engine::RectTransform* root = UiRect::Create(SCREENSHOT_NOTI, parent, UiPlace::Fill());
    // The root is switched off before its children and animator are added, so the fields below are
    // set while the notice is hidden. It is returned inactive, and the caller has to activate it.
    root->gameObject()->SetActive(false);
    // The anchor is the middle of the bottom edge, so the 420 is measured up from there whatever
    // the screen's height.
    engine::RectTransform* content = UiRect::Create(
        "Content", root, UiPlace::At({0.0f, 420.0f}, {760.0f, 150.0f}).Anchor({0.5f, 0.0f}));
    UiImage::Add(content, "UI/panel", false);
    UiLabel::Fill(content, "TextMessage", SCREENSHOT_SAVED, {.fontSize = 44});
    // A toast: rises in, stays two seconds, never blocks taps or makes a sound.
    auto* animator = root->gameObject()->AddComponent<AnimationPopup>();
    // The animator sits on the full-size root but is pointed at the inner box.
    animator->content = content;
    animator->animationType = PopupAnimationType::moveDown;
    animator->showDuration = 2.0f;
    animator->muteSound = true;
    return root->gameObject();
}
