#include "services/ServicesFeature.h"

#include <memory>

#include "admob/AdMobDriverCommand.h"
#include "applovin/MaxDriverCommand.h"
#include "core/GameRegistry.h"
#include "firebase/FirebaseCommands.h"
#include "services/ServicesStartUpAds.h"

void ServicesFeature::Register(GameRegistry& registry) {
    registry.AddInstallStep(
        [](engine::Engine&) { StartUpAds::Install(std::make_unique<ServicesStartUpAds>()); });
    registry.AddDriverCommands([](engine::Driver& driver, engine::Engine&) {
        engine::firebase::RegisterFirebaseCommands(driver);
        engine::admob::RegisterAdMobDriverCommands(driver);
        engine::applovin::RegisterMaxDriverCommands(driver);
    });
}
