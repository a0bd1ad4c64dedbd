// DataKeyname: every key of the player profile in the key-value store, in one
// list. These strings are stored on players' devices, so they must never
// change, misspellings included ("keynameCurrentTropyCount").
#pragma once

// Only the quoted text reaches the store. Renaming a constant leaves old profiles readable, while
// editing its text makes the value saved under the old text unreachable.
struct DataKeyname {
    // Currencies and collectables.
    static constexpr const char* KEY_COIN = "keyCoin";
    static constexpr const char* KEY_TICKET = "keyTicket";
    // A separate balance from keyTicket, despite the shared word.
    static constexpr const char* KEY_SPIN_TICKET = "keySpinTicket";
    static constexpr const char* KEY_CURRENT_KEY = "keyCurrentKey";
    static constexpr const char* KEYNAME_CURRENT_TROPY_COUNT = "keynameCurrentTropyCount";

    // Counters and progress.
    static constexpr const char* KEY_TOTAL_GAMES = "keyTotalGames";
    // Kept apart from keyTotalGames, so the two counts can differ.
    static constexpr const char* KEY_TOTAL_STARTED_GAMES = "keyTotalStartedGames";
    static constexpr const char* KEY_TOTAL_WINS = "keyTotalWins";
    static constexpr const char* KEY_HIGH_SCORE = "keyHighScore";
    static constexpr const char* KEY_USER_ACTIVE_DAY = "keyUserActiveDay";
    static constexpr const char* KEY_USER_SESSION = "keyUserSession";
    static constexpr const char* KEY_DAY_SIGN_IN = "keyDaySignIn";
    // Written "Signin", where the key above has "SignIn"; the two strings differ in more than one
    // word, so copy them exactly.
    static constexpr const char* KEY_DATE_SIGNIN = "keyDateSignin";
    static constexpr const char* KEYNAME_TROPHY_ROAD_CLAIMED_INDEX =
        "keynameTrophyRoadClaimedIndex";
    // The previous key's text plus "City". A search by prefix for the previous key would match
    // this one too, so compare whole keys.
    static constexpr const char* KEYNAME_TROPHY_ROAD_CLAIMED_INDEX_CITY =
        "keynameTrophyRoadClaimedIndexCity";
    static constexpr const char* KEY_CURRENT_CHARACTER_ID_COUNT = "keyCurrentCharacterIdCount";
    static constexpr const char* KEY_CURRENT_PHOTO_COUNT = "keyCurrentPhotoCount";
    static constexpr const char* KEY_RANDOM_FREE_COUNT = "keyRandomFreeCount";
    static constexpr const char* KEY_COUNT_LOCKED_AVATAR = "keyCountLockedAvatar";
    static constexpr const char* COUNT_TAP_EXIT = "countTapExit";
    static constexpr const char* SHOW_CHRISTMAS_FIRST_TIME_COUNT = "showChristmasFirstTimeCount";
    // Spelled in snake case, unlike its neighbours; the spelling of a key does not tell which
    // group it belongs to.
    static constexpr const char* INTER_COUNT_SHOW_AUDIO_ADS = "inter_count_show_audio_ads";

    // Identity and selections.
    static constexpr const char* KEY_USERNAME = "keyUsername";
    static constexpr const char* KEY_SELECTED_AVATAR = "keySelectedAvatar";
    // Stored apart from the avatar because icon and background are picked independently.
    static constexpr const char* KEY_SELECTED_AVATAR_BACKGROUND = "keySelectedAvatarBackground";
    static constexpr const char* KEY_SELECTED_CHARACTER_ID = "keySelectedCharacterId";
    static constexpr const char* KEY_SELECTED_MODEL = "keySelectedModel";
    static constexpr const char* KEY_SELECTED_PHOTO = "keySelectedPhoto";
    static constexpr const char* KEY_SELECTED_LANGUAGE_INDEX = "keySelectedLanguageIndex";
    static constexpr const char* KEY_TUTORIAL_STEP = "keyTutorialStep";
    // Takes the DollConst tutorial values, such as 3 for TUTORIAL_PAINT and 10 for TUTORIAL_NONE.
    // It is a different key from keyTutorialStep.
    static constexpr const char* KEYNAME_CURRENT_TUTORIAL_INDEX = "keynameCurrentTutorialIndex";

    // Flags (ints, 1 is true) and shop markers.
    static constexpr const char* KEY_SOUND = "keySound";
    // Music has its own flag, so it can be switched without touching keySound.
    static constexpr const char* KEY_MUSIC = "keyMusic";
    static constexpr const char* IS_RATED = "isRated";
    static constexpr const char* KEY_PHOTO_ACCEPTED = "keyPhotoAccepted";
    static constexpr const char* KEY_HAS_NEW_IMAGE_DATA = "keyHasNewImageData";
    static constexpr const char* KEY_WARDROBE_GOT_NEW_SKIN = "keyWardrobeGotNewSkin";
    static constexpr const char* KEY_IS_OPENED_PAINT = "keyIsOpenedPaint";
    static constexpr const char* KEY_CLAIMED_DAILY_QUEST_FULL_REWARD =
        "keyClaimedDailyQuestFullReward";
    // Holds a version number, not a plain flag: DollConst::CURRENT_SHOP_VERSION_PREMIUM, now 1,
    // once that shop has been opened. The special shop has its own marker below.
    static constexpr const char* KEY_SHOP_VERSION_PREMIUM = "keyShopVersionPremium";
    static constexpr const char* KEY_SHOP_VERSION_SPECIAL = "keyShopVersionSpecial";

