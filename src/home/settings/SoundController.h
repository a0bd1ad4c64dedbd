// SoundController: the game's one sound player, kept for the whole run. It
// plays effects by index and the music tracks (0 home and the other scenes,
// 1 the character scene) over the engine's sound player, follows the
// player's sound and music switches (they are stored through UserData, which
// calls SettingSound / SettingMusic first), and gives buttons their click.
// Popups in lower folders keep playing through GameSound, which reaches the
// same engine player and so obeys the same switches.
#pragma once

#include "runtime/Component.h"
#include "runtime/Singleton.h"

namespace engine {
class GameObject;
class SoundPlayer;
}  // namespace engine

class SoundController : public engine::SingleInstance<SoundController> {
public:
    static constexpr int SOUND_CLICK = 0;
    static constexpr int SOUND_POPUP_CLOSE = 1;
    static constexpr int SOUND_POPUP_OPEN = 2;
    static constexpr int MUSIC_HOME = 0;
    static constexpr int MUSIC_CHARACTER = 1;

    // Creates the kept player object once; later calls return the same one.
    static SoundController* Create();

    void Awake() override;
    void Start() override;

    // Effect `index` once, overlapping, while sound is on; an index beyond
    // the table is ignored.
    void PlaySound(int index);
    // Stops the music and starts track `index`, while music is on.
    void PlayMusic(int index);
    void SettingSound(bool on);
    // Switches the music and starts the scene's track (1 in the character
    // scene, else 0) when it comes on.
    void SettingMusic(bool on);
    // Stops every effect.
    void ForceStop();
    // One uniformly chosen track, played once.
    void PlayRandomMusic();
    // Gives every button under root (inactive ones too) the click sound,
    // once each however often it is called.
    void AddSoundForButtons(engine::GameObject* root);
    // The button click action.
    void OnButtonClick() { PlaySound(SOUND_CLICK); }

    // How many effects and tracks the authored table gives.
    int listAudios() const;
    int listMusics() const;
    bool soundOn() const;
    bool musicOn() const;

private:
    static engine::SoundPlayer& Player();
};
