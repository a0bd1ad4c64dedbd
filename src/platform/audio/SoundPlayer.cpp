/*
 * Plays the effects and music of a SoundTable by index through SDL_mixer. SetTable decodes the
 * effects into chunks_, position for position with the table, while a music file is opened only
 * when its track starts. Without a device the player still keeps its table and switches but plays
 * nothing. FreeSounds has to run before the table is replaced or the device is closed.
 */
#include "audio/SoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "log/Debug.h"
#include "resources/Resources.h"
#include "resources/TextFile.h"

namespace engine {

namespace {

// The mixer's device is one per process; players share it, counted.
int deviceUsers = 0;

bool OpenDevice(std::string& why) {
    if (deviceUsers > 0) {
        ++deviceUsers;
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        why = Mix_GetError();
        // Undoes the init above, so a failed open leaves no SDL reference behind. The user count
        // is not raised either, which is why only a player with device_ set may call CloseDevice.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Enough voices for a burst of rewards over a button click.
    Mix_AllocateChannels(16);
    ++deviceUsers;
    return true;
}

void CloseDevice() {
    // With three players the first two closings only lower the count to 2 and 1; the third shuts
    // the mixer.
    if (--deviceUsers > 0) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // As the render module does: the last subsystem gone, SDL frees the rest.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int MixVolume(float volume) {
    // Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and 0.3 gives 38.4, rounded to 38.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::string ContentFile(const std::string& file) {
    return (Resources::ContentRoot() / file).string();
}

}  // namespace

SoundPlayer::SoundPlayer() {
    std::string why;
    device_ = OpenDevice(why);
    if (!device_) {
        Debug::LogWarning("Audio: no audio device (" + why + "); the game stays silent");
    } else if (const char* driver = SDL_GetCurrentAudioDriver()) {
        Debug::Log(std::string("Audio: playing through the ") + driver + " driver");
    }
}

SoundPlayer::SoundPlayer(Engine&) : SoundPlayer() {
    LoadTable();
}

SoundPlayer::~SoundPlayer() {
    // Chunks and music must be freed while the mixer is still open, so this precedes CloseDevice.
    FreeSounds();
    if (device_) CloseDevice();
}

bool SoundPlayer::LoadTable(std::string_view path) {
    std::string name = "content/" + std::string(path) + ".json";
    auto text = Resources::LoadText(path);
    if (!text) {
        Debug::LogWarning("Audio: no sound table at " + name);
        // A missing table also drops the sounds of the previous one instead of leaving them
        // playable.
        SetTable({});
        return false;
    }
    SetTable(SoundTable::Parse(*text, name));
    return true;
}

void SoundPlayer::SetTable(SoundTable table) {
    FreeSounds();
    table_ = std::move(table);
    // The index belonged to the old table; keeping it would let StartMusic read a wrong or absent
    // entry.
    currentMusic_ = -1;
    warnedEffects_.clear();
    warnedMusic_.clear();
    if (!device_) return;
    // Effects are short: all are decoded now, so a tap never waits on a file.
    chunks_.assign(table_.effects().size(), nullptr);
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        const auto& entry = table_.effects()[i];
        // A gap or a failed load leaves a null in its slot, so later effects keep their table
        // index.
        if (!entry) continue;
        // Decoded whole into memory, so the file is checked first.
        if (std::string error; !TextFile::FitsCap(ContentFile(entry->file), error)) {
            Debug::LogWarning("Audio: cannot load effect " + std::to_string(i) + ": " + error);
            continue;
        }
        chunks_[i] = Mix_LoadWAV(ContentFile(entry->file).c_str());
        if (!chunks_[i]) {
            Debug::LogWarning("Audio: cannot load effect " + std::to_string(i) + " (" +
                              entry->file + "): " + Mix_GetError());
            continue;
        }
        Mix_VolumeChunk(chunks_[i], MixVolume(entry->volume));
    }
}

void SoundPlayer::FreeSounds() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    // Freeing a chunk stops the channels that play it.
    for (Mix_Chunk* chunk : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    chunks_.clear();
}

bool SoundPlayer::Known(const std::vector<std::optional<SoundEntry>>& list, int index,
                        const char* what, std::set<int>& warned) {
    if (index >= 0 && index < static_cast<int>(list.size()) &&
        list[static_cast<std::size_t>(index)])
        return true;
    // insert succeeds only the first time, so asking for a missing index on every tap logs one
    // warning per table.
    if (warned.insert(index).second) {
        Debug::LogWarning("Audio: the sound table has no " + std::string(what) + " " +
                          std::to_string(index));
    }
    return false;
}

void SoundPlayer::PlaySound(int index) {
    if (!soundOn_ || !Known(table_.effects(), index, "effect", warnedEffects_)) return;
    // Tested after Known, so missing effects are reported on silent machines too. It must precede
    // the lookup below, because chunks_ is empty without a device.
    if (!device_) return;
    // Channel -1 takes the first free one; when all 16 are busy the sound is dropped. The 0 means
    // no repeats.
    if (Mix_Chunk* chunk = chunks_[static_cast<std::size_t>(index)]) Mix_PlayChannel(-1, chunk, 0);
}

void SoundPlayer::StopSound() {
    if (device_) Mix_HaltChannel(-1);
}

Mix_Chunk* SoundPlayer::ChunkOf(int index) const {
    if (index < 0 || index >= static_cast<int>(chunks_.size())) return nullptr;
    return chunks_[static_cast<std::size_t>(index)];
}

void SoundPlayer::StopSound(int index) {
    Mix_Chunk* chunk = device_ ? ChunkOf(index) : nullptr;
    if (!chunk) return;
    // The mixer knows its voices only by channel: halt those holding this effect.
    int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        // A finished channel still names the last chunk it played, so Mix_Playing is needed as
        // well.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
    }
}

