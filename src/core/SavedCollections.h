// The records of the player's saved collections, each kept as one JSON
// document in the store: the saved dolls ("keyUserData"), the unlocked items
// ("keyUserItemData"), the photos ("keyUserDecoreImageData") and the
// background slots ("keyUserBackgroundData"). Field order is the stored order.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "core/DollConst.h"
#include "core/ItemInfo.h"

// One saved doll.
struct DollDecoreData {
    int characterId = -1;
    std::string characterName;
    std::vector<int> listSelectedItemId = DefaultLook();
    std::string paintImagePath;
    std::string iconImageName;
    // The topic whose catalogue the look's item ids count in (the topic
    // list's order); -1 on records stored before it was kept, drawn from
    // the first topic as they always were.
    int characterTopicId = -1;

    DollDecoreData() = default;
    DollDecoreData(int id, std::string name) : characterId(id), characterName(std::move(name)) {}

    // The look of a new record: 38 entries.
    static std::vector<int> DefaultLook();
    // Copies the look (with its topic), the id and the name.
    void CopyValue(const DollDecoreData& target);
    // Copies only the look, with the topic its ids count in.
    void CopySkin(const DollDecoreData& target);

    template <class V>
    void Fields(V& v) {
        v("characterId", characterId);
        v("characterName", characterName);
        v("listSelectedItemId", listSelectedItemId);
        v("paintImagePath", paintImagePath);
        v("iconImageName", iconImageName);
        v("characterTopicId", characterTopicId);
    }
    friend bool operator==(const DollDecoreData&, const DollDecoreData&) = default;
};

struct UserDollData {
    // A list, not a vector: screens keep references to saved dolls (the one
    // being dressed, the one picked in the wardrobe) while others are added
    // or removed, and a list's records never move.
    std::list<DollDecoreData> listCharacters{DollDecoreData(1, "character1")};

    template <class V>
    void Fields(V& v) {
        v("listCharacters", listCharacters);
    }
    friend bool operator==(const UserDollData&, const UserDollData&) = default;
};

// Items unlocked, one list per slot (18 entries, one more than the slots).
struct UserItemManager {
    std::vector<ListDecoreItemsInfor> listUnlockedItems =
        std::vector<ListDecoreItemsInfor>(static_cast<std::size_t>(DollConst::CATEGORY_COUNT));

    template <class V>
    void Fields(V& v) {
        v("listUnlockedItems", listUnlockedItems);
    }
    friend bool operator==(const UserItemManager&, const UserItemManager&) = default;
};

struct DecoreColor {
    float r = 1, g = 1, b = 1, a = 1;

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
    friend bool operator==(const DecoreColor&, const DecoreColor&) = default;
};

struct DecoreRotation {
    float x = 0, y = 0, z = 0, w = 1;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
        v("w", w);
    }
    friend bool operator==(const DecoreRotation&, const DecoreRotation&) = default;
};

// One object placed on a photo or a background.
struct ImageDecoreItemData {
    std::string messageText;
    int characterId = -1;  // a saved doll's id; -1 for a decor item
    int decoreId = 1;
    int itemId = 0;
    int posX = 0;
    int posY = 0;
    float scaleX = 1;  // negative: flipped horizontally
    float scaleY = 1;
    DecoreRotation localRotation;
    std::string paintImagePath;
    std::string iconImageName;

    template <class V>
    void Fields(V& v) {
        v("messageText", messageText);
        v("characterId", characterId);
        v("decoreId", decoreId);
        v("itemId", itemId);
        v("posX", posX);
        v("posY", posY);
        v("scaleX", scaleX);
        v("scaleY", scaleY);
        v("localRotation", localRotation);
        v("paintImagePath", paintImagePath);
        v("iconImageName", iconImageName);
    }
    friend bool operator==(const ImageDecoreItemData&, const ImageDecoreItemData&) = default;
};

// One photo or one background slot; its objects are listed topmost first.
struct ImageDecoreData {
    int imageId = 0;
    int idBackground = 0;
    DecoreColor bgColor{1.0f, 0.862f, 0.917f, 1.0f};
    std::vector<ImageDecoreItemData> listImageDecoreItems;

    ImageDecoreData() = default;
    explicit ImageDecoreData(int id) : imageId(id) {}

    template <class V>
    void Fields(V& v) {
        v("imageId", imageId);
        v("idBackground", idBackground);
        v("bgColor", bgColor);
        v("listImageDecoreItems", listImageDecoreItems);
    }
    friend bool operator==(const ImageDecoreData&, const ImageDecoreData&) = default;
};

// Ten records with ids 0 to 9.
std::vector<ImageDecoreData> DefaultImageSlots();

struct UserDecoreData {
    std::vector<ImageDecoreData> listImageDatas = DefaultImageSlots();

    template <class V>
    void Fields(V& v) {
        v("listImageDatas", listImageDatas);
    }
    friend bool operator==(const UserDecoreData&, const UserDecoreData&) = default;
};

struct UserBackgroundDecoreData {
    std::vector<ImageDecoreData> listBackgroundDatas = DefaultImageSlots();

    template <class V>
    void Fields(V& v) {
        v("listBackgroundDatas", listBackgroundDatas);
    }
    friend bool operator==(const UserBackgroundDecoreData&,
                           const UserBackgroundDecoreData&) = default;
};
