/*
 * Keeps one shared set of hooks, created on first use.
 */
#include "rewards/chest/ChestHooks.h"

ChestHooks& ChestHooks::Get() {
    static ChestHooks hooks;
    return hooks;
}
