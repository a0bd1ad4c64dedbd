#include "home/HomeFeature.h"

#include "core/GameRegistry.h"
#include "home/SceneComposition.h"
#include "home/settings/SettingsFeature.h"

void HomeFeature::Register(GameRegistry& registry) {
    SceneComposition::Register(registry);
    // Settings, language, rating, quit and back popups, and the sound player.
    SettingsFeature::Register(registry);
}
