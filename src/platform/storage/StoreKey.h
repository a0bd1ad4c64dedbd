// StoreKey<T>: one store key declared once with its type and its default, and
// read and written through PlayerPrefs. Features declare their new keys this
// way, so a key's text, type and default live in one place:
//     static constexpr engine::StoreKey<int> KEY_SPIN_COUNT{"keySpinCount", 0};
//     KEY_SPIN_COUNT.Set(KEY_SPIN_COUNT.Get() + 1);
// T is int, float, bool (stored as an int, 1 is true) or std::string (its
// default is held as text, so the key stays a compile-time constant).
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "storage/PlayerPrefs.h"

namespace engine {

template <class T>
class StoreKey {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                      std::is_same_v<T, std::string>,
                  "a store key holds an int, a float, a bool or a std::string");
    using Default = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

public:
    constexpr StoreKey(std::string_view key, Default defaultValue = Default{})
        : key_(key), default_(defaultValue) {}

    constexpr std::string_view key() const { return key_; }
    constexpr Default defaultValue() const { return default_; }

    // The stored value, or the default when the key is absent.
    T Get() const {
        if constexpr (std::is_same_v<T, int>) {
            return PlayerPrefs::GetInt(key_, default_);
        } else if constexpr (std::is_same_v<T, float>) {
            return PlayerPrefs::GetFloat(key_, default_);
        } else if constexpr (std::is_same_v<T, bool>) {
            return PlayerPrefs::GetBool(key_, default_);
        } else {
            return PlayerPrefs::GetString(key_, default_);
        }
    }
    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, int>) {
            PlayerPrefs::SetInt(key_, value);
        } else if constexpr (std::is_same_v<T, float>) {
            PlayerPrefs::SetFloat(key_, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            PlayerPrefs::SetBool(key_, value);
        } else {
            PlayerPrefs::SetString(key_, value);
        }
    }
    bool Has() const { return PlayerPrefs::HasKey(key_); }
    void Delete() const { PlayerPrefs::DeleteKey(key_); }

private:
    std::string_view key_;
    Default default_;
};

}  // namespace engine
