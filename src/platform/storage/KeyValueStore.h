// KeyValueStore: the persistent map from a text key to an int, a float or a
// text value that every piece of player state lives in. Readers pass their
// default; a value of another type than the one asked for reads as the
// default. Booleans are ints (1 is true, anything else reads false).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    enum class ValueType { Int, Float, String };

    // One stored entry, for listings (the automation driver's "prefs").
    struct Entry {
        std::string key;
        ValueType type = ValueType::Int;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    virtual ~KeyValueStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Booleans are stored as ints; only exactly 1 reads as true.
    bool GetBool(std::string_view key, bool defaultValue = false) const {
        return GetInt(key, defaultValue ? 1 : 0) == 1;
    }
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    // Every entry, sorted by key.
    virtual std::vector<Entry> Entries() const = 0;

    // Makes every write so far durable. The engine calls it at pause and quit
    // (and, through EndFrame(), at the end of each frame that wrote). Returns false
    // when the write could not be committed (the values stay in memory and
    // are retried at the next flush).
    virtual bool Flush() = 0;
    virtual bool HasPendingWrites() const = 0;

    // The engine's end-of-frame commit. A store that is failing to save may
    // try less often here than at an explicit Flush().
    virtual void EndFrame() {
        if (HasPendingWrites()) Flush();
    }

    // While on, every write is committed at once. The engine turns it on while
    // paused: no frame ends then to commit what the driver or a pause handler
    // writes, and a paused app may be killed without another word.
    virtual void SetWriteThrough(bool on) { (void)on; }
};

}  // namespace engine
