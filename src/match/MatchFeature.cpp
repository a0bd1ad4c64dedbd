/*
 * Hands the registry what the fashion match and the events need: popup builders, driver commands,
 * a content check and install steps. Registration itself opens nothing; the install steps hook
 * scene loading, so the home scene gets its match button and the character scene its match screen
 * as each loads. A second hook links match scores to EventController's stored event scores.
 */
#include "match/MatchFeature.h"

#include "core/GameManagerData.h"
#include "core/GameRegistry.h"
#include "core/GameScenes.h"
#include "dolls/dressup/DressUpTopic.h"
#include "match/events/EventController.h"
#include "match/events/EventScreens.h"
#include "match/fashion/MatchCommand.h"
#include "match/fashion/MatchContentCheck.h"
#include "match/fashion/MatchHomeButton.h"
#include "match/fashion/MatchResult.h"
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
        // A match dresses in its own topic, whatever look the dress-up was left with.
        DressUpTopic::matchPending() = [] { return MatchScreen::pending(); };
        engine.scenes().sceneLoaded.push_back([](engine::Scene& scene) {
            if (scene.buildIndex() == GameScenes::HOME_SCENE) MatchHomeButton::AddTo(scene);
            if (scene.buildIndex() == GameScenes::CHARACTER_SCENE) MatchScreen::Attach(scene);
        });
    });

    // Fashion events: the hub and one screen per event; an event match's
    // score goes to its event for as long as the launch's manager lives.
    registry.AddInstallStep([](engine::Engine& engine) {
        // Links the score signal to the current manager, or does nothing while there is none. It
        // runs once at install and again after each start scene load, when a manager may have
        // appeared.
        auto connect = [] {
            if (GameManagerData* manager = GameManagerData::Instance()) {
                MatchResult::fashionEventScore().Connect(manager, [](int type, int score) {
                    // The type arrives as a plain int, so it is checked before the cast; a value
                    // outside 0 to 2 adds no score.
                    if (type >= 0 && type <= 2)
                        EventController::IncreaseScoreForFashionEvent(
                            static_cast<FashionEventType>(type), score);
                });
            }
        };
        connect();
        engine.scenes().sceneLoaded.push_back([connect](engine::Scene& scene) {
            if (scene.buildIndex() == GameScenes::START_SCENE) connect();
        });
    });
    registry.AddPopup(EventScreens::HUB_POPUP, &EventScreens::BuildHub);
    for (int i = 0; i < 3; ++i) {
        const auto type = static_cast<FashionEventType>(i);
        // The type is captured by value because the builder may run long after the loop has ended.
        registry.AddPopup(EventScreens::PopupName(i), [type](engine::GameObject* parent) {
            return EventScreens::BuildEventScreen(parent, type);
        });
    }
}
