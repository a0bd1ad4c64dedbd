// DecoreViewBuilder: builds the decor view's object tree in the home scene —
// the photo area (background picture and the placed objects), the top bar
// of buttons, the item list, the notices and the prompts — and wires the
// buttons to DecoreSceneController. The view starts closed unless the last
// scene change asked for it.
#pragma once

namespace engine {
class GameObject;
}

class DecoreSceneController;

class DecoreViewBuilder {
public:
    static constexpr const char* CANVAS_NAME = "DecorCanvas";
    // Above the home screen, below the game-wide popups.
    static constexpr int SORTING_ORDER = 10;
    static constexpr float TOP_BAR_Y = -110.0f;

    static DecoreSceneController* Build();
};
