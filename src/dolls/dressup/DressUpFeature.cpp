/*
 * Hands the game registry three entry points: the scene builder, the driver command and the art
 * check. Nothing is built or checked here; the registry gets functions to call later.
 */
#include "dolls/dressup/DressUpFeature.h"

#include "core/GameRegistry.h"
#include "dolls/dressup/DressUpCommand.h"
#include "dolls/dressup/DressUpContentCheck.h"
#include "dolls/dressup/DressUpScreen.h"

void DressUpFeature::Register(GameRegistry& registry) {
    registry.AddScene(CHARACTER_SCENE_PATH, &DressUpScreen::BuildScene);
    registry.AddDriverCommands(
        [](engine::Driver& driver, engine::Engine&) { DressUpCommand::Register(driver); });
    registry.AddContentCheck("dolls: dress-up art", [](std::vector<ContentProblem>& out) {
        std::vector<ContentProblem> found = DressUpContentCheck::Run();
        // Appends to the list, so problems already in it from other checks stay.
        out.insert(out.end(), found.begin(), found.end());
    });
}
