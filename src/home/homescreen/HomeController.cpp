/*
 * Runs the home screen. Start fills the widgets from the saved user data and the configs, listens
 * for task and event changes and shows a banner; after that the tap handlers check locks or the
 * connection and open a popup or load a scene. ShowTrophyHint works out the trophy segment and the
 * city index, which UpdateTrophy and UpdateCityAnimation only display, so it must run before them.
 * Popups opened by file name go through OpenPopup and its holders, while the spin and the store go
 * straight to the popup bridge. Widget references are checked before use, so a screen lacking some
 * of them still works.
 */
#include "home/homescreen/HomeController.h"

#include <algorithm>

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/CachePopup.h"
#include "core/popups/GameSound.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/UiProgressBar.h"
#include "device/Device.h"
#include "home/homescreen/CityAnimation.h"
#include "home/settings/RatePopup.h"
#include "home/settings/SettingPopup.h"
#include "home/settings/SoundController.h"
#include "log/Debug.h"
#include "match/events/EventController.h"
#include "match/events/EventManager.h"
#include "match/events/EventScreens.h"
#include "resources/Resources.h"
#include "rewards/tasks/TaskCell.h"
#include "rewards/tasks/TaskType.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "services/AdManager.h"
#include "services/GameServiceController.h"
#include "storage/PlayerPrefs.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

void Log(std::string_view event) {
    // The event is dropped without notice when the hub or its event logger does not exist.
    if (GameServiceController* hub = GameServiceController::Instance()) {
        if (hub->firebaseEvent) hub->firebaseEvent->LogEvent(event);
    }
}

// Saved picture numbers may not fit the list, so a number out of range gives null and the caller
// clears the sprite. With 4 entries, 0 to 3 are valid, and -1 and 4 give null.
const std::string* At(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[index];
}

}  // namespace

bool HomeController::HasFinishedTask() {
    for (TaskType type : {TaskType::trophy, TaskType::sumScore, TaskType::unlockItem,
                          TaskType::winMatch, TaskType::playMatch}) {
        // A task counts when its goal is reached and its reward is still waiting. At 5 of 5
        // unclaimed the answer is true at once; at 5 of 5 claimed, or 4 of 5, the next type is
        // tried.
        if (TaskCell::GetCurrentCount(type) >= TaskCell::GetProcessSum(type) &&
            !TaskCell::IsClaimed(type))
            return true;
    }
    return false;
}

void HomeController::Awake() {
    ClaimInstance(false);
}

void HomeController::OnDestroy() {}

void HomeController::Start() {
    RefreshAvatar();
    ShowTrophyHint();
    UpdateButtons();
    UpdateTrophy();
    UpdateCityAnimation();
    CheckTutorialHome();
    // Called once directly, because the connection below only reports changes that come later.
    CheckTaskNoti();
    TaskCell::refreshTaskDot().Connect(this, [this] { CheckTaskNoti(); });
    if (EventManager* events = EventManager::Instance())
        events->refreshed.Connect(this, [this] { UpdateEventButtons(); });
    // Also outside the condition above, so the buttons get their first state even when there is no
    // event manager.
    UpdateEventButtons();
    CheckPopupTrophy();
    SettingPopup::showRatePopupHome().Set(this, [this] { ShowRatePopupHome(); });
    if (SoundController* sound = SoundController::Instance())
        sound->PlayMusic(SoundController::MUSIC_HOME);
    // A missing key reads as 0, so the adaptive banner at the bottom is the default and only a
    // stored 1 selects the collapsible one.
    if (engine::PlayerPrefs::GetInt(COLLAPSIBLE_BANNER_KEY, 0) == 1) {
        AdManager::Get().ShowBannerCollap();
    } else {
        AdManager::Get().ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    }
}

