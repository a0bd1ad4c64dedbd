/*
 * Links the stored sound and music switches to the engine's SoundPlayer and gives buttons their
 * click. Awake claims the single instance and connects the UserData hooks and the GameSound music
 * slot; Start then copies the stored switches into the player. From there, changed switches and
 * track requests arrive through those connections. No switch state is kept here: soundOn and
 * musicOn ask the engine player each time.
 */
#include "home/settings/SoundController.h"

#include "audio/SoundPlayer.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/GameSound.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"

namespace {

// Marks a button that already plays the click, so a second pass adds none.
class ClickSoundTag : public engine::Component {};

}  // namespace

SoundController* SoundController::Create() {
    if (SoundController* existing = Instance()) return existing;
    return engine::GameObject::Create("SoundController")->AddComponent<SoundController>();
}

engine::SoundPlayer& SoundController::Player() {
    return engine::Engine::Get().Module<engine::SoundPlayer>();
}

void SoundController::Awake() {
    // A second instance leaves here before connecting anything, so each switch change is handled
    // once.
    if (!ClaimInstance(true)) return;
    // Storing a switch goes through here first, from any screen.
    UserData::hooks().applySound.Connect(this, [this](bool on) { SettingSound(on); });
    UserData::hooks().applyMusic.Connect(this, [this](bool on) { SettingMusic(on); });
    // Screens below this folder start their scene's track through here.
    GameSound::musicPlayer().Set(this, [this](int index) { PlayMusic(index); });
}

// Sets the player directly instead of through SettingMusic, which would also start a track.
void SoundController::Start() {
    Player().SetSoundOn(UserData::soundOn());
    Player().SetMusicOn(UserData::musicOn());
}

int SoundController::listAudios() const {
    return Player().effectCount();
}
int SoundController::listMusics() const {
    return Player().musicCount();
}
bool SoundController::soundOn() const {
    return Player().soundOn();
}
bool SoundController::musicOn() const {
    return Player().musicOn();
}

void SoundController::PlaySound(int index) {
    // With 3 effects, indices 0 to 2 play; -1 and 3 are ignored.
    if (!soundOn() || index < 0 || index >= listAudios()) return;
    GameSound::Play(index);
}

void SoundController::PlayMusic(int index) {
    if (!musicOn() || index < 0 || index >= listMusics()) return;
    Player().PlayMusic(index);  // stops the track that plays
}

void SoundController::SettingSound(bool on) {
    Player().SetSoundOn(on);
}

void SoundController::SettingMusic(bool on) {
    // The switch is set before PlayMusic, which tests musicOn(): turned on, the scene's track
    // passes that test; turned off, the call returns there and starts nothing.
    Player().SetMusicOn(on);
    const bool character =
        engine::Engine::Get().scenes().GetActiveScene().buildIndex() == GameScenes::CHARACTER_SCENE;
    PlayMusic(character ? MUSIC_CHARACTER : MUSIC_HOME);
}

void SoundController::ForceStop() {
    Player().StopSound();
}

void SoundController::PlayRandomMusic() {
    const int count = listMusics();
    // An empty table leaves no index to draw.
    if (count <= 0) return;
    Player().PlayMusic(engine::Random::Range(0, count), false);
}

// Works on the buttons present at the time of the call. Buttons added under root later have no
// click until another pass, which skips those already tagged.
void SoundController::AddSoundForButtons(engine::GameObject* root) {
    if (!root) return;
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
        engine::GameObject* go = button->gameObject();
        if (go->GetComponent<ClickSoundTag>()) continue;
        go->AddComponent<ClickSoundTag>();
        engine::Ref<SoundController> self(this);
        button->onClick.Connect(button, [self] {
            if (self) self->OnButtonClick();
        });
    }
}