    // Copies of remote values, written at every start.
    static constexpr const char* SHOW_RATE = "show_rate";
    static constexpr const char* CONFIG_RATE = "config_rate";
    static constexpr const char* NATIVE_EXIT = "native_exit";
    static constexpr const char* NATIVE_RATE = "native_rate";
    static constexpr const char* NATIVE_EXIT_GAMEPLAY = "native_exit_gameplay";
    static constexpr const char* RATE_INTER_AOA = "rate_inter_aoa";
    static constexpr const char* OPEN_APP = "open_app";
    static constexpr const char* INTER_FLASH = "inter_flash";
    // Differs from SHOW_CHRISTMAS_FIRST_TIME_COUNT only by the missing "Count" at the end; mixing
    // them up would read a counter as a remote value.
    static constexpr const char* SHOW_CHRISTMAS_FIRST_TIME = "showChristmasFirstTime";

    // Key families: a decimal id follows the prefix. The decor item key is
    // the exception: decoreId + KEY_IMAGE_ITEM_UNLOCK + itemId.
    static constexpr const char* KEY_CHARACTER_ITEM_UNLOCK = "keyCharacterItemUnlock";
    // Item 12 of decor 4 is stored under "4keyImageItemUnlock12". The text between the numbers
    // keeps pairs apart: 1 with 23 and 12 with 3 would both read "123" without it.
    static constexpr const char* KEY_IMAGE_ITEM_UNLOCK = "keyImageItemUnlock";
    // A family with the id at the end: id 7 gives "keyImageDecoreHasNewItem7".
    static constexpr const char* KEY_IMAGE_DECORE_HAS_NEW_ITEM = "keyImageDecoreHasNewItem";
    static constexpr const char* KEY_AD_COUNT_WARDROBE = "keyAdCountWardrobe";
    static constexpr const char* KEY_DATA_UNLOCKED_PREMIUM_CHARACTER =
        "keyDataUnlockedPremiumCharacter";

    // JSON documents.
    static constexpr const char* KEY_USER_DATA = "keyUserData";
    static constexpr const char* KEY_USER_DECORE_IMAGE_DATA = "keyUserDecoreImageData";
    static constexpr const char* KEY_USER_BACKGROUND_DATA = "keyUserBackgroundData";
    static constexpr const char* KEY_USER_ITEM_DATA = "keyUserItemData";
    static constexpr const char* KEY_ROOM_DECOR_DATA = "keyRoomDecorData";
    // Not the same document as keyUserData above. The text equals CONST::PLAYER_PREF_USER_DATA, so
    // the two constants name one store entry and must stay identical.
    static constexpr const char* USER_DATA = "UserData";
    // Same text as CONST::PLAYER_PREF_SAVE_GAME_DATA; changing one alone would split readers and
    // writers over two entries.
    static constexpr const char* SAVE_GAME_DATA = "SaveGameData";

    // Kept by the features that own them (tasks, deals, events); listed here
    // so that the whole profile's keys can be read in one place.
    static constexpr const char* KEYNAME_CURRENT_CROWN = "keynameCurrentCrown";
    static constexpr const char* KEYNAME_TASK_DATA_COUNT = "keynameTaskDataCount";
    // Claims are kept apart from the task counts, and the gift has a further key of its own.
    static constexpr const char* KEYNAME_TASK_DATA_CLAIM = "keynameTaskDataClaim";
    static constexpr const char* KEYNAME_TASK_GIFT_CLAIMED = "keynameTaskGiftClaimed";
    static constexpr const char* KEYNAME_LAST_DAY_RESET_DAILY = "keynameLastDayResetDaily";
    static constexpr const char* KEYNAME_LAST_DAILY_ITEM = "keynameLastDailyItem";
    static constexpr const char* KEYNAME_FASHION_EVENT_DATA_JOIN = "keynameFashionEventDataJoin";
    static constexpr const char* KEYNAME_FASHION_EVENT_DATA_CLAIMED =
        "keynameFashionEventDataClaimed";
    // The four fashion event data keys share one beginning and differ only in their last word, so
    // that word alone keeps the score from overwriting the joined, claimed or leaderboard data.
    static constexpr const char* KEYNAME_FASHION_EVENT_DATA_SCORE = "keynameFashionEventDataScore";
    static constexpr const char* KEYNAME_FASHION_EVENT_DATA_LEADERBOARD =
        "keynameFashionEventDataLeaderboard";
    static constexpr const char* KEYNAME_EVENT_IS_END = "keynameEventIsEnd";
    static constexpr const char* KEYNAME_EVENT_START_TIME = "keynameEventStartTime";
};
