// TutorialContainer: marks a tutorial content spawned by a TutorialLoader;
// one exists at a time.
#pragma once

#include "runtime/Component.h"

class TutorialContainer : public engine::Component {
public:
    static TutorialContainer* Current();
    void Awake() override;
    void OnDestroy() override;
    // Takes the content away now (its own button, or its screen moving on).
    void ForceDestroy();
};
