/*
 * Hands core's popups and content check to the registry as functions to be called later, so
 * registering builds no popup and reads no content. Placeholders go in at fallback priority, the
 * two real popups above them.
 */
#include "core/CoreFeature.h"

#include "core/CoreContentCheck.h"
#include "core/GameRegistry.h"
#include "core/popups/PlaceholderPopup.h"
#include "core/popups/PopupPrefabs.h"

void CoreFeature::Register(GameRegistry& registry) {
    // The screen that fills a placeholder registers the same name from its
    // own folder and wins.
    for (const PopupPrefabs::Placeholder& p : PopupPrefabs::Placeholders()) {
        // Captures p by value, since the loop's reference ends with each pass while the registry
        // keeps the function.
        registry.AddPopup(
            p.fileName,
            [p](engine::GameObject* parent) {
                return PlaceholderPopup::Build(parent, p.fileName, p.title);
            },
            GameRegistry::Priority::Fallback);
    }
    registry.AddPopup(PopupPrefabs::SAVE_PHOTO_POPUP, &PopupPrefabs::BuildSavePhotoPopup);
    registry.AddPopup(PopupPrefabs::SCREENSHOT_NOTI, &PopupPrefabs::BuildScreenshotNoti,
                      GameRegistry::Priority::Regular, false);
    // Appends to the shared list, keeping problems already in it.
    registry.AddContentCheck("core", [](std::vector<ContentProblem>& out) {
        std::vector<ContentProblem> found = CoreContentCheck::Run();
        out.insert(out.end(), found.begin(), found.end());
    });
}
