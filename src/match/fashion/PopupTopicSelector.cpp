/*
 * Maps button rows to topics one to one: row i shows topic i of the loaded list, and a tap hands
 * the same index to MatchEntry.
 */
#include "match/fashion/PopupTopicSelector.h"

#include "core/FashionEventConfig.h"
#include "core/popups/GameSound.h"
#include "match/fashion/MatchEntry.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Text.h"

void PopupTopicSelector::UpdateView() {
    auto topics = engine::Resources::Load<FashionEventConfigScriptable>(MatchEntry::TOPICS_PATH);
    // Without a config count is 0, so every row is hidden and topics is never dereferenced below.
    std::size_t count = topics ? topics->listFashionEvents.size() : 0;
    for (std::size_t i = 0; i < listButtons.size(); ++i) {
        engine::Button* b = listButtons[i].get();
        if (!b) continue;
        b->gameObject()->SetActive(i < count);
        engine::GameObject* label = b->gameObject()->Find("Text");
        if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr; t && i < count)
            t->text = topics->listFashionEvents[i].eventName;
    }
}

void PopupTopicSelector::OnStartTapped(int topicIndex) {
    GameSound::Play(0);
    // The list stays open when StartMatch returns false.
    if (MatchEntry::StartMatch(topicIndex)) gameObject()->SetActive(false);
}
