// HomeController: the home screen of scene 2. It shows the player's avatar,
// the trophy bar toward the next city with the next reward's hint, the
// current city with its looping animation, the feature buttons (spin, decor
// and events open by trophies) with their dots, and sends every button to
// its popup or scene. It reads the profile when it starts and follows later
// changes only through its refresh calls.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/AvatarSpriteConfig.h"
#include "rewards/trophyroad/TrophyRoadConfig.h"
#include "rewards/trophyroad/TrophySegment.h"
#include "runtime/Object.h"
#include "runtime/Singleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class CachePopup;
class CityAnimation;
class UiProgressBar;

class HomeController : public engine::SingleInstance<HomeController> {
public:
    // Feature gates: locked while the trophies are at or below / below these.
    static constexpr int SPIN_LOCKED_AT_MOST = 16;
    static constexpr int DECOR_OPEN_FROM = 15;
    static constexpr int EVENTS_OPEN_FROM = 5;
    static constexpr float LOADING_SECONDS = 1.0f;
    static constexpr float TROPHY_POPUP_DELAY = 1.0f;
    static constexpr int SOUND_CLICK = 0;
    static constexpr const char* COLLAPSIBLE_BANNER_KEY = "show_collapsible_banner_home_scene";
    static constexpr const char* TUTORIAL_HOME_PATH = "Popups/TutorialHome";
    // Popups of this screen, under "Popups/".
    static constexpr const char* START_POPUP = "PopupStart";
    static constexpr const char* TOPICS_POPUP = "PopupTopicSelector";
    static constexpr const char* NO_INTERNET_POPUP = "PopupNoInternet";
    static constexpr const char* TROPHY_POPUP = "PopupTrophyRoad";
    static constexpr const char* AVATAR_POPUP = "PopupAvatar";
    static constexpr const char* PROFILE_POPUP = "PopupProfile";
    static constexpr const char* EVENT_POPUP = "PopupEvent";
    static constexpr const char* TASK_POPUP = "PopupTask";

    // Whether some daily task has reached its target and is not claimed.
    static bool HasFinishedTask();

    int currentTrophy = 0;
    int currentCityIndex = 0;
    TrophySegment segment;

    std::shared_ptr<TrophyRoadConfig> trophyRoadConfig;
    std::shared_ptr<AvatarSpriteConfigScriptable> avatarConfig;

    // Screen parts (the builder sets them).
    engine::Ref<engine::Image> imageAvatar;
    engine::Ref<engine::Image> imageAvatarBackground;
    engine::Ref<engine::Text> textUserName;
    engine::Ref<UiProgressBar> trophyBar;
    engine::Ref<engine::Text> textTrophy;
    engine::Ref<engine::RectTransform> goHint;
    engine::Ref<engine::Image> imageHint;
    engine::Ref<engine::Text> textHint;
    engine::Ref<engine::Image> imageCity;
    engine::Ref<engine::Text> textCityName;
    engine::Ref<CityAnimation> cityAnimation;
    engine::Ref<engine::GameObject> goLockSpin;
    engine::Ref<engine::GameObject> goLockDecor;
    engine::Ref<engine::GameObject> goLockEvent;
    engine::Ref<engine::GameObject> goEventButtons;  // the three events
    std::array<engine::Ref<engine::Button>, 3> buttonEvents;
    std::array<engine::Ref<engine::Text>, 3> textEventStates;
    engine::Ref<engine::GameObject> goNotiTask;
    engine::Ref<engine::GameObject> goTutorialHome;
    engine::Ref<engine::Text> textLockedTip;
    engine::Ref<engine::GameObject> popupRoot;  // where this screen's popups go

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsLockSpin() const { return currentTrophy <= SPIN_LOCKED_AT_MOST; }
    bool IsLockDecor() const { return currentTrophy < DECOR_OPEN_FROM; }
    bool IsLockEvent() const { return currentTrophy < EVENTS_OPEN_FROM; }
    // Offline and not in the home tutorial: the no-internet popup shows.
    bool IsInternetOff();

    void RefreshAvatar();
    void ShowTrophyHint();
    void UpdateButtons();
    void UpdateTrophy();
    void UpdateCityAnimation();
    void CheckTutorialHome();
    void CheckTaskNoti();
    // Each event button: "Ended" or "Claimed" under it, and not tappable
    // once its ended run's reward is claimed.
    void UpdateEventButtons();
    void CheckPopupTrophy();
    void DestroyTutorialHome();

    // Buttons.
    void OnHomeStartTapped();
    void OnStartTapped();
    void OnModelTapped();
    void OnDecorTapped();
    void OnSpinTapped();
    void OnEventsTapped();
    void OnEventTapped(int eventType);
    void OnShowPopupAvatar();
    void OnShowPopupProfile();
    void OnTrophyRoadTapped();
    void OnTaskTapped();
    void ShowPopupShop();
    void OnSettingsTapped();
    // This screen's own rate popup, a moment later (the settings' rate button).
    void ShowRatePopupHome();

    // Opens one of this screen's popups (made once, kept); false when the
    // popup cannot be made. `prepare` sets the made popup up before it opens.
    bool OpenPopup(const std::string& fileName,
                   const std::function<void(CachePopup&)>& prepare = nullptr);
    // "Reach N trophies to unlock" for a moment over the screen.
    void ShowLockedTip(int trophies);

private:
    CachePopup* Holder(const std::string& fileName);
    void LoadScene(int sceneId);
};
