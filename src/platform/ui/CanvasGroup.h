// CanvasGroup: fades, locks or lets taps through a whole panel at once. Its
// alpha multiplies into everything drawn below it; interactable false turns
// off the selectables below; blocksRaycasts false lets taps pass through.
// Groups nest (alphas multiply) unless a group ignores its parents.
#pragma once

#include "runtime/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;  // clamped to 0..1 when used
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the enabled groups on go and above it allow.
    static float AlphaAt(const GameObject& go);
    static bool InteractableAt(const GameObject& go);
    static bool BlocksRaycastsAt(const GameObject& go);
};

}  // namespace engine
