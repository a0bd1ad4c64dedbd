#include "match/MatchFeature.h"

#include "core/GameRegistry.h"
#include "core/GameScenes.h"
#include "match/fashion/MatchCommand.h"
#include "match/fashion/MatchContentCheck.h"
#include "match/fashion/MatchHomeButton.h"
#include "match/fashion/MatchScreen.h"
#include "match/fashion/PopupStart.h"
#include "match/fashion/PopupStartPrefab.h"
#include "match/fashion/PopupTopicSelector.h"
#include "runtime/Engine.h"
#include "runtime/SceneManager.h"

void MatchFeature::Register(GameRegistry& registry) {
    // The fashion match.
    registry.AddPopup(PopupStart::PREFAB_NAME, &PopupStartPrefab::Build);
    registry.AddPopup(PopupTopicSelector::PREFAB_NAME, &PopupStartPrefab::BuildTopicSelector);
    registry.AddDriverCommands(
        [](engine::Driver& driver, engine::Engine&) { MatchCommand::Register(driver); });
    registry.AddContentCheck("match", GameRegistry::ContentRunFn(&MatchContentCheck::Run));
    registry.AddInstallStep([](engine::Engine& engine) {
        engine.scenes().sceneLoaded.push_back([](engine::Scene& scene) {
            if (scene.buildIndex() == GameScenes::HOME_SCENE) MatchHomeButton::AddTo(scene);
            if (scene.buildIndex() == GameScenes::CHARACTER_SCENE) MatchScreen::Attach(scene);
        });
    });
}
