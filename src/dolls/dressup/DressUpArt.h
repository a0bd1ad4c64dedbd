// DressUpArt: the resource paths of the dress-up screen's pictures, made by
// tools/dressup_art into content/UI/DressUp.
#pragma once

#include <string>

#include "dolls/DollItemType.h"

// Paths carry no file extension. A constant added here is not checked by itself:
// DressUpContentCheck lists by hand the ones it looks up, so a new picture needs an entry there as
// well.
struct DressUpArt {
    static constexpr const char* TAB_BAR = "UI/DressUp/tab_bar";
    static constexpr const char* TAB_FRAME = "UI/DressUp/tab_frame";
    static constexpr const char* TAB_SELECTED = "UI/DressUp/tab_selected";
    static constexpr const char* TAB_LOCK = "UI/DressUp/tab_lock";
    static constexpr const char* GRID_PANEL = "UI/DressUp/grid_panel";
    static constexpr const char* CELL_FRAME = "UI/DressUp/cell_frame";
    // Shares its path with CELL_FRAME, so the content check covers both with one entry. BuildCell
    // picks this name for cell 0, which lets that cell get its own frame by changing this line
    // alone.
    static constexpr const char* CELL_NONE = "UI/DressUp/cell_frame";
    static constexpr const char* CELL_NONE_ICON = "UI/DressUp/cell_none";
    static constexpr const char* CELL_SELECTED = "UI/DressUp/cell_selected";
    static constexpr const char* CELL_CHECK = "UI/DressUp/cell_check";
    static constexpr const char* CELL_LOCK = "UI/DressUp/cell_lock";
    static constexpr const char* CELL_NEW = "UI/DressUp/cell_new";
    static constexpr const char* CELL_TIMER = "UI/DressUp/cell_timer";
    static constexpr const char* COUNTER = "UI/DressUp/counter";
    static constexpr const char* BUTTON_SAVE = "UI/button_primary";
    static constexpr const char* BUTTON_RANDOM = "UI/DressUp/button_random";
    static constexpr const char* BUTTON_CLEAR = "UI/DressUp/button_clear";
    static constexpr const char* BUTTON_LAYER = "UI/DressUp/button_layer";
    static constexpr const char* BUTTON_HAIR_COLOR = "UI/DressUp/button_hair_color";
    static constexpr const char* BUTTON_PREVIEW = "UI/DressUp/button_preview";
    static constexpr const char* HINT_HAND = "UI/DressUp/hint_hand";
    static constexpr const char* HINT_BORDER = "UI/DressUp/hint_border";
    static constexpr const char* UNLOCK_ART = "UI/DressUp/unlock_offer";
    static constexpr const char* SAVE_ART = "UI/DressUp/save_doll";
    static constexpr const char* SWATCH = "UI/DressUp/swatch";
    static constexpr const char* RGB_PANEL = "UI/DressUp/rgb_panel";
    static constexpr const char* RECEIVED = "UI/DressUp/received_item";

    // The slot goes to DollItemTypeName without a range check, so callers keep it from 0 to
    // DOLL_SLOT_COUNT - 1.
    static std::string TabIcon(int slot) {
        return "UI/DressUp/tab_" + std::string(DollItemTypeName(slot));
    }
    static std::string ToolSprite(int type) {
        // The position in this list is the tool number, the same number that names the paint
        // cards. Type 2 gives "UI/DressUp/tool_eye_pencil".
        static constexpr const char* NAMES[] = {"tool_lipstick", "tool_mascara", "tool_eye_pencil",
                                                "tool_eye_cushion", "tool_cushion_puff"};
        // The limit 4 is the last index of NAMES and must grow with it. Other numbers, such as -1
        // or 5, give an empty string.
        if (type < 0 || type > 4) return {};
        return std::string("UI/DressUp/") + NAMES[type];
    }
};
