// DollConst: the doll game's integer constants (item grid layout, unlock
// states, quest targets, tutorial indices). Code that depends on one of these
// numbers names the constant rather than repeating the number.
#pragma once

struct DollConst {
    // Shop markers: the stored value once the shop has been opened.
    static constexpr int CURRENT_SHOP_VERSION_PREMIUM = 1;
    static constexpr int CURRENT_SHOP_VERSION_SPECIAL = 1;

    // Item-id arrays hold one entry more than there are doll slots.
    static constexpr int CATEGORY_COUNT = 18;
    static constexpr int DEFAULT_POSITION_Y = 390;

    // Item grid.
    static constexpr int ITEM_CELL_MAX_WIDTH = 230;
    static constexpr int ITEM_CELL_MIN_WIDTH = 135;
    static constexpr int ITEM_CELL_COLUMN_COUNT = 3;
    static constexpr int ITEM_CELL_ROW_SPACING = 12;
    static constexpr int ITEM_CELL_COLUMN_SPACING = 15;

    // Days in the sign-in cycle.
    static constexpr int DAILY_REWARD_ITEM_COUNT = 7;

    // Daily quest targets.
    static constexpr int QUEST_COMPLETE_COUNT_LOGIN = 1;
    static constexpr int QUEST_COMPLETE_COUNT_SAVE = 1;
    static constexpr int QUEST_COMPLETE_COUNT_SPIN = 3;
    static constexpr int QUEST_COMPLETE_COUNT_SHARE = 1;
    static constexpr int QUEST_COMPLETE_COUNT_ADS = 3;
    static constexpr int QUEST_COMPLETE_COUNT_PHOTO = 1;
    static constexpr int QUEST_COMPLETE_COUNT_HAIR = 1;
    static constexpr int QUEST_COMPLETE_COUNT_DRESS = 1;
    static constexpr int QUEST_COMPLETE_COUNT_SUBFACE = 1;
    static constexpr int QUEST_COMPLETE_COUNT_WARDROBE = 1;
    static constexpr int QUEST_COMPLETE_COUNT_DAILYDEAL = 1;

    static constexpr int FREE_CHARACTER_COUNT = 2;

    // Stored unlock states of doll and decor items.
    static constexpr int ITEM_LOCKED_STATE_ID = 0;
    static constexpr int ITEM_UNLOCKED_STATE_ID = 1;
    static constexpr int ITEM_NEW_STATE_ID = 2;

    static constexpr int PAINT_PAGE_ICON_WIDTH = 440;
    static constexpr int PAINT_PAGE_ICON_HEIGHT = 440;

    // Values of the current-tutorial index.
    static constexpr int TUTORIAL_START = 0;
    static constexpr int TUTORIAL_DEFAULT = 0;
    static constexpr int TUTORIAL_PAINT = 3;
    static constexpr int TUTORIAL_NONE = 10;

    // A match that counts toward no fashion event.
    static constexpr int FASHION_EVENT_NONE_INDEX = -1;

    // Avatars locked on a fresh profile.
    static constexpr int LOCKED_AVATAR_COUNT = 6;
    static constexpr int MAX_KEYS_COUNT = 3;
    static constexpr int INDEX_TAB_OTHERS = 16;
};