void HomeController::RefreshAvatar() {
    // Without the config the method stops here, so the user name is not refreshed either.
    if (!avatarConfig) return;
    if (engine::Image* icon = imageAvatar.get()) {
        const std::string* s = At(avatarConfig->avatarIcons, UserData::selectedAvatar());
        icon->sprite = s ? *s : "";
    }
    if (engine::Image* bg = imageAvatarBackground.get()) {
        const std::string* s =
            At(avatarConfig->avatarBackgrounds, UserData::selectedAvatarBackground());
        bg->sprite = s ? *s : "";
    }
    if (engine::Text* name = textUserName.get()) name->text = UserData::username();
}

void HomeController::ShowTrophyHint() {
    currentTrophy = UserData::currentTrophy();
    if (!trophyRoadConfig) return;
    // The city index from the last call goes in and the new one replaces it below, so the order of
    // these two lines matters.
    segment = TrophySegment::Compute(*trophyRoadConfig, currentTrophy, currentCityIndex);
    currentCityIndex = segment.cityIndex;
    if (GameManagerData* manager = GameManagerData::Instance())
        manager->currentTrophyRange = segment.range;

    engine::RectTransform* hint = goHint.get();
    if (!hint) return;
    // A negative node means there is no reward to point at. Leaving here also keeps the negative
    // number from being used as an index below.
    if (segment.hintNode < 0) {
        hint->gameObject()->SetActive(false);
        return;
    }
    hint->gameObject()->SetActive(true);
    const TrophyRoadNodeReward& node = trophyRoadConfig->listNodeRewards[segment.hintNode];
    if (engine::Image* image = imageHint.get()) image->sprite = node.rewardSprite;
    if (engine::Text* text = textHint.get()) text->text = segment.hintText;
    // Only x follows the segment; y keeps the height the hint was built with.
    engine::Vec2 p = hint->anchoredPosition();
    hint->SetAnchoredPosition({segment.hintX, p.y});
}

void HomeController::UpdateButtons() {
    if (engine::GameObject* lock = goLockSpin.get()) lock->SetActive(IsLockSpin());
    if (engine::GameObject* lock = goLockDecor.get()) lock->SetActive(IsLockDecor());
    if (engine::GameObject* lock = goLockEvent.get()) lock->SetActive(IsLockEvent());
    // Uses the same test as the event lock the other way round, so the lock and the event buttons
    // are not shown together.
    if (engine::GameObject* events = goEventButtons.get()) events->SetActive(!IsLockEvent());
}

void HomeController::UpdateTrophy() {
    // Copies the segment to the manager, which puts the values within reach of code outside this
    // screen. The segment comes from ShowTrophyHint and is not recomputed here.
    if (GameManagerData* manager = GameManagerData::Instance()) {
        manager->currentProcessValue = segment.processValue;
        manager->currentTrophyTarget = segment.target;
        manager->currentTrophyRange = segment.range;
    }
    if (UiProgressBar* bar = trophyBar.get()) bar->SetValue(segment.fill);
    if (engine::Text* text = textTrophy.get()) text->text = segment.text;
}

void HomeController::UpdateCityAnimation() {
    if (!trophyRoadConfig || trophyRoadConfig->listCityUnlocks.empty()) return;
    const auto& cities = trophyRoadConfig->listCityUnlocks;
    // Keeps the index inside the list: with 4 cities, -1 becomes 0 and 7 becomes 3. The check for
    // an empty list above must stay, since the upper bound would otherwise be -1.
    const TrophyRoadUnlockReward& city =
        cities[std::clamp(currentCityIndex, 0, static_cast<int>(cities.size()) - 1)];
    if (engine::Image* image = imageCity.get()) image->sprite = city.citySprite;
    if (engine::Text* name = textCityName.get()) name->text = city.cityName;
    if (CityAnimation* animation = cityAnimation.get()) animation->Play(city.animationName);
}

void HomeController::CheckTutorialHome() {
    // The guide appears only while the saved tutorial step is 0 and its prefab is registered;
    // otherwise the home screen starts without it.
    if (UserData::currentTutorial() != 0) return;
    if (!engine::Resources::HasPrefab(TUTORIAL_HOME_PATH)) return;
    // Over the whole screen and under its popups, so the start popup that
    // Play opens comes over the guide.
    engine::GameObject* tutorial = engine::Resources::Instantiate(TUTORIAL_HOME_PATH, gameObject());
    // Sibling order counts only among children of one parent, so the popup root is moved only when
    // it sits directly under this object, as the guide does.
    if (tutorial && popupRoot && popupRoot->parent() == gameObject()) popupRoot->SetAsLastSibling();
    goTutorialHome = engine::Ref<engine::GameObject>(tutorial);
    Log("tutorial_start");
}

