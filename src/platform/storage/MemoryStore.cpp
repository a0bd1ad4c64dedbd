/*
 * Keeps the entries in memory, each with one type at a time. Getters look up through Find and
 * leave the store unchanged, while setters go through Slot, which creates a missing entry and
 * marks a write as pending until Flush.
 */
#include "storage/MemoryStore.h"

namespace engine {

const KeyValueStore::Entry* MemoryStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

KeyValueStore::Entry& MemoryStore::Slot(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), Entry{}).first;
        // The entry repeats its key so that Entries can return plain copies of the entries.
        it->second.key = std::string(key);
    }
    // Set even if the caller then stores the same value again.
    pending_ = true;
    return it->second;
}

int MemoryStore::GetInt(std::string_view key, int defaultValue) const {
    const Entry* e = Find(key);
    // Types are not converted: after SetFloat with 3.0, GetInt on that key returns the default.
    return e && e->type == ValueType::Int ? e->intValue : defaultValue;
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
    const Entry* e = Find(key);
    return e && e->type == ValueType::Float ? e->floatValue : defaultValue;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Entry* e = Find(key);
    return e && e->type == ValueType::String ? e->stringValue : std::string(defaultValue);
}

bool MemoryStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void MemoryStore::SetInt(std::string_view key, int value) {
    Entry& e = Slot(key);
    // Replacing the whole entry clears the value of its former type; the key is copied into the
    // new entry first, so it survives.
    e = Entry{e.key, ValueType::Int, value, 0.0f, {}};
}

void MemoryStore::SetFloat(std::string_view key, float value) {
    Entry& e = Slot(key);
    e = Entry{e.key, ValueType::Float, 0, value, {}};
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    Entry& e = Slot(key);
    e = Entry{e.key, ValueType::String, 0, 0.0f, std::string(value)};
}

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key changes nothing and so leaves no pending write.
    if (it == values_.end()) return;
    values_.erase(it);
    pending_ = true;
}

std::vector<KeyValueStore::Entry> MemoryStore::Entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, entry] : values_) out.push_back(entry);
    return out;
}

bool MemoryStore::Flush() {
    // There is nothing to write out, so a flush just clears the mark and succeeds.
    pending_ = false;
    return true;
}

}  // namespace engine
