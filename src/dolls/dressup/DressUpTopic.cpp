/*
 * Picks the topic for a visit by trying sources in turn: the doll's own record unless a match is
 * pending, the manager's selected event, the default topic by name, then the first in the list.
 * The result is empty if the list is missing or empty and no earlier source answered. Topics are
 * handed out as copies.
 */
#include "dolls/dressup/DressUpTopic.h"

#include "core/GameManagerData.h"
#include "dolls/dressup/DollSkinController.h"
#include "resources/Resources.h"

namespace {

std::shared_ptr<FashionEventConfigScriptable> Topics() {
    return engine::Resources::Load<FashionEventConfigScriptable>(DollSkinController::TOPICS_PATH);
}

// The tried look, or the saved doll being edited; none for a new doll.
const DollDecoreData* OwnLook(GameManagerData& manager) {
    DollDecoreData& selected = manager.selectedCharacter();
    if (manager.isTryingWardrobe) return &selected;
    // Compares addresses, so a separate copy carrying a saved doll's id does not count as that
    // saved doll.
    if (manager.GetCharacterDataWithId(selected.characterId) == &selected) return &selected;
    return nullptr;
}

}  // namespace

std::function<bool()>& DressUpTopic::matchPending() {
    static std::function<bool()> pending;
    return pending;
}

std::optional<FashionEventModelData> DressUpTopic::ForVisit() {
    GameManagerData* manager = GameManagerData::Instance();
    // Calling an empty std::function throws, so it is tested first; none installed means no match.
    const bool match = matchPending() && matchPending()();
    if (manager && !match) {
        if (const DollDecoreData* own = OwnLook(*manager)) {
            // An index outside the list yields nothing here, and the search goes on below.
            if (auto topic = At(own->characterTopicId)) return topic;
        }
    }
    if (manager && manager->selectedFashionEvent) return manager->selectedFashionEvent;
    auto topics = Topics();
    if (!topics || topics->listFashionEvents.empty()) return std::nullopt;
    for (const auto& t : topics->listFashionEvents) {
        if (t.eventName == DollSkinController::DEFAULT_TOPIC) return t;
    }
    return topics->listFashionEvents.front();
}

int DressUpTopic::IndexOf(const std::string& eventName) {
    auto topics = Topics();
    if (!topics) return -1;
    for (std::size_t i = 0; i < topics->listFashionEvents.size(); ++i) {
        // The first exact match wins if a name occurs twice.
        if (topics->listFashionEvents[i].eventName == eventName) return static_cast<int>(i);
    }
    return -1;
}

std::optional<FashionEventModelData> DressUpTopic::At(int index) {
    auto topics = Topics();
    if (!topics || index < 0 || index >= static_cast<int>(topics->listFashionEvents.size()))
        return std::nullopt;
    return topics->listFashionEvents[static_cast<std::size_t>(index)];
}
