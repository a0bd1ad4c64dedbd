// TutorialHolderPrefab: builds "Popups/TutorialHolder", the first match's
// fourteen tutorial panels and their spotlight, from the table of steps:
// what each panel says, what it points at, and the tab it needs.
#pragma once

#include <vector>

#include "dolls/tutorial/TutorialPanelBuilder.h"

namespace engine {
class GameObject;
}

class TutorialHolderPrefab {
public:
    using Step = TutorialPanelBuilder::Step;
    // The steps in panel order: panel k for the counter value k + 1.
    static const std::vector<Step>& Steps();
    static engine::GameObject* Build(engine::GameObject* parent);
};
