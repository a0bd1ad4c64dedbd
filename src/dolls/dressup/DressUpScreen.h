// DressUpScreen: builds scene 1's dress-up screen in code: the background,
// the doll with its five paint cards, the top bar and the side buttons, the
// makeup tool, the tab bar, the item grid's cell pool, and the screen's
// popups (unlock offer, save prompts, hair colour, received item). Object
// names follow DollSkinController's fields, so a script can address them.
#pragma once

#include "runtime/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class DollDecorePage;
class DollSkinController;

class DressUpScreen {
public:
    static constexpr const char* CANVAS_NAME = "CharacterScene";
    static constexpr int CELL_POOL_SIZE = 30;
    static constexpr float TOP_BAR_HEIGHT = 130.0f;
    static constexpr float TAB_BAR_TOP = 1170.0f;
    static constexpr float TAB_BAR_HEIGHT = 150.0f;

    // Scene 1's builder: the whole screen as roots of the scene being built.
    static void BuildScene();
    // The screen under a canvas object; returns its controller.
    static DollSkinController* Build(engine::GameObject* canvas);
    // The makeup hint of the first match's tutorial (a hand and a mark on the lips).
    static void BuildTutorialHint(DollSkinController& skin);

private:
    static void BuildTopBar(engine::GameObject* screen, DollSkinController& skin);
    static void BuildSideButtons(engine::GameObject* screen, DollSkinController& skin);
    static void BuildTabBar(engine::GameObject* screen, DollSkinController& skin);
    static void BuildGrid(engine::GameObject* screen, DollSkinController& skin);
    static void BuildMakeup(engine::GameObject* screen, DollSkinController& skin);
    static void BuildPopups(engine::GameObject* screen, DollSkinController& skin);
    // One pooled cell of the item grid: an ItemButton with its marks and badges.
    static engine::GameObject* BuildCell(engine::RectTransform* content, int index,
                                         engine::Ref<DollDecorePage> page);
};
