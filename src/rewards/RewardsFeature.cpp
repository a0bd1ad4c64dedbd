#include "rewards/RewardsFeature.h"

#include "core/GameRegistry.h"

// Nothing of this folder is built yet.
void RewardsFeature::Register(GameRegistry& /*registry*/) {}
