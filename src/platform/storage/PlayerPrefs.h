// PlayerPrefs: the game's door to the key-value store. The engine installs
// its store here at start; game code (the profile facade, every feature's
// keys) reads and writes through these calls and never sees which store it is.
#pragma once

#include <string>
#include <string_view>

#include "storage/KeyValueStore.h"

namespace engine {

class PlayerPrefs {
public:
    // The store every call goes to; nullptr restores a process-wide memory
    // store, so that nothing crashes before the engine has set one.
    static void Install(KeyValueStore* store);
    static KeyValueStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return Store().GetBool(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }

    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) {
        Store().SetString(key, value);
    }
    static void SetBool(std::string_view key, bool value) { Store().SetBool(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }

    static bool Save() { return Store().Flush(); }
};

}  // namespace engine
