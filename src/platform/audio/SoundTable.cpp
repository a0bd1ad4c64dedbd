/*
 * Turns the JSON text of a sound table into two lists whose positions are the entries' indexes.
 * Parse reads plain records first, then passes the effects and the music through BySlot, which
 * drops unusable entries with a warning, so one bad entry costs only itself. An empty slot marks
 * an index without a usable entry.
 */
#include "audio/SoundTable.h"

#include <algorithm>

#include "json/RecordJson.h"
#include "log/Debug.h"
#include "resources/Resources.h"

namespace engine {

namespace {

std::vector<std::optional<SoundEntry>> BySlot(const std::vector<SoundEntry>& entries,
                                              std::string_view list,
                                              std::string_view documentName) {
    std::vector<std::optional<SoundEntry>> slots;
    auto warn = [&](const SoundEntry& e, const std::string& why) {
        Debug::LogWarning(std::string(documentName) + ": " + std::string(list) + " entry " +
                          std::to_string(e.index) + " (\"" + e.file + "\") " + why);
    };
    for (const SoundEntry& entry : entries) {
        if (entry.index < 0 || entry.index > SoundTable::MAX_INDEX) {
            warn(entry, "has an index outside 0.." + std::to_string(SoundTable::MAX_INDEX) +
                            " and is skipped");
            continue;
        }
        if (!Resources::IsSafePath(entry.file)) {
            warn(entry, "has a file path outside the content folder and is skipped");
            continue;
        }
        std::size_t i = static_cast<std::size_t>(entry.index);
        // Grows only to the highest index accepted so far: entries 0 and 4 give five slots, with 1
        // to 3 empty.
        if (slots.size() <= i) slots.resize(i + 1);
        if (slots[i]) warn(entry, "repeats an index; the later entry is used");
        slots[i] = entry;
        // Clamped on the stored copy, so a volume of 1.5 becomes 1 with no warning.
        slots[i]->volume = std::clamp(entry.volume, 0.0f, 1.0f);
    }
    return slots;
}

}  // namespace

SoundTable SoundTable::Parse(std::string_view text, std::string_view documentName) {
    SoundTableData data;
    FromJson(text, data, documentName);
    SoundTable table;
    table.effects_ = BySlot(data.effects, "effects", documentName);
    table.music_ = BySlot(data.music, "music", documentName);
    return table;
}

}  // namespace engine
