// ChestHooks: what the reward screens after a match tell the screen that
// opened them. The match screen connects with itself as the owner; the chest
// and the chest room raise returnToMatch when the player is done with them.
#pragma once

#include "runtime/Signal.h"

struct ChestHooks {
    // The chest closed without opening the room, or the room closed itself.
    engine::Signal<> returnToMatch;

    static ChestHooks& Get();
};