void SoundPlayer::PlayMusic(int index, std::optional<bool> loop) {
    // While music is off the request is dropped: currentMusic_ keeps the track chosen before, and
    // that is what SetMusicOn starts.
    if (!musicOn_ || !Known(table_.music(), index, "music track", warnedMusic_)) return;
    currentMusic_ = index;
    // The caller's choice wins over the table's loop flag.
    currentLoop_ = loop.value_or(table_.music()[static_cast<std::size_t>(index)]->loop);
    StartMusic();
}

void SoundPlayer::StartMusic() {
    if (!device_ || currentMusic_ < 0) return;
    // Asking for the track already playing also comes through here, so it starts again from the
    // beginning.
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    const SoundEntry& entry = *table_.music()[static_cast<std::size_t>(currentMusic_)];
    // Tracks stream from their file; only the one playing is open.
    music_ = Mix_LoadMUS(ContentFile(entry.file).c_str());
    if (!music_) {
        // Shares its set with Known, so a broken track is reported once however often it is
        // requested.
        if (warnedMusic_.insert(currentMusic_).second) {
            Debug::LogWarning("Audio: cannot load music " + std::to_string(currentMusic_) + " (" +
                              entry.file + "): " + Mix_GetError());
        }
        return;
    }
    Mix_VolumeMusic(MixVolume(entry.volume));
    Mix_PlayMusic(music_, currentLoop_ ? -1 : 0);
}

void SoundPlayer::StopMusic() {
    // The file stays open and currentMusic_ is kept, so switching music off and on restarts the
    // same track.
    if (device_ && music_) Mix_HaltMusic();
}

void SoundPlayer::SetSoundOn(bool on) {
    soundOn_ = on;
    if (!on) StopSound();
}

void SoundPlayer::SetMusicOn(bool on) {
    // Without this, setting true twice would restart the track.
    if (on == musicOn_) return;
    musicOn_ = on;
    if (on) {
        StartMusic();
    } else {
        StopMusic();
    }
}

void SoundPlayer::SetPaused(bool paused) {
    if (!device_) return;
    if (paused) {
        // Channel -1 means all effect channels; music is outside them and needs its own call.
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

bool SoundPlayer::IsSoundPlaying() const {
    // Paused channels still count as playing.
    return device_ && Mix_Playing(-1) > 0;
}

bool SoundPlayer::IsSoundPlaying(int index) const {
    Mix_Chunk* chunk = device_ ? ChunkOf(index) : nullptr;
    if (!chunk) return false;
    // An argument of -1 only reports the channel count and changes nothing.
    int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
}

bool SoundPlayer::IsMusicPlaying() const {
    return device_ && music_ && Mix_PlayingMusic() != 0;
}

}  // namespace engine
