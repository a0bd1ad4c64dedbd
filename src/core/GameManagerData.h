// GameManagerData: the game-wide manager that lives for the whole run. It
// owns the state handed between scenes and the in-memory saved collections
// (dolls, photos, background slots, unlocked items), loads them once per
// launch and writes each one as a JSON document when a screen asks for a save.
// It also moves the game between scenes behind the loading bar, picks the
// first ad after launch, and owns the coin and item notices and the back-key
// popups of the start-up canvas.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FashionEventConfig.h"
#include "core/SavedCollections.h"
#include "core/StartUpHooks.h"
#include "runtime/Query.h"
#include "runtime/Signal.h"
#include "runtime/Singleton.h"
#include "tween/TweenHandle.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Image;
class Text;
}  // namespace engine

class AnimationPopup;

class MainPopupBridge;

// What the photo saves need from the decor view; the view answers and
// connects with itself as the owner while it exists. With no view up,
// nothing is collected and no notice shows.
struct DecorViewHooks {
    struct PlacedObject {
        ImageDecoreItemData data;
        bool isDoll = false;
    };
    // The placed objects in view order (first drawn first).
    engine::Query<std::vector<PlacedObject>()> placedObjects;
    engine::Query<int()> selectedBackgroundId;
    engine::Signal<> showSavedNoti;
    engine::Signal<> showSaveFailedNoti;
    engine::Signal<> clearUnsavedChanges;
};

class GameManagerData : public engine::SingleInstance<GameManagerData> {
public:
    // Scene changes: the bar appears after this delay, and the change (or the
    // bar's action) happens once the bar is past LOADING_ACTION_FILL.
    static constexpr float LOADING_DELAY = 0.2f;
    static constexpr float LOADING_ACTION_FILL = 0.95f;
    static constexpr float START_UP_LOADING_DURATION = 7.0f;
    static constexpr float CHARACTER_DECORE_DURATION = 0.8f;
    static constexpr float RATING_POPUP_DELAY = 0.7f;
    static constexpr float TRACKING_REQUEST_DELAY = 0.05f;
    static constexpr float COIN_NOTICE_SECONDS = 1.5f;
    static constexpr const char* DEFAULT_ENEMY_NAME = "Emma";

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Start-up and scene flow.
    void LoadToScene(int sceneId, float duration);
    void LoadSceneCharacterDecore();
    void ShowLoadingPopup(float duration, std::function<void()> executeAction, float delay);
    void LoadingScene();
    void StartGame();
    void ForceStartGame() { StartGame(); }
    // The first ad after launch: an app-open ad or an interstitial.
    void ShowAppOpenAndInterFlash();
    void CheckDailyReward();
    void CheckTaskRefreshDaily();
    StartUpHooks& startUpHooks() { return startUpHooks_; }

    // Notices and the back-key popups.
    void ShowRatingPopUp();
    // Credits the coins at once, every time; the notice shows one at a time
    // and adds up what arrives while it is on screen.
    void OnCoinReward(int value, bool isMembershipReward = false);
    void ShowPopupReceiveItem(const std::string& itemSprite);
    bool IsQuitOrRatePopupShowing() const;
    void OnBackKey();

    // The match opponent.
    void GetListEnemyName();
    void SetRandomEnemyName();
    engine::GameObject* GetCurrentBannerBackground() const;

    // Cross-scene state.
    bool isCanShowPopupQuit = true;
    bool isBannerBottom = false;
    std::string strListNames;  // authored: the opponent names joined by ";"
    std::vector<std::string> listEnemyNames;
    std::string randomEnemyName = DEFAULT_ENEMY_NAME;
    std::optional<FashionEventModelData> selectedFashionEvent;
    std::string enemyAvatar_icon;        // sprite path; empty: none
    std::string enemyAvatar_background;  // sprite path; empty: none
    int fashionEventIndexToSumScore = -1;
    // Set by every match entry; the match's first tab change clears it and shows no ad.
    bool isStartTapped = false;
    int currentTrophyRange = 30;
    int currentTrophyTarget = 30;
    int currentProcessValue = 0;
    bool isFullTrophyBar = false;
    int selectedCharacterItemTab = 1;
    bool isTryingWardrobe = false;
    bool isBackgroundEdit = false;
    bool isIndiaCountry = false;

    // Screen parts of the start-up canvas (StartUpCanvas fills them in).
    engine::Ref<engine::GameObject> loadingPopup;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Image> characterImage;
    std::vector<std::string> loadingSprites;  // authored
    engine::Ref<AnimationPopup> coinRewardPopup;
    engine::Ref<engine::Text> coinRewardText;
    engine::Ref<AnimationPopup> popupReceiveItem;
    engine::Ref<engine::Image> receiveItemIcon;
    engine::Ref<AnimationPopup> popupQuit;
    engine::Ref<AnimationPopup> popupRate;
    engine::Ref<engine::GameObject> bannerBackgroundTop;
    engine::Ref<engine::GameObject> bannerBackgroundBottom;

    // Collections: loading.
    void LoadData();
    void LoadImageDecoreData();
    void LoadUserItemData();
    void LoadBackgroundDecoreData();

    // Dolls.
    void SaveData();
    void SaveNewCharacter(DollDecoreData& character);
    void RemoveCharacter(const DollDecoreData& character);
    DollDecoreData* GetCharacterDataWithId(int id);
    void SetSelectedCharacter(const DollDecoreData& data);
    DollDecoreData& selectedCharacter();

    // Photos and backgrounds.
    void SaveDataWithImageDecore();
    void SaveImageDecoreData(bool isAddNew);
    void SaveBackgroundDecoreData();
    void SaveAllDecoreImageItems(bool saveBackgroundOnly);
    void ChangeDataBackgroundColor(float r, float g, float b, float a);
    void SetSelectedPhoto(const ImageDecoreData& data);
    void SetSelectedBackground(const ImageDecoreData& data);
    ImageDecoreData& selectedPhoto();
    ImageDecoreData& selectedBackground();

    UserDollData& userData() { return m_userData; }
    UserDecoreData& userDecoreData() { return m_userDecoreData; }
    UserBackgroundDecoreData& userBackgroundData() { return m_userBackgroundData; }
    UserItemManager& userItemManager() { return m_userItemManager; }

    DecorViewHooks& decorView() { return decorView_; }

    // The game-wide popups of the start-up scene; the bridge sets it.
    engine::Ref<MainPopupBridge> mainPopupController;

private:
    // A selection is a record of its collection, or a record of its own that
    // is not saved yet (a new doll, a new photo).
    template <class T>
    struct Selection {
        int index = -1;  // into the collection; -1: the detached record
        T detached;
    };
    template <class T, class List>
    static T& Resolve(Selection<T>& s, List& list);
    template <class T, class List>
    static void Select(Selection<T>& s, List& list, const T& data);

    UserDollData m_userData;
    UserDecoreData m_userDecoreData;
    UserBackgroundDecoreData m_userBackgroundData;
    UserItemManager m_userItemManager;
    Selection<DollDecoreData> m_selectedCharacter;
    Selection<ImageDecoreData> m_selectedPhoto;
    Selection<ImageDecoreData> m_selectedBackground;
    DecorViewHooks decorView_;

    void RequestTrackingPermission() {}  // nothing to ask for on this platform
    static void ShowPopup(AnimationPopup* popup);

    StartUpHooks startUpHooks_;
    std::shared_ptr<engine::AsyncOperation> homeSceneLoad_;
    engine::TweenHandle loadingTween_;
    int coinNoticeValue_ = 0;  // what the coin notice on screen shows
};
