/*
 * Registers with the game registry what the services add to an engine: an install step that puts
 * in the start-up ads, the driver commands of the sandboxes, and a content check.
 */
#include "services/ServicesFeature.h"

#include <memory>

#include "admob/AdMobDriverCommand.h"
#include "applovin/MaxDriverCommand.h"
#include "core/GameRegistry.h"
#include "firebase/FirebaseCommands.h"
#include "services/ServicesContentCheck.h"
#include "services/ServicesStartUpAds.h"

void ServicesFeature::Register(GameRegistry& registry) {
    registry.AddInstallStep(
        [](engine::Engine&) { StartUpAds::Install(std::make_unique<ServicesStartUpAds>()); });
    registry.AddDriverCommands([](engine::Driver& driver, engine::Engine&) {
        engine::firebase::RegisterFirebaseCommands(driver);
        engine::admob::RegisterAdMobDriverCommands(driver);
        engine::applovin::RegisterMaxDriverCommands(driver);
    });
    registry.AddContentCheck("services", [](std::vector<ContentProblem>& out) {
        std::vector<ContentProblem> found = ServicesContentCheck::Run();
        // Appended, so problems already in the list are kept.
        out.insert(out.end(), found.begin(), found.end());
    });
}
