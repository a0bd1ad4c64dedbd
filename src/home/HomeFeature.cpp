/*
 * Adds the home folder's scenes, popups, content check and driver commands to the registry it is
 * handed; nothing is built here, only functions are stored for later. The scene composition goes
 * first and the settings and tutorial features add their own parts. Three popups get simple
 * placeholder builders at fallback priority, so that the home buttons have something to open.
 */
#include "home/HomeFeature.h"

#include "core/GameRegistry.h"
#include "core/GameScenes.h"
#include "core/popups/PlaceholderPopup.h"
#include "home/SceneComposition.h"
#include "home/homescreen/HomeContentCheck.h"
#include "home/homescreen/HomeController.h"
#include "home/homescreen/HomeDriverCommands.h"
#include "home/homescreen/HomeScreenBuilder.h"
#include "home/homescreen/PopupAvatar.h"
#include "home/homescreen/PopupNoInternet.h"
#include "home/homescreen/PopupProfile.h"
#include "home/settings/SettingsFeature.h"
#include "home/tutorial/HomeTutorialFeature.h"

void HomeFeature::Register(GameRegistry& registry) {
    SceneComposition::Register(registry);
    // Settings, language, rating, quit and back popups, and the sound player.
    SettingsFeature::Register(registry);
    // The home tutorial and the step tutorial's tips.
    HomeTutorialFeature::Register(registry);
    // SceneComposition files a fallback builder under this same path; this one is added without
    // the fallback priority and takes its place.
    registry.AddScene(GameScenes::ALL[GameScenes::HOME_SCENE].path, &HomeScreenBuilder::BuildScene);
    // HomeContentCheck::Run has two overloads; the lambda picks the one that writes into the run
    // shared with the other checks.
    registry.AddContentCheck("home", GameRegistry::ContentRunFn([](engine::ContentCheckRun& run) {
                                 HomeContentCheck::Run(run);
                             }));
    registry.AddDriverCommands(
        [](engine::Driver& driver, engine::Engine&) { HomeDriverCommands::Register(driver); });
    registry.AddPopup(HomeController::PROFILE_POPUP, &PopupProfile::Build);
    registry.AddPopup(HomeController::AVATAR_POPUP, &PopupAvatar::Build);
    registry.AddPopup(HomeController::NO_INTERNET_POPUP, &PopupNoInternet::Build);
    // Screens the home buttons open before their own change registers them.
    const std::pair<const char*, const char*> placeholders[] = {
        {HomeController::START_POPUP, "Fashion match"},
        {HomeController::TOPICS_POPUP, "Topics"},
        {HomeController::TASK_POPUP, "Daily tasks"},
    };
    for (const auto& [file, title] : placeholders) {
        // Copied into strings and captured by value, because the builder runs long after the loop
        // variables are gone.
        std::string name = file, heading = title;
        registry.AddPopup(
            name,
            [name, heading](engine::GameObject* parent) {
                return PlaceholderPopup::Build(parent, name, heading);
            },
            GameRegistry::Priority::Fallback);
    }
}
