/*
 * Keeps one raw pointer to the installed store, never deleted here; each Store() call reads it
 * afresh and falls back when null.
 */
#include "storage/PlayerPrefs.h"

#include "storage/MemoryStore.h"

namespace engine {

namespace {

KeyValueStore*& Installed() {
    static KeyValueStore* store = nullptr;
    return store;
}

}  // namespace

void PlayerPrefs::Install(KeyValueStore* store) {
    Installed() = store;
}

KeyValueStore& PlayerPrefs::Store() {
    static MemoryStore fallback;
    KeyValueStore* store = Installed();
    return store ? *store : fallback;
}

}  // namespace engine
