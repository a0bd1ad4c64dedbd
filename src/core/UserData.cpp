/*
 * Gives the player's stored values typed getters and setters over PlayerPrefs, with a fallback for
 * each value not yet stored. Nothing is cached here: a getter reads the store on each call and a
 * setter writes straight to it. Some setters also run a hook through RunHook, so that a screen or
 * the sound player can follow the change without this code knowing it. The hooks and their guard
 * flags are statics shared by the whole process. Item states and premium dolls use keys built from
 * an id.
 */
#include "core/UserData.h"

#include <climits>

#include "core/DataKeyname.h"
#include "core/DollConst.h"
#include "storage/PlayerPrefs.h"

using engine::PlayerPrefs;
using K = DataKeyname;

namespace {

// Shown until the player types a name of her own.
constexpr const char* DEFAULT_USERNAME = "Lily";

// The wardrobe's video count that unlocks a premium doll; a doll granted
// outright is stored as if both videos were watched.
constexpr int WARDROBE_AD_UNLOCK_COUNT = 2;

// One flag per hook, so that a hook whose work writes the same value again
// (a counter re-storing its balance) is not called from inside itself.
struct HookGuards {
    // Each flag is true only while its own hook is running. A new hook needs its own flag here;
    // sharing one would silence one hook while the other runs.
    bool refreshCoin = false;
    bool refreshTicket = false;
    bool refreshSpinDot = false;
    bool applySound = false;
    bool applyMusic = false;
    bool refreshDecorNewMarks = false;
    bool refreshWardrobeDot = false;
    bool refreshKey = false;
    bool refreshTrophy = false;
};

HookGuards& Guards() {
    static HookGuards guards;
    return guards;
}

// Calls a hook unless that same hook is already running. When a coin handler sets the coins again,
// the inner call stores its value, finds the flag set and returns, so the handlers are not entered
// a second time. Other hooks have their own flags and still run from inside a handler.
template <class... Args>
void RunHook(const engine::Signal<Args...>& registered, bool& running, Args... args) {
    if (running) return;
    running = true;
    // The destructor clears the flag on every way out, also when a handler throws; otherwise the
    // hook would stay silent for the rest of the run.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running};
    registered.Invoke(args...);
}

// Locked wins over the new mark: with isUnlock false, showNewState is ignored.
int StateFor(bool isUnlock, bool showNewState) {
    if (!isUnlock) return DollConst::ITEM_LOCKED_STATE_ID;
    return showNewState ? DollConst::ITEM_NEW_STATE_ID : DollConst::ITEM_UNLOCKED_STATE_ID;
}

// Joins prefix and number with nothing between them, so id 12 gives the prefix followed by 12.
// Changing this format would cut players off from the values already stored.
std::string IdKey(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

}  // namespace

// Created on first use and kept until the process ends. The connections therefore outlast an
// engine unless their owners go or ClearHooks is called.
UserData::Hooks& UserData::hooks() {
    static Hooks registered;
    return registered;
}

// Drops the handlers but leaves stored values alone. The loop covers the seven signals without
// arguments; sound and music carry a bool, so they have another type and are cleared apart. A hook
// added later must be added here too.
void UserData::ClearHooks() {
    Hooks& h = hooks();
    for (engine::Signal<>* s :
         {&h.refreshCoin, &h.refreshTicket, &h.refreshSpinDot, &h.refreshDecorNewMarks,
          &h.refreshWardrobeDot, &h.refreshKey, &h.refreshTrophy}) {
        s->DisconnectAll();
    }
    h.applySound.DisconnectAll();
    h.applyMusic.DisconnectAll();
}

// Currencies and collectables.

int UserData::coin() {
    // The fallback is only returned, not written, so reading leaves the store as it was.
    return PlayerPrefs::GetInt(K::KEY_COIN, 0);
}
// Takes the whole new balance, not a change: to add 50 to 120, pass 170. The value is stored
// before the hook runs, so a handler that reads coin() gets the new balance. No range is checked,
// so the caller must keep it from going below zero. The other currency setters work the same way.
void UserData::coin(int value) {
    PlayerPrefs::SetInt(K::KEY_COIN, value);
    RunHook(hooks().refreshCoin, Guards().refreshCoin);
}

int UserData::ticket() {
    return PlayerPrefs::GetInt(K::KEY_TICKET, 0);
}
void UserData::ticket(int value) {
    PlayerPrefs::SetInt(K::KEY_TICKET, value);
    RunHook(hooks().refreshTicket, Guards().refreshTicket);
}

int UserData::spinTicket() {
    // A new player starts with two spin tickets, unlike the other currencies, which start at 0.
    return PlayerPrefs::GetInt(K::KEY_SPIN_TICKET, 2);
}
void UserData::spinTicket(int value) {
    PlayerPrefs::SetInt(K::KEY_SPIN_TICKET, value);
    RunHook(hooks().refreshSpinDot, Guards().refreshSpinDot);
}

int UserData::currentKey() {
    return PlayerPrefs::GetInt(K::KEY_CURRENT_KEY, 0);
}
void UserData::currentKey(int value) {
    PlayerPrefs::SetInt(K::KEY_CURRENT_KEY, value);
    RunHook(hooks().refreshKey, Guards().refreshKey);
}

int UserData::currentTrophy() {
    return PlayerPrefs::GetInt(K::KEYNAME_CURRENT_TROPY_COUNT, 0);
}
void UserData::currentTrophy(int value) {
    PlayerPrefs::SetInt(K::KEYNAME_CURRENT_TROPY_COUNT, value);
    RunHook(hooks().refreshTrophy, Guards().refreshTrophy);
}

// Counters and progress.

int UserData::totalGames() {
    return PlayerPrefs::GetInt(K::KEY_TOTAL_GAMES, 0);
}
void UserData::totalGames(int value) {
    PlayerPrefs::SetInt(K::KEY_TOTAL_GAMES, value);
}

int UserData::totalStartedGames() {
    return PlayerPrefs::GetInt(K::KEY_TOTAL_STARTED_GAMES, 0);
}
void UserData::totalStartedGames(int value) {
    PlayerPrefs::SetInt(K::KEY_TOTAL_STARTED_GAMES, value);
}

int UserData::totalWins() {
    return PlayerPrefs::GetInt(K::KEY_TOTAL_WINS, 0);
}
void UserData::totalWins(int value) {
    PlayerPrefs::SetInt(K::KEY_TOTAL_WINS, value);
}

int UserData::highestScore() {
    return PlayerPrefs::GetInt(K::KEY_HIGH_SCORE, 0);
}
void UserData::highestScore(int value) {
    PlayerPrefs::SetInt(K::KEY_HIGH_SCORE, value);
}

int UserData::userActiveDay() {
    return PlayerPrefs::GetInt(K::KEY_USER_ACTIVE_DAY, 0);
}
void UserData::userActiveDay(int value) {
    PlayerPrefs::SetInt(K::KEY_USER_ACTIVE_DAY, value);
}

int UserData::userSession() {
    // Counts from 1, so the first session already reads as 1 before anything is stored.
    return PlayerPrefs::GetInt(K::KEY_USER_SESSION, 1);
}
void UserData::userSession(int value) {
    PlayerPrefs::SetInt(K::KEY_USER_SESSION, value);
}

int UserData::daySignin() {
    return PlayerPrefs::GetInt(K::KEY_DAY_SIGN_IN, 0);
}
void UserData::daySignin(int value) {
    PlayerPrefs::SetInt(K::KEY_DAY_SIGN_IN, value);
}

std::string UserData::dateSignin() {
    return PlayerPrefs::GetString(K::KEY_DATE_SIGNIN, "");
}
void UserData::dateSignin(std::string_view value) {
    PlayerPrefs::SetString(K::KEY_DATE_SIGNIN, value);
}

int UserData::trophyRoadNodeClaimedIndex() {
    // The fallback of -1 lies below the first index, so a new player can be told from one who has
    // 0 recorded.
    return PlayerPrefs::GetInt(K::KEYNAME_TROPHY_ROAD_CLAIMED_INDEX, -1);
}
void UserData::trophyRoadNodeClaimedIndex(int value) {
    PlayerPrefs::SetInt(K::KEYNAME_TROPHY_ROAD_CLAIMED_INDEX, value);
}

int UserData::trophyRoadCityClaimedIndex() {
    // Here the fallback is 0, so a new player and a recorded 0 read the same; do not test this one
    // against -1.
    return PlayerPrefs::GetInt(K::KEYNAME_TROPHY_ROAD_CLAIMED_INDEX_CITY, 0);
}
void UserData::trophyRoadCityClaimedIndex(int value) {
    PlayerPrefs::SetInt(K::KEYNAME_TROPHY_ROAD_CLAIMED_INDEX_CITY, value);
}

int UserData::currentCharacterIdCount() {
    // Starts at 1 to agree with the default doll collection, which already holds one doll with id
    // 1.
    return PlayerPrefs::GetInt(K::KEY_CURRENT_CHARACTER_ID_COUNT, 1);
}
void UserData::currentCharacterIdCount(int value) {
    PlayerPrefs::SetInt(K::KEY_CURRENT_CHARACTER_ID_COUNT, value);
}

int UserData::currentPhotoCount() {
    // Starts at 10 to agree with DefaultImageSlots, which makes ten records with ids 0 to 9.
    return PlayerPrefs::GetInt(K::KEY_CURRENT_PHOTO_COUNT, 10);
}
void UserData::currentPhotoCount(int value) {
    PlayerPrefs::SetInt(K::KEY_CURRENT_PHOTO_COUNT, value);
}

int UserData::randomFreeCount() {
    return PlayerPrefs::GetInt(K::KEY_RANDOM_FREE_COUNT, 3);
}
void UserData::randomFreeCount(int value) {
    PlayerPrefs::SetInt(K::KEY_RANDOM_FREE_COUNT, value);
}

int UserData::countLockedAvatar() {
    // The fallback is the constant for the full number, so a change to that constant also reaches
    // players who have nothing stored yet.
    return PlayerPrefs::GetInt(K::KEY_COUNT_LOCKED_AVATAR, DollConst::LOCKED_AVATAR_COUNT);
}
void UserData::countLockedAvatar(int value) {
    PlayerPrefs::SetInt(K::KEY_COUNT_LOCKED_AVATAR, value);
}

int UserData::countTapExit() {
    return PlayerPrefs::GetInt(K::COUNT_TAP_EXIT, 0);
}
void UserData::countTapExit(int value) {
    PlayerPrefs::SetInt(K::COUNT_TAP_EXIT, value);
}

int UserData::showChristmasFirstTimeCount() {
    return PlayerPrefs::GetInt(K::SHOW_CHRISTMAS_FIRST_TIME_COUNT, 0);
}
void UserData::showChristmasFirstTimeCount(int value) {
    PlayerPrefs::SetInt(K::SHOW_CHRISTMAS_FIRST_TIME_COUNT, value);
}

int UserData::inter_count_show_audio_ads() {
    return PlayerPrefs::GetInt(K::INTER_COUNT_SHOW_AUDIO_ADS, 0);
}
void UserData::inter_count_show_audio_ads(int value) {
    PlayerPrefs::SetInt(K::INTER_COUNT_SHOW_AUDIO_ADS, value);
}

// Identity and selections.

std::string UserData::username() {
    // The default name is not stored by reading it, so a player who never set a name follows any
    // change of the constant.
    return PlayerPrefs::GetString(K::KEY_USERNAME, DEFAULT_USERNAME);
}
void UserData::username(std::string_view value) {
    PlayerPrefs::SetString(K::KEY_USERNAME, value);
}

int UserData::selectedAvatar() {
    return PlayerPrefs::GetInt(K::KEY_SELECTED_AVATAR, 0);
}
void UserData::selectedAvatar(int value) {
    PlayerPrefs::SetInt(K::KEY_SELECTED_AVATAR, value);
}

int UserData::selectedAvatarBackground() {
    return PlayerPrefs::GetInt(K::KEY_SELECTED_AVATAR_BACKGROUND, 0);
}
void UserData::selectedAvatarBackground(int value) {
    PlayerPrefs::SetInt(K::KEY_SELECTED_AVATAR_BACKGROUND, value);
}

int UserData::selectedCharacterId() {
    // 1 is the id of the doll in a new collection, so the selection points at an existing record
    // from the start. This is a doll's id, not a position in the list.
    return PlayerPrefs::GetInt(K::KEY_SELECTED_CHARACTER_ID, 1);
}
void UserData::selectedCharacterId(int value) {
    PlayerPrefs::SetInt(K::KEY_SELECTED_CHARACTER_ID, value);
}

int UserData::selectedModel() {
    return PlayerPrefs::GetInt(K::KEY_SELECTED_MODEL, 0);
}
void UserData::selectedModel(int value) {
    PlayerPrefs::SetInt(K::KEY_SELECTED_MODEL, value);
}

int UserData::selectedPhoto() {
    return PlayerPrefs::GetInt(K::KEY_SELECTED_PHOTO, 0);
}
void UserData::selectedPhoto(int value) {
    PlayerPrefs::SetInt(K::KEY_SELECTED_PHOTO, value);
}

int UserData::selectedLanguageIndex() {
    // -1 is no valid index, so callers must check for it before using the value to pick from a
    // list.
    return PlayerPrefs::GetInt(K::KEY_SELECTED_LANGUAGE_INDEX, -1);
}
void UserData::selectedLanguageIndex(int value) {
    PlayerPrefs::SetInt(K::KEY_SELECTED_LANGUAGE_INDEX, value);
}

int UserData::tutorialStep() {
    return PlayerPrefs::GetInt(K::KEY_TUTORIAL_STEP, 1);
}
void UserData::tutorialStep(int value) {
    PlayerPrefs::SetInt(K::KEY_TUTORIAL_STEP, value);
}

int UserData::currentTutorial() {
    return PlayerPrefs::GetInt(K::KEYNAME_CURRENT_TUTORIAL_INDEX, DollConst::TUTORIAL_START);
}
void UserData::currentTutorial(int value) {
    PlayerPrefs::SetInt(K::KEYNAME_CURRENT_TUTORIAL_INDEX, value);
}

// Flags. Sound and music switch the sound player first, then store.

bool UserData::soundOn() {
    return PlayerPrefs::GetBool(K::KEY_SOUND, true);
}
void UserData::soundOn(bool value) {
    // The handler gets the new value as its argument, while soundOn() still reads the old one: on
    // a switch from on to off it is passed false but would read true. A handler that sets the
    // sound itself is overruled, because the outer value is stored after it returns.
    RunHook(hooks().applySound, Guards().applySound, value);
    PlayerPrefs::SetBool(K::KEY_SOUND, value);
}

bool UserData::musicOn() {
    return PlayerPrefs::GetBool(K::KEY_MUSIC, true);
}
void UserData::musicOn(bool value) {
    // Same order as for sound, so a music handler must also use its argument and not musicOn().
    RunHook(hooks().applyMusic, Guards().applyMusic, value);
    PlayerPrefs::SetBool(K::KEY_MUSIC, value);
}

bool UserData::isRated() {
    return PlayerPrefs::GetBool(K::IS_RATED, false);
}
void UserData::isRated(bool value) {
    PlayerPrefs::SetBool(K::IS_RATED, value);
}

bool UserData::photoAccepted() {
    return PlayerPrefs::GetBool(K::KEY_PHOTO_ACCEPTED, false);
}
void UserData::photoAccepted(bool value) {
    PlayerPrefs::SetBool(K::KEY_PHOTO_ACCEPTED, value);
}

bool UserData::hasNewImageData() {
    return PlayerPrefs::GetBool(K::KEY_HAS_NEW_IMAGE_DATA, false);
}
void UserData::hasNewImageData(bool value) {
    PlayerPrefs::SetBool(K::KEY_HAS_NEW_IMAGE_DATA, value);
}

bool UserData::isGotNewSkin() {
    // UnlockPremiumCharacter raises this flag; nothing in this class lowers it on its own, so
    // whoever shows the new skin has to pass false.
    return PlayerPrefs::GetBool(K::KEY_WARDROBE_GOT_NEW_SKIN, false);
}
void UserData::isGotNewSkin(bool value) {
    PlayerPrefs::SetBool(K::KEY_WARDROBE_GOT_NEW_SKIN, value);
}

bool UserData::isOpenedPaint() {
    return PlayerPrefs::GetBool(K::KEY_IS_OPENED_PAINT, false);
}
void UserData::isOpenedPaint(bool value) {
    PlayerPrefs::SetBool(K::KEY_IS_OPENED_PAINT, value);
}

bool UserData::claimedDailyQuestFullReward() {
    return PlayerPrefs::GetBool(K::KEY_CLAIMED_DAILY_QUEST_FULL_REWARD, false);
}
void UserData::claimedDailyQuestFullReward(bool value) {
    PlayerPrefs::SetBool(K::KEY_CLAIMED_DAILY_QUEST_FULL_REWARD, value);
}

int UserData::shopVersionPremium() {
    return PlayerPrefs::GetInt(K::KEY_SHOP_VERSION_PREMIUM, 0);
}
void UserData::shopVersionPremium(int value) {
    PlayerPrefs::SetInt(K::KEY_SHOP_VERSION_PREMIUM, value);
}

int UserData::shopVersionSpecial() {
    return PlayerPrefs::GetInt(K::KEY_SHOP_VERSION_SPECIAL, 0);
}
void UserData::shopVersionSpecial(int value) {
    PlayerPrefs::SetInt(K::KEY_SHOP_VERSION_SPECIAL, value);
}

// Copies of remote values.

bool UserData::showRate() {
    // These are the last values stored, so they can be read before new remote ones arrive; until
    // the first write the fallback counts.
    return PlayerPrefs::GetBool(K::SHOW_RATE, false);
}
void UserData::showRate(bool value) {
    PlayerPrefs::SetBool(K::SHOW_RATE, value);
}

std::string UserData::configRate() {
    // Handed out as raw text: the numbers are joined by underscores, and splitting and checking
    // them is left to the caller.
    return PlayerPrefs::GetString(K::CONFIG_RATE, "1_3_5_10_20");
}
void UserData::configRate(std::string_view value) {
    PlayerPrefs::SetString(K::CONFIG_RATE, value);
}

bool UserData::nativeExit() {
    return PlayerPrefs::GetBool(K::NATIVE_EXIT, false);
}
void UserData::nativeExit(bool value) {
    PlayerPrefs::SetBool(K::NATIVE_EXIT, value);
}

bool UserData::nativeRate() {
    return PlayerPrefs::GetBool(K::NATIVE_RATE, false);
}
void UserData::nativeRate(bool value) {
    PlayerPrefs::SetBool(K::NATIVE_RATE, value);
}

bool UserData::nativeExitGameplay() {
    return PlayerPrefs::GetBool(K::NATIVE_EXIT_GAMEPLAY, false);
}
void UserData::nativeExitGameplay(bool value) {
    PlayerPrefs::SetBool(K::NATIVE_EXIT_GAMEPLAY, value);
}

std::string UserData::rateInterAoa() {
    // Two numbers in one string, again unparsed, so a reader must cope with whatever text was
    // stored.
    return PlayerPrefs::GetString(K::RATE_INTER_AOA, "50_50");
}
void UserData::rateInterAoa(std::string_view value) {
    PlayerPrefs::SetString(K::RATE_INTER_AOA, value);
}

bool UserData::openApp() {
    return PlayerPrefs::GetBool(K::OPEN_APP, false);
}
void UserData::openApp(bool value) {
    PlayerPrefs::SetBool(K::OPEN_APP, value);
}

bool UserData::interFlash() {
    return PlayerPrefs::GetBool(K::INTER_FLASH, false);
}
void UserData::interFlash(bool value) {
    PlayerPrefs::SetBool(K::INTER_FLASH, value);
}

bool UserData::showChristmasFirstTime() {
    return PlayerPrefs::GetBool(K::SHOW_CHRISTMAS_FIRST_TIME, false);
}
void UserData::showChristmasFirstTime(bool value) {
    PlayerPrefs::SetBool(K::SHOW_CHRISTMAS_FIRST_TIME, value);
}

// JSON documents.

std::string UserData::userDollDataJson() {
    // The JSON getters and setters move text only. They neither parse nor check it, so a broken
    // document is stored as it is and fails only where it is read. A setter replaces the whole
    // document, so callers must write the complete record, not just the changed part.
    return PlayerPrefs::GetString(K::KEY_USER_DATA, "");
}
void UserData::userDollDataJson(std::string_view value) {
    PlayerPrefs::SetString(K::KEY_USER_DATA, value);
}

std::string UserData::userDecoreDataJson() {
    return PlayerPrefs::GetString(K::KEY_USER_DECORE_IMAGE_DATA, "");
}
void UserData::userDecoreDataJson(std::string_view value) {
    PlayerPrefs::SetString(K::KEY_USER_DECORE_IMAGE_DATA, value);
}

std::string UserData::userBackgroundDataJson() {
    return PlayerPrefs::GetString(K::KEY_USER_BACKGROUND_DATA, "");
}
void UserData::userBackgroundDataJson(std::string_view value) {
    PlayerPrefs::SetString(K::KEY_USER_BACKGROUND_DATA, value);
}

std::string UserData::userItemDataJson() {
    return PlayerPrefs::GetString(K::KEY_USER_ITEM_DATA, "");
}
void UserData::userItemDataJson(std::string_view value) {
    PlayerPrefs::SetString(K::KEY_USER_ITEM_DATA, value);
}

std::string UserData::roomDecorDataJson() {
    return PlayerPrefs::GetString(K::KEY_ROOM_DECOR_DATA, "");
}
void UserData::roomDecorDataJson(std::string_view value) {
    PlayerPrefs::SetString(K::KEY_ROOM_DECOR_DATA, value);
}

std::string UserData::profileJson() {
    // Uses USER_DATA, while the saved dolls use KEY_USER_DATA; the two constants are easily mixed
    // up, and a swap would write one document over the other.
    return PlayerPrefs::GetString(K::USER_DATA, "");
}
void UserData::profileJson(std::string_view value) {
    PlayerPrefs::SetString(K::USER_DATA, value);
}

std::string UserData::saveGameDataJson() {
    return PlayerPrefs::GetString(K::SAVE_GAME_DATA, "");
}
void UserData::saveGameDataJson(std::string_view value) {
    PlayerPrefs::SetString(K::SAVE_GAME_DATA, value);
}

// Doll item states.

std::string UserData::GetStringKeyDataCharacterItem(int fileId) {
    return IdKey(K::KEY_CHARACTER_ITEM_UNLOCK, fileId);
}

int UserData::GetCharacterItemUnlockState(int fileId) {
    // An item without an entry counts as locked, so new items need no set-up in the store.
    return PlayerPrefs::GetInt(GetStringKeyDataCharacterItem(fileId),
                               DollConst::ITEM_LOCKED_STATE_ID);
}

void UserData::SetCharacterItemUnlockState(int fileId, int state) {
    PlayerPrefs::SetInt(GetStringKeyDataCharacterItem(fileId), state);
}

void UserData::SetCharacterItemUnlock(int fileId, bool isUnlock, bool showNewState) {
    // Writes over whatever state was there: an item marked new becomes plainly unlocked when
    // called with showNewState false, and isUnlock false locks it again. Unlike the decor version,
    // it raises no category mark and runs no hook.
    SetCharacterItemUnlockState(fileId, StateFor(isUnlock, showNewState));
}

void UserData::SetCharacterItemUnlockLoan(int fileId, int value) {
    // The loan value goes into the same entry as the unlock state, so the two replace each other.
    // Readers of the state must expect values other than the three named ones.
    SetCharacterItemUnlockState(fileId, value);
}

// Decor item states.

std::string UserData::GetStringKeyDataImageItem(int decoreId, int itemId) {
    // The category comes before the fixed text and the item after it, so category 1 with item 23
    // and category 12 with item 3 are split at different places. The order is part of the stored
    // format.
    return std::to_string(decoreId) + K::KEY_IMAGE_ITEM_UNLOCK + std::to_string(itemId);
}

int UserData::GetImageItemUnlockState(int decoreId, int itemId) {
    return PlayerPrefs::GetInt(GetStringKeyDataImageItem(decoreId, itemId),
                               DollConst::ITEM_LOCKED_STATE_ID);
}

void UserData::SetImageItemUnlockState(int decoreId, int itemId, int state) {
    PlayerPrefs::SetInt(GetStringKeyDataImageItem(decoreId, itemId), state);
}

void UserData::SetImageItemUnlock(int decoreId, int itemId, bool isUnlock, bool showNewState) {
    // The state and the category mark are both stored before the hook runs, so a handler that
    // redraws the marks finds them up to date.
    SetImageItemUnlockState(decoreId, itemId, StateFor(isUnlock, showNewState));
    // Locking an item or unlocking it quietly stops here. A mark that is already set stays set,
    // since other items in the category may still be new.
    if (!isUnlock || !showNewState) return;
    SetImageDecoreHasNewItem(decoreId, true);
    // Registered only while the decor item list exists (the home scene).
    RunHook(hooks().refreshDecorNewMarks, Guards().refreshDecorNewMarks);
}

bool UserData::IsImageDecoreHasNewItem(int decoreId) {
    // The mark is a flag of its own, not worked out from the item states, so it has to be cleared
    // through SetImageDecoreHasNewItem once the category has been seen.
    return PlayerPrefs::GetBool(IdKey(K::KEY_IMAGE_DECORE_HAS_NEW_ITEM, decoreId), false);
}

void UserData::SetImageDecoreHasNewItem(int decoreId, bool hasNew) {
    PlayerPrefs::SetBool(IdKey(K::KEY_IMAGE_DECORE_HAS_NEW_ITEM, decoreId), hasNew);
}

// Premium dolls.

int UserData::GetAdCountWardrobeCell(int id) {
    return PlayerPrefs::GetInt(IdKey(K::KEY_AD_COUNT_WARDROBE, id), 0);
}

// Adds one watched video and returns the new count, so the caller can compare it with its target
// without a second read: 0 gives 1, then 1 gives 2. Reaching the target does nothing more here;
// the new-skin flag and the wardrobe hook belong to UnlockPremiumCharacter.
int UserData::IncreaseAdCountWardrobe(int id) {
    int count = GetAdCountWardrobeCell(id);
    // The count is only compared against small targets; never let it wrap.
    if (count < INT_MAX) ++count;
    PlayerPrefs::SetInt(IdKey(K::KEY_AD_COUNT_WARDROBE, id), count);
    return count;
}

void UserData::UnlockPremiumCharacter(int id) {
    // Sets the count instead of adding to it: 0 and 1 both become 2, and a count already above 2
    // drops back to 2.
    PlayerPrefs::SetInt(IdKey(K::KEY_AD_COUNT_WARDROBE, id), WARDROBE_AD_UNLOCK_COUNT);
    // Raised before the hook, so a handler that decides on the dot from this flag sees the new
    // skin.
    isGotNewSkin(true);
    RunHook(hooks().refreshWardrobeDot, Guards().refreshWardrobeDot);
}

bool UserData::IsPremiumUnlocked(int skinId) {
    // Only the presence of the key counts, not its value: storing 0 under it would still read as
    // unlocked. This entry is also separate from the video count, so UnlockPremiumCharacter does
    // not change the answer.
    return PlayerPrefs::HasKey(IdKey(K::KEY_DATA_UNLOCKED_PREMIUM_CHARACTER, skinId));
}

void UserData::SetPremiumUnlocked(int skinId) {
    // The 1 is just something to store so that the key exists; calling this again for the same
    // skin changes nothing.
    PlayerPrefs::SetInt(IdKey(K::KEY_DATA_UNLOCKED_PREMIUM_CHARACTER, skinId), 1);
}
