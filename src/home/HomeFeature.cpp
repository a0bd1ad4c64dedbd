#include "home/HomeFeature.h"

#include "core/GameRegistry.h"
#include "home/SceneComposition.h"

void HomeFeature::Register(GameRegistry& registry) {
    SceneComposition::Register(registry);
}
