// SettingPopup: the settings ("Popups/SettingPopup"): the sound and music
// switches, each a button whose picture and background follow the stored
// switch, the language list (only when the remote configuration enables
// localisation) and the rating.
#pragma once

#include <string>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Query.h"
#include "runtime/Signal.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class SettingPopup : public engine::Component {
public:
    static constexpr const char* FILE_NAME = "SettingPopup";
    static constexpr const char* SHOW_EVENT = "popup_setting_show";

    engine::Ref<engine::Image> buttonSound;  // the pictures on the switches
    engine::Ref<engine::Image> buttonMusic;
    engine::Ref<engine::Image> backgroundSound;
    engine::Ref<engine::Image> backgroundMusic;
    engine::Ref<engine::GameObject> buttonLanguage;
    engine::Ref<engine::GameObject> buttonRate;
    std::string sprtSoundOn = "UI/sound_on";
    std::string sprtSoundOff = "UI/sound_off";
    std::string sprtMusicOn = "UI/music_on";
    std::string sprtMusicOff = "UI/music_off";
    std::string sprtButtonOn = "UI/setting_switch_on";
    std::string sprtButtonOff = "UI/setting_switch_off";

    // The home screen shows its own rate popup; it answers with itself as
    // the owner while it exists. Unanswered, the start-up one shows.
    static engine::Query<void()>& showRatePopupHome();
    // The home screen's topic popup, raised by ShowPopupTopic.
    static engine::Signal<>& showPopupTopic();

    static engine::GameObject* Build(engine::GameObject* parent);

    void Awake() override;
    void OnEnable() override;

    void OnSoundTapped();
    void OnMusicTapped();
    void OnRateTapped();
    void OnLanguageTapped();
    void ShowPopupTopic();

private:
    void Refresh();
};
