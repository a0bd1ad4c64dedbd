// TutorialLoader: a spawner placed on screens other than the match: while
// the first play is young (counter below 3, or at 3 for the paint one) it
// creates the screen's tutorial content under itself, one at a time. A
// loader marked for the paint tutorial checks by itself when it starts.
#pragma once

#include "runtime/Component.h"

class TutorialLoader : public engine::Component {
public:
    static constexpr const char* PAINT_SCENE_CONTENT = "Popups/TutorialContentPaint";
    static constexpr const char* CONTENT = "Popups/TutorialContent";

    bool isPaintTutorial = false;
    const char* filenameTutorialContent = CONTENT;
    const char* filenameTutorialContentPaint = PAINT_SCENE_CONTENT;

    void Start() override;
    // Spawns the content when the counter says it is due.
    void CheckTutorial();
    // Whether this loader's content is due at this counter value.
    bool IsDue(int counter) const;

private:
    void SpawnTutorial();
};
