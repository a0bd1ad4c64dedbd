// TutorialPanelBuilder: lays out one tutorial panel (the bubble with its
// text, the pointing hand, the arrow, and for a panel that only talks its
// "next" button) and wires it to a spotlight. The first match's panel set
// and the other screens' tutorials are built from it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class TutorialBlur;
class TutorialPanel;

class TutorialPanelBuilder {
public:
    struct Step {
        std::string text;
        // From the scene's canvas; a bare name is looked for anywhere in it,
        // and "*/a/b" is b under the first a anywhere.
        std::vector<std::string> targetPaths;
        bool gridItem = false;
        int tab = -1;
        bool showHand = true;
        std::string nextLabel;  // the panel's own button, when it has one
        // What the button does; by default the first match's next panel.
        std::function<void(TutorialPanel&)> onNext;
    };
    // A panel named `name` under parent, hidden until shown.
    static TutorialPanel* Add(engine::GameObject* parent, const std::string& name, const Step& step,
                              TutorialBlur* blur);
};
