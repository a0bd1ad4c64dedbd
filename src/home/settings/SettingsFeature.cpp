/*
 * Plugs the service screens into the game through GameRegistry. Register hands over builders and
 * callbacks instead of making anything itself: popups are keyed by their FILE_NAME, the sound
 * player waits for a scene load, and the driver command and content check are left as callbacks.
 * CheckContent can also be called directly.
 */
#include "home/settings/SettingsFeature.h"

#include "core/GameRegistry.h"
#include "home/settings/BackPopup.h"
#include "home/settings/LanguageSelectPopup.h"
#include "home/settings/PopupAdVideo.h"
#include "home/settings/QuitPopup.h"
#include "home/settings/RatePopup.h"
#include "home/settings/SettingPopup.h"
#include "home/settings/SettingsPopups.h"
#include "home/settings/SoundController.h"
#include "home/settings/WatchVideoPopup.h"
#include "resources/ContentCheckRun.h"
#include "runtime/Engine.h"
#include "runtime/SceneManager.h"

namespace {

// The list is kept by hand: a picture newly used by a popup is checked here only once its name is
// added.
constexpr const char* SPRITES[] = {
    "UI/setting_switch_on",
    "UI/setting_switch_off",
    "UI/sound_on",
    "UI/sound_off",
    "UI/music_on",
    "UI/music_off",
    "UI/globe",
    "UI/rate",
    "UI/rate_star_on",
    "UI/rate_star_off",
    "UI/language_selected",
    "UI/language_deselected",
    "UI/quit_door",
    "UI/back_home",
    "UI/video",
    "UI/app_icon",
};

}  // namespace

void SettingsFeature::Register(GameRegistry& registry) {
    registry.AddPopup(SettingPopup::FILE_NAME, &SettingPopup::Build);
    registry.AddPopup(LanguageSelectPopup::FILE_NAME, &LanguageSelectPopup::Build);
    registry.AddPopup(RatePopup::FILE_NAME, &RatePopup::Build);
    registry.AddPopup(QuitPopup::FILE_NAME, &QuitPopup::Build);
    registry.AddPopup(BackPopup::FILE_NAME, &BackPopup::Build);
    registry.AddPopup(PopupAdVideo::FILE_NAME, &PopupAdVideo::Build);
    registry.AddPopup(WatchVideoPopup::FILE_NAME, &WatchVideoPopup::Build);
    registry.AddInstallStep([](engine::Engine& engine) {
        // The sound player is one of the start-up scene's kept objects.
        engine.scenes().sceneLoaded.push_back([](engine::Scene& scene) {
            // Loading scene 0 again makes no second player, since Create returns the existing
            // instance.
            if (scene.buildIndex() == 0) SoundController::Create();
        });
    });
    registry.AddDriverCommands([](engine::Driver& driver, engine::Engine&) {
        SettingsPopups::RegisterDriverCommands(driver);
    });
    registry.AddContentCheck("settings", [](std::vector<ContentProblem>& out) {
        // The findings are appended to out, so problems already gathered there stay in place.
        std::vector<ContentProblem> found = CheckContent();
        out.insert(out.end(), found.begin(), found.end());
    });
}

std::vector<ContentProblem> SettingsFeature::CheckContent() {
    engine::ContentCheckRun run;
    for (const char* sprite : SPRITES)
        run.Sprite(sprite, "src/home/settings", "a service screen's picture");
    return run.problems();
}
