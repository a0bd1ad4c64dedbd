#include "match/MatchFeature.h"

#include "core/GameRegistry.h"

// Nothing of this folder is built yet.
void MatchFeature::Register(GameRegistry& /*registry*/) {}
