#include "decor/DecorFeature.h"

#include "core/GameRegistry.h"

// Nothing of this folder is built yet.
void DecorFeature::Register(GameRegistry& /*registry*/) {}
