// SoundTable: the authored list of sound effects and music tracks, by index
// (content/Audio/SoundTable.json; its format is described in
// content/Audio/README.md). Bad entries are warned about and left out; the
// rest of the table still loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SoundEntry {
    int index = -1;
    std::string name;
    std::string file;     // content-relative, with its extension: "Audio/click.wav"
    float volume = 1.0f;  // 0..1
    bool loop = true;     // music only

    template <class V>
    void Fields(V& v) {
        v("index", index);
        v("name", name);
        v("file", file);
        v("volume", volume);
        v("loop", loop);
    }
};

struct SoundTableData {
    std::vector<SoundEntry> effects;
    std::vector<SoundEntry> music;

    template <class V>
    void Fields(V& v) {
        v("effects", effects);
        v("music", music);
    }
};

class SoundTable {
public:
    // Highest index accepted, so a typo cannot make a table of millions.
    static constexpr int MAX_INDEX = 999;

    // From JSON text; documentName names it in warnings.
    static SoundTable Parse(std::string_view text, std::string_view documentName);

    // Slots by index; an index no entry names is empty.
    const std::vector<std::optional<SoundEntry>>& effects() const { return effects_; }
    const std::vector<std::optional<SoundEntry>>& music() const { return music_; }

private:
    std::vector<std::optional<SoundEntry>> effects_;
    std::vector<std::optional<SoundEntry>> music_;
};

}  // namespace engine
