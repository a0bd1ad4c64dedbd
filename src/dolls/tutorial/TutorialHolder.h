// TutorialHolder: the first match's tutorial panels, loaded as one set from
// "Popups/TutorialHolder" under the tutorial manager. Panel k is shown for
// the counter value k + 1; the set shares one spotlight.
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
}

class TutorialBlur;
class TutorialPanel;

class TutorialHolder : public engine::Component {
public:
    static constexpr const char* PREFAB_PATH = "Popups/TutorialHolder";

    std::vector<engine::Ref<TutorialPanel>> listTutorials;
    engine::Ref<TutorialBlur> blur;

    // Hides every panel (and the spotlight).
    void HideAll();
    // Shows panel `index` alone; false (nothing shown) when there is none.
    bool Show(int index);
    // The panel on show, or -1.
    int ShowingIndex() const;
    TutorialPanel* Panel(int index) const;
};
