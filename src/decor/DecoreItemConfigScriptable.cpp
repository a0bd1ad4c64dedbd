/*
 * Maps a decoreId and itemId to a picture name in the catalogue, answering ids out of range with
 * empty values.
 */
#include "decor/DecoreItemConfigScriptable.h"

const std::vector<std::string>& DecoreItemConfigScriptable::Category(int decoreId) const {
    // Static, because a reference to it is returned and must outlive the call.
    static const std::vector<std::string> none;
    switch (decoreId) {
        case BACKGROUND:
            return backgrounds;
        case STICKER:
            return stickers;
        case BUBBLE_CHAT:
            return bubbleChats;
        case FURNITURE:
            return furniture;
        case DECORATE:
            return decorate;
        case EVENTS:
            return events;
        default:
            return none;
    }
}

std::string DecoreItemConfigScriptable::Sprite(int decoreId, int itemId) const {
    const auto& list = Category(decoreId);
    // An unknown category has size 0, so this test rejects its items too. With 4 stickers,
    // Sprite(1, 4) gives "".
    if (itemId < 0 || itemId >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(itemId)];
}

const char* DecoreItemConfigScriptable::CategoryName(int decoreId) {
    // The order must follow the decoreId constants.
    static const char* names[] = {"background", "sticker",  "bubble_chat",
                                  "furniture",  "decorate", "events"};
    return decoreId >= 0 && decoreId < CATEGORY_COUNT ? names[decoreId] : "";
}
