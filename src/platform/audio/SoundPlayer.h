// SoundPlayer: plays the sound table's effects (overlapping, by index) and
// one music track at a time through SDL2_mixer, with the player's sound-on
// and music-on switches. Without an audio device it says so once and stays
// silent; every call still works. An index the table does not fill plays
// nothing. One player at a time owns the mixer's music.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "audio/SoundTable.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class Engine;

class SoundPlayer {
public:
    // An empty table: LoadTable or SetTable fills it.
    SoundPlayer();
    // As an engine module (Engine::Module<SoundPlayer>()): loads the
    // authored table, content/Audio/SoundTable.json.
    explicit SoundPlayer(Engine& engine);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Replaces the table (stopping what plays); false when it is missing.
    bool LoadTable(std::string_view path = "Audio/SoundTable");
    void SetTable(SoundTable table);

    // Effect `index` once, over whatever else plays; only while sound is on.
    void PlaySound(int index);
    // Stops every effect.
    void StopSound();
    // Stops every playing copy of effect `index`; the other effects play on.
    void StopSound(int index);
    // Stops the music and plays track `index`, looping as the table says
    // unless `loop` says otherwise; only while music is on.
    void PlayMusic(int index, std::optional<bool> loop = std::nullopt);
    void StopMusic();

    // Sound off stops the effects; music off stops the track, and music on
    // starts the chosen track again.
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    bool soundOn() const { return soundOn_; }
    bool musicOn() const { return musicOn_; }
    // Holds everything while the app is in the background.
    void SetPaused(bool paused);

    int effectCount() const { return static_cast<int>(table_.effects().size()); }
    int musicCount() const { return static_cast<int>(table_.music().size()); }
    // The chosen track, -1 before any.
    int currentMusic() const { return currentMusic_; }
    bool hasDevice() const { return device_; }
    bool IsSoundPlaying() const;
    // Whether a copy of effect `index` is playing.
    bool IsSoundPlaying(int index) const;
    bool IsMusicPlaying() const;

private:
    void FreeSounds();
    void StartMusic();
    // Warns once per index that the table does not fill.
    bool Known(const std::vector<std::optional<SoundEntry>>& list, int index, const char* what,
               std::set<int>& warned);
    // The loaded effect `index`, or null.
    Mix_Chunk* ChunkOf(int index) const;

    bool device_ = false;
    SoundTable table_;
    std::vector<Mix_Chunk*> chunks_;  // by effect index; null where missing
    Mix_Music* music_ = nullptr;
    int currentMusic_ = -1;
    bool currentLoop_ = true;
    bool soundOn_ = true;
    bool musicOn_ = true;
    std::set<int> warnedEffects_;
    std::set<int> warnedMusic_;
};

}  // namespace engine
