// MemoryStore: a KeyValueStore that lives only in memory. Unit tests use it,
// and it is the fallback when no store has been installed.
#pragma once

#include <map>

#include "storage/KeyValueStore.h"

namespace engine {

class MemoryStore : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    std::vector<Entry> Entries() const override;
    bool Flush() override;
    bool HasPendingWrites() const override { return pending_; }

private:
    const Entry* Find(std::string_view key) const;
    Entry& Slot(std::string_view key);

    std::map<std::string, Entry, std::less<>> values_;
    bool pending_ = false;
};

}  // namespace engine
