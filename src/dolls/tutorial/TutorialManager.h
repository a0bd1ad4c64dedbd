// TutorialManager: the first match's tutorial on the match screen. It keeps
// its copy of the profile's tutorial counter, shows the holder's panel for
// it, and moves on when the screen reports the action a panel asks for
// (NextTutorialStep); submitting the look or finishing the last panel ends
// it for good (DestroyTutorial). Callers test first that one exists.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
}

class DollSkinController;
class TutorialHolder;

class TutorialManager : public engine::Component {
public:
    // Counter values: 0 the home tutorial is due, 1..14 a panel, above 14 done.
    static constexpr int FIRST_PANEL = 1;
    static constexpr int PAINT = 3;
    static constexpr int MAKEUP_START = 10;
    // A screen reopened here goes back to the start of the makeup part:
    // the lip tab and colour chosen before are gone with the old screen.
    static constexpr int REWIND_FROM = 12;
    static constexpr int LAST_PANEL = 14;

    int currentTutorial = 0;
    engine::Ref<TutorialHolder> tutorialHolder;

    // The running tutorial, or null.
    static TutorialManager* Instance();
    // Whether a dress-up panel is due by the profile's counter.
    static bool IsDue();
    // Starts the tutorial with the dress-up screen: a counter above the last
    // panel only moves on (the tutorial is over), one at 0 or below runs
    // nothing, and a screen that hosts no tutorial (no match) leaves it
    // as it is. Call before the screen's first tab is filled.
    static TutorialManager* Begin(DollSkinController& screen);
    // Shows the first panel, once the screen has set up its tabs: the
    // makeup part opens in makeup mode, and 12 goes back to 10.
    void Open();

    void NextTutorialStep();
    void DestroyTutorial();
    // The panel on show, or -1.
    int ShowingPanel() const;

    void OnDestroy() override;

private:
    void ShowPanel();
    bool opening_ = false;
};
