// PopupTopicSelector: a list of the topics; picking one starts a match on
// it straight away (no search, no wheel).
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
}

class PopupTopicSelector : public engine::Component {
public:
    static constexpr const char* PREFAB_NAME = "PopupTopicSelector";

    std::vector<engine::Ref<engine::Button>> listButtons;  // one per topic row

    void OnEnable() override { UpdateView(); }
    // Names each row after its topic; rows past the list are hidden.
    void UpdateView();
    void OnStartTapped(int topicIndex);
};
