// DecoreItemConfigScriptable: the decor catalogue, six picture arrays
// addressed by decoreId (0 backgrounds, 1 stickers, 2 speech bubbles,
// 3 furniture, 4 decorations, 5 event items); an item is its index in its
// array. Authored at "Decor/DecoreItemConfig".
#pragma once

#include <string>
#include <vector>

struct DecoreItemConfigScriptable {
    static constexpr const char* RESOURCE_PATH = "Decor/DecoreItemConfig";
    static constexpr int CATEGORY_COUNT = 6;
    static constexpr int BACKGROUND = 0;
    static constexpr int STICKER = 1;
    static constexpr int BUBBLE_CHAT = 2;
    static constexpr int FURNITURE = 3;
    static constexpr int DECORATE = 4;
    static constexpr int EVENTS = 5;

    std::vector<std::string> backgrounds;
    std::vector<std::string> stickers;
    std::vector<std::string> bubbleChats;
    std::vector<std::string> furniture;
    std::vector<std::string> decorate;
    std::vector<std::string> events;

    // The array of a category; an empty one for an id out of range.
    const std::vector<std::string>& Category(int decoreId) const;
    // The picture of an item; "" when there is none.
    std::string Sprite(int decoreId, int itemId) const;
    int Count(int decoreId) const { return static_cast<int>(Category(decoreId).size()); }
    // "background", "sticker", "bubble_chat", "furniture", "decorate",
    // "events"; "" for an id out of range.
    static const char* CategoryName(int decoreId);

    template <class V>
    void Fields(V& v) {
        v("backgrounds", backgrounds);
        v("stickers", stickers);
        v("bubbleChats", bubbleChats);
        v("furniture", furniture);
        v("decorate", decorate);
        v("events", events);
    }
};