void HomeController::DestroyTutorialHome() {
    if (engine::GameObject* tutorial = goTutorialHome.get()) engine::Destroy(tutorial);
    // IsInternetOff skips its check while this reference is set, so clearing it brings the check
    // back.
    goTutorialHome = nullptr;
}

void HomeController::UpdateEventButtons() {
    for (int i = 0; i < 3; ++i) {
        // The loop number is at once the event type and the place in the button and text arrays,
        // so all three must keep the same order.
        const auto type = static_cast<FashionEventType>(i);
        const bool ended = EventManager::IsEventEnded(type);
        // A claim is looked up only for an ended event. A running event has an empty label and a
        // working button, an ended one says "Ended" and can still be tapped, and a claimed one
        // says "Claimed" and is switched off.
        const bool claimed = ended && EventController::GetFashionEventClaimed(type);
        if (engine::Button* b = buttonEvents[i].get()) b->SetInteractable(!claimed);
        if (engine::Text* t = textEventStates[i].get())
            t->text = claimed ? "Claimed" : ended ? "Ended" : "";
    }
}

void HomeController::CheckTaskNoti() {
    if (engine::GameObject* dot = goNotiTask.get()) dot->SetActive(HasFinishedTask());
}

void HomeController::CheckPopupTrophy() {
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager || !manager->isFullTrophyBar) return;
    // Cleared before the delayed opening, so one filled bar opens the trophy popup once and not on
    // every return to this screen.
    manager->isFullTrophyBar = false;
    Invoke([this] { OpenPopup(TROPHY_POPUP); }, TROPHY_POPUP_DELAY);
}

// True means the player is offline and the no-internet popup has been requested, so the caller
// should simply stop. While the tutorial guide is up the answer is false even offline, which lets
// the guided tap on Play go through.
bool HomeController::IsInternetOff() {
    if (engine::Device::IsInternetReachable() || goTutorialHome) return false;
    OpenPopup(NO_INTERNET_POPUP);
    Log("popup_internet_show");
    return true;
}

void HomeController::OnHomeStartTapped() {
    GameSound::Play(SOUND_CLICK);
    if (IsInternetOff()) return;
    OpenPopup(START_POPUP);
}

void HomeController::OnStartTapped() {
    LoadScene(GameScenes::CHARACTER_SCENE);
}

void HomeController::OnModelTapped() {
    LoadScene(GameScenes::MODEL_SCENE);
    GameSound::Play(SOUND_CLICK);
}

void HomeController::OnDecorTapped() {
    GameSound::Play(SOUND_CLICK);
    if (IsLockDecor()) {
        ShowLockedTip(DECOR_OPEN_FROM);
        return;
    }
    LoadScene(GameScenes::ROOM_DECOR_SCENE);
}

void HomeController::OnSpinTapped() {
    GameSound::Play(SOUND_CLICK);
    if (IsLockSpin()) {
        // This constant is the highest trophy count that is still locked, unlike the decor and
        // event ones, which are the first open count. A value of 9 would therefore make the tip
        // say 10.
        ShowLockedTip(SPIN_LOCKED_AT_MOST + 1);
        return;
    }
    if (MainPopupBridge* bridge = MainPopupBridge::Instance()) bridge->ShowSpin();
}

void HomeController::OnEventsTapped() {
    GameSound::Play(SOUND_CLICK);
    if (IsLockEvent()) {
        ShowLockedTip(EVENTS_OPEN_FROM);
        return;
    }
    OpenPopup(EVENT_POPUP);
}

