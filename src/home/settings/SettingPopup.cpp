/*
 * Builds the settings popup and answers its taps. Build lays out the frame, the two switches and
 * the rate and language buttons, and stores the images and buttons that later steps change. Awake
 * fits the button rows to the remote configuration, while OnEnable and each switch tap go through
 * Refresh, which redraws both switches from UserData; the popup keeps no on/off state of its own.
 * The home screen's rating and topic popups are reached through two static channels, so this code
 * needs no include of that screen.
 */
#include "home/settings/SettingPopup.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/ui/MainCanvas.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "home/settings/LanguageSelectPopup.h"
#include "home/settings/SettingsAnalytics.h"
#include "home/settings/SettingsPopups.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "services/GameServiceController.h"
#include "services/RemoteConfigController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

// background is the Image on the button's own object, picture the one on its "Icon" child. Build
// copies both into the popup's fields so that Refresh can change their sprites.
struct Switch {
    engine::Image* background;
    engine::Image* picture;
};

// A square switch: its background carries the button, the picture sits on it.
Switch AddSwitch(engine::RectTransform* body, const std::string& name, const std::string& label,
                 float x, SettingPopup* popup, void (SettingPopup::*onTap)()) {
    const engine::Vec2 size{300.0f, 300.0f};
    engine::Button* button = UiButton::Add(body, name, "", UiPlace::At({x, 160.0f}, size),
                                           {.sprite = popup->sprtButtonOn});
    // The tap handler holds a Ref and tests it before the call, so a tap does nothing once the
    // popup is gone. onTap is a member pointer, which lets one helper serve both switches.
    engine::Ref<SettingPopup> self(popup);
    button->onClick.Connect(popup, [self, onTap] {
        if (self) (self.get()->*onTap)();
    });
    auto* rt = button->gameObject()->GetComponent<engine::RectTransform>();
    engine::Image* picture = UiImage::Add(
        UiRect::Create("Icon", rt, UiPlace::At({0.0f, 10.0f}, {190.0f, 190.0f})), "", false);
    UiLabel::Add(body, name + "Label", label, UiPlace::At({x, -30.0f}, {300.0f, 70.0f}),
                 {.fontSize = 44, .bold = true});
    return {button->gameObject()->GetComponent<engine::Image>(), picture};
}

}  // namespace

// The function-local static is made on the first call and shared by all callers, so it is ready
// even for code that runs during static initialisation. showPopupTopic works the same way.
engine::Query<void()>& SettingPopup::showRatePopupHome() {
    static engine::Query<void()> query;
    return query;
}

engine::Signal<>& SettingPopup::showPopupTopic() {
    static engine::Signal<> signal;
    return signal;
}

engine::GameObject* SettingPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, "SettingPopup", "Settings", {900.0f, 1080.0f});
    auto* popup = parts.root->AddComponent<SettingPopup>();
    // The switches stand 380 units apart (-190 to 190) and are 300 wide, which leaves a gap of 80.
    Switch sound =
        AddSwitch(parts.body, "ButtonSound", "Sound", -190.0f, popup, &SettingPopup::OnSoundTapped);
    Switch music =
        AddSwitch(parts.body, "ButtonMusic", "Music", 190.0f, popup, &SettingPopup::OnMusicTapped);
    popup->backgroundSound = sound.background;
    popup->buttonSound = sound.picture;
    popup->backgroundMusic = music.background;
    popup->buttonMusic = music.picture;

    engine::Ref<SettingPopup> self(popup);
    engine::Button* rate =
        UiButton::Add(parts.body, "ButtonRate", "Rate us",
                      UiPlace::At({0.0f, -170.0f}, {600.0f, 140.0f}), {}, [self] {
                          if (self) self->OnRateTapped();
                      });
    UiImage::Add(UiRect::Create("Icon", &engine::RectTransform::Of(*rate->gameObject()),
                                UiPlace::At({-230.0f, 0.0f}, {100.0f, 100.0f})),
                 "UI/rate", false);
    engine::Button* language = UiButton::Add(parts.body, "ButtonLanguage", "Language",
                                             UiPlace::At({0.0f, -330.0f}, {600.0f, 140.0f}),
                                             {.sprite = "UI/button_secondary"}, [self] {
                                                 if (self) self->OnLanguageTapped();
                                             });
    UiImage::Add(UiRect::Create("Icon", &engine::RectTransform::Of(*language->gameObject()),
                                UiPlace::At({-230.0f, 0.0f}, {100.0f, 100.0f})),
                 "UI/globe", false);
    popup->buttonLanguage = language->gameObject();
    popup->buttonRate = rate->gameObject();
    return parts.root;
}

void SettingPopup::Awake() {
    GameServiceController* hub = GameServiceController::Instance();
    // With no hub, no configController or the flag off, the language button is hidden.
    const bool localize = hub && hub->configController && hub->configController->isEnableLocalize;
    if (buttonLanguage) buttonLanguage->SetActive(localize);
    // Alone, the rate button sits between the two rows' places.
    if (!localize && buttonRate) {
        auto* rt = buttonRate->GetComponent<engine::RectTransform>();
        // -250 is the midpoint of the two rows Build uses: (-170 + -330) / 2.
        if (rt) rt->SetAnchoredPosition({0.0f, -250.0f});
    }
}

void SettingPopup::OnEnable() {
    if (MainCanvas* canvas = MainCanvas::Current()) canvas->ChangeToCameraRenderMode();
    // Redrawn on every showing, so a switch changed elsewhere while the popup was hidden shows its
    // new state.
    Refresh();
    SettingsAnalytics::Log(SHOW_EVENT);
}

// Reads the stored values anew and picks two sprites per switch. With sound on and music off, the
// sound switch gets sprtSoundOn over sprtButtonOn, the music switch sprtMusicOff over
// sprtButtonOff. Null images are skipped.
void SettingPopup::Refresh() {
    const bool sound = UserData::soundOn(), music = UserData::musicOn();
    if (buttonSound) buttonSound->sprite = sound ? sprtSoundOn : sprtSoundOff;
    if (backgroundSound) backgroundSound->sprite = sound ? sprtButtonOn : sprtButtonOff;
    if (buttonMusic) buttonMusic->sprite = music ? sprtMusicOn : sprtMusicOff;
    if (backgroundMusic) backgroundMusic->sprite = music ? sprtButtonOn : sprtButtonOff;
}

void SettingPopup::OnSoundTapped() {
    // The value is stored before Refresh runs, because Refresh reads it back from UserData; the
    // other way round the switch would show the old state.
    UserData::soundOn(!UserData::soundOn());
    Refresh();
}

void SettingPopup::OnMusicTapped() {
    UserData::musicOn(!UserData::musicOn());
    Refresh();
}

void SettingPopup::OnRateTapped() {
    const bool home =
        engine::Engine::Get().scenes().GetActiveScene().buildIndex() == GameScenes::HOME_SCENE;
    if (home && showRatePopupHome()) {
        showRatePopupHome()();
        return;
    }
    // Elsewhere (or before the home screen answers) the start-up canvas's
    // popup shows, a frame later and then after the manager's own delay.
    Invoke(
        [] {
            if (GameManagerData* manager = GameManagerData::Instance()) manager->ShowRatingPopUp();
        },
        0.0f);
}

void SettingPopup::OnLanguageTapped() {
    SettingsPopups::Open(LanguageSelectPopup::FILE_NAME);
}

void SettingPopup::ShowPopupTopic() {
    showPopupTopic().Invoke();
}
