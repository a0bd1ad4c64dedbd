// UserData: the player's profile (balances, counters, selections, flags and
// per-item unlock states) over the key-value store. It keeps no copy: every
// read goes to the store with the accessor's default, every write lands at
// once. Each value has a getter and a setter of the same name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/Signal.h"

class UserData {
public:
    // What some writes refresh on screen. A screen connects with itself as
    // the owner (hooks().refreshCoin.Connect(this, ...)), so its handler goes
    // with it. A signal is never re-entered: a handler that writes its own
    // value again does not raise it a second time.
    struct Hooks {
        engine::Signal<> refreshCoin;           // after coin is stored
        engine::Signal<> refreshTicket;         // after ticket is stored
        engine::Signal<> refreshSpinDot;        // after spinTicket is stored
        engine::Signal<bool> applySound;        // before soundOn is stored
        engine::Signal<bool> applyMusic;        // before musicOn is stored
        engine::Signal<> refreshDecorNewMarks;  // after a decor item is unlocked as new
        engine::Signal<> refreshWardrobeDot;    // after a premium doll is unlocked
        engine::Signal<> refreshKey;            // after currentKey is stored
        engine::Signal<> refreshTrophy;         // after currentTrophy is stored
    };
    static Hooks& hooks();
    static void ClearHooks();

    // Currencies and collectables.
    static int coin();
    static void coin(int value);
    static int ticket();
    static void ticket(int value);
    static int spinTicket();
    static void spinTicket(int value);
    static int currentKey();
    static void currentKey(int value);
    static int currentTrophy();
    static void currentTrophy(int value);

    // Counters and progress.
    static int totalGames();
    static void totalGames(int value);
    static int totalStartedGames();
    static void totalStartedGames(int value);
    static int totalWins();
    static void totalWins(int value);
    static int highestScore();
    static void highestScore(int value);
    static int userActiveDay();
    static void userActiveDay(int value);
    static int userSession();
    static void userSession(int value);
    static int daySignin();
    static void daySignin(int value);
    static std::string dateSignin();  // a day string
    static void dateSignin(std::string_view value);
    static int trophyRoadNodeClaimedIndex();
    static void trophyRoadNodeClaimedIndex(int value);
    static int trophyRoadCityClaimedIndex();
    static void trophyRoadCityClaimedIndex(int value);
    static int currentCharacterIdCount();
    static void currentCharacterIdCount(int value);
    static int currentPhotoCount();
    static void currentPhotoCount(int value);
    static int randomFreeCount();
    static void randomFreeCount(int value);
    static int countLockedAvatar();
    static void countLockedAvatar(int value);
    static int countTapExit();
    static void countTapExit(int value);
    static int showChristmasFirstTimeCount();
    static void showChristmasFirstTimeCount(int value);
    static int inter_count_show_audio_ads();
    static void inter_count_show_audio_ads(int value);

    // Identity and selections.
    static std::string username();
    static void username(std::string_view value);
    static int selectedAvatar();
    static void selectedAvatar(int value);
    static int selectedAvatarBackground();
    static void selectedAvatarBackground(int value);
    static int selectedCharacterId();
    static void selectedCharacterId(int value);
    static int selectedModel();
    static void selectedModel(int value);
    static int selectedPhoto();  // -1 asks for a new photo
    static void selectedPhoto(int value);
    static int selectedLanguageIndex();  // -1 until a language is chosen
    static void selectedLanguageIndex(int value);
    static int tutorialStep();
    static void tutorialStep(int value);
    static int currentTutorial();
    static void currentTutorial(int value);

    // Flags.
    static bool soundOn();
    static void soundOn(bool value);
    static bool musicOn();
    static void musicOn(bool value);
    static bool isRated();
    static void isRated(bool value);
    static bool photoAccepted();
    static void photoAccepted(bool value);
    static bool hasNewImageData();
    static void hasNewImageData(bool value);
    static bool isGotNewSkin();
    static void isGotNewSkin(bool value);
    static bool isOpenedPaint();
    static void isOpenedPaint(bool value);
    static bool claimedDailyQuestFullReward();
    static void claimedDailyQuestFullReward(bool value);
    static int shopVersionPremium();
    static void shopVersionPremium(int value);
    static int shopVersionSpecial();
    static void shopVersionSpecial(int value);

    // Copies of remote values, written at every start.
    static bool showRate();
    static void showRate(bool value);
    static std::string configRate();
    static void configRate(std::string_view value);
    static bool nativeExit();
    static void nativeExit(bool value);
    static bool nativeRate();
    static void nativeRate(bool value);
    static bool nativeExitGameplay();
    static void nativeExitGameplay(bool value);
    static std::string rateInterAoa();
    static void rateInterAoa(std::string_view value);
    static bool openApp();
    static void openApp(bool value);
    static bool interFlash();
    static void interFlash(bool value);
    static bool showChristmasFirstTime();
    static void showChristmasFirstTime(bool value);

    // JSON documents kept in the store, as text ("" when never written).
    static std::string userDollDataJson();  // "keyUserData"
    static void userDollDataJson(std::string_view value);
    static std::string userDecoreDataJson();  // "keyUserDecoreImageData"
    static void userDecoreDataJson(std::string_view value);
    static std::string userBackgroundDataJson();  // "keyUserBackgroundData"
    static void userBackgroundDataJson(std::string_view value);
    static std::string userItemDataJson();  // "keyUserItemData"
    static void userItemDataJson(std::string_view value);
    static std::string roomDecorDataJson();  // "keyRoomDecorData"
    static void roomDecorDataJson(std::string_view value);
    static std::string profileJson();  // "UserData", this facade's own (empty) record
    static void profileJson(std::string_view value);
    static std::string saveGameDataJson();  // "SaveGameData"
    static void saveGameDataJson(std::string_view value);

    // Doll item states: 0 locked, 1 unlocked, 2 unlocked and new, above 2 a
    // loan ending at that Unix time in seconds.
    static int GetCharacterItemUnlockState(int fileId);
    static void SetCharacterItemUnlockState(int fileId, int state);
    static void SetCharacterItemUnlock(int fileId, bool isUnlock, bool showNewState);
    static void SetCharacterItemUnlockLoan(int fileId, int value);
    static std::string GetStringKeyDataCharacterItem(int fileId);

    // Decor item states (0, 1, 2) and each decor category's has-new flag.
    static int GetImageItemUnlockState(int decoreId, int itemId);
    static void SetImageItemUnlockState(int decoreId, int itemId, int state);
    static void SetImageItemUnlock(int decoreId, int itemId, bool isUnlock, bool showNewState);
    static std::string GetStringKeyDataImageItem(int decoreId, int itemId);
    static bool IsImageDecoreHasNewItem(int decoreId);
    static void SetImageDecoreHasNewItem(int decoreId, bool hasNew);

    // Premium dolls: videos watched toward each, and whether it is unlocked.
    static int GetAdCountWardrobeCell(int id);
    static int IncreaseAdCountWardrobe(int id);  // returns the new count
    static void UnlockPremiumCharacter(int id);
    static bool IsPremiumUnlocked(int skinId);  // the key's presence is what counts
    static void SetPremiumUnlocked(int skinId);
};
