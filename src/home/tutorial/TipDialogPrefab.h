// TipDialogPrefab: the step tutorial's pieces: "TipDialog/TipDialog1" to
// "TipDialog/TipDialog6" (a speech bubble over its button with a short tip
// and a "Got it" button that moves the step tutorial on) and
// "TutorialBG/TutorialBG" (the glow behind the first three tips' buttons).
#pragma once

#include <string>

namespace engine {
class GameObject;
}

class TipDialogPrefab {
public:
    // The tip of a step, "" outside 1-6.
    static std::string TipText(int step);
    static engine::GameObject* Build(engine::GameObject* parent, int step);
    static engine::GameObject* BuildBackground(engine::GameObject* parent);
    // Turns a placed tip so its bubble stays on a canvas `width` wide: a
    // button near an edge gets the bubble whose tail sits over that edge.
    static void Aim(engine::GameObject* tip, float canvasX, float width);
};