void HomeController::OnEventTapped(int eventType) {
    GameSound::Play(SOUND_CLICK);
    // No tip here, unlike OnEventsTapped, because UpdateButtons already hides the event button
    // group while the lock holds.
    if (IsLockEvent()) return;
    OpenPopup(EventScreens::PopupName(eventType));
}

void HomeController::OnShowPopupAvatar() {
    OpenPopup(AVATAR_POPUP);
}

void HomeController::OnShowPopupProfile() {
    OpenPopup(PROFILE_POPUP);
}

void HomeController::OnTrophyRoadTapped() {
    GameSound::Play(SOUND_CLICK);
    OpenPopup(TROPHY_POPUP);
}

void HomeController::OnTaskTapped() {
    GameSound::Play(SOUND_CLICK);
    OpenPopup(TASK_POPUP);
}

void HomeController::ShowPopupShop() {
    if (MainPopupBridge* bridge = MainPopupBridge::Instance()) bridge->ShowStore();
}

void HomeController::OnSettingsTapped() {
    GameSound::Play(SOUND_CLICK);
    OpenPopup(SettingPopup::FILE_NAME);
}

void HomeController::ShowRatePopupHome() {
    // The popup opens after a delay, and the callback marks it as the home one. The rate component
    // is reached through the holder, and the mark is left out if it is not found.
    Invoke(
        [this] {
            OpenPopup(RatePopup::FILE_NAME, [](CachePopup& holder) {
                if (auto* rate = holder.GetOriginComponent<RatePopup>()) rate->isHomePopup = true;
            });
        },
        GameManagerData::RATING_POPUP_DELAY);
}

// Finds or makes the holder of one popup file. The name is the key: "PopupA" is kept in a child
// called "HolderPopupA", so opening it again reuses that child instead of adding another.
CachePopup* HomeController::Holder(const std::string& fileName) {
    engine::GameObject* root = popupRoot ? popupRoot.get() : gameObject();
    const std::string name = "Holder" + fileName;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i);
        // Null if a child has the name but no CachePopup; OpenPopup then returns false.
        if (child->name() == name) return child->GetComponent<CachePopup>();
    }
    engine::GameObject* holder = engine::GameObject::Create(name, root);
    holder->AddComponent<engine::RectTransform>()->Stretch();
    // Switched off before CachePopup is added, so the file name and the tablet flag are set before
    // the holder first becomes active.
    holder->SetActive(false);
    auto* cache = holder->AddComponent<CachePopup>();
    cache->popupFileName = fileName;
    cache->checkTablet = true;
    return cache;
}

bool HomeController::OpenPopup(const std::string& fileName,
                               const std::function<void(CachePopup&)>& prepare) {
    CachePopup* holder = Holder(fileName);
    if (!holder) return false;
    // Other features add buttons to this screen after it is built; the
    // popups must still come above every one of them.
    if (engine::GameObject* root = popupRoot.get()) root->SetAsLastSibling();
    return MainPopupBridge::Open(holder, prepare);
}

void HomeController::ShowLockedTip(int trophies) {
    engine::Text* tip = textLockedTip.get();
    if (!tip) return;
    tip->text = "Reach " + std::to_string(trophies) + " trophies to unlock";
    // The parent is switched when there is one, so whatever surrounds the text appears and
    // disappears with it.
    engine::GameObject* go =
        tip->gameObject()->parent() ? tip->gameObject()->parent() : tip->gameObject();
    go->SetActive(true);
    // The timer holds a Ref and not the bare pointer, because the object may be destroyed within
    // the 1.5 seconds; the Ref then gives null and nothing is done.
    engine::Ref<engine::GameObject> ref(go);
    Invoke(
        [ref] {
            if (engine::GameObject* g = ref.get()) g->SetActive(false);
        },
        1.5f);
}

void HomeController::LoadScene(int sceneId) {
    if (GameManagerData* manager = GameManagerData::Instance()) {
        manager->LoadToScene(sceneId, LOADING_SECONDS);
    } else {
        // Without a manager the scene is loaded directly, and the loading time is not used.
        engine::Scenes().LoadScene(sceneId);
    }
}
