// LayoutRebuilder: the layout pass. Safe areas set their anchors top-down;
// size fitters and layout groups then work bottom-up, so a group sees its
// children's final sizes, for all widths first and then for all heights (a
// wrapped text's height needs its width); last, every Transform is brought
// in line with its anchors. Run before drawing, before a tap is hit-tested, and before the
// automation driver reads rects.
#pragma once

namespace engine {

class Engine;
class GameObject;

class LayoutRebuilder {
public:
    static void RebuildAll(Engine& engine);
    static void RebuildSubtree(GameObject& root);
};

}  // namespace engine
