/*
 * Supplies the starting values of the saved records and the two ways of copying a look between
 * dolls.
 */
#include "core/SavedCollections.h"

std::vector<int> DollDecoreData::DefaultLook() {
    // Fourteen entries are written out; resize adds 24 more of -1 to reach 38.
    std::vector<int> look = {0, 0, -1, -1, -1, 10, -1, 14, 0, -1, -1, 10, -1, 0};
    look.resize(38, -1);
    return look;
}

void DollDecoreData::CopyValue(const DollDecoreData& target) {
    listSelectedItemId = std::vector<int>(target.listSelectedItemId);
    characterTopicId = target.characterTopicId;
    characterId = target.characterId;
    characterName = target.characterName;
}

// The doll keeps its own id, name and picture paths.
void DollDecoreData::CopySkin(const DollDecoreData& target) {
    listSelectedItemId = std::vector<int>(target.listSelectedItemId);
    characterTopicId = target.characterTopicId;
}

std::vector<ImageDecoreData> DefaultImageSlots() {
    std::vector<ImageDecoreData> slots;
    for (int i = 0; i < 10; ++i) slots.emplace_back(i);
    return slots;
}
