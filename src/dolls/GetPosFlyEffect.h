// GetPosFlyEffect: which anchor children of a doll layer the wear effect
// flies to when an item of a slot is put on. DollImage asks it before
// playing the effect; slots with no anchors are put on without one.
#pragma once

#include <vector>

class GetPosFlyEffect {
public:
    // Anchor indices for the slot (the item index does not matter): [0] for
    // most clothes and accessories, [0, 1] for earrings (one per ear), and
    // none for skin, the makeup slots and anything out of range.
    static std::vector<int> IdChild(int idItem, int idSpriteItem);
};
