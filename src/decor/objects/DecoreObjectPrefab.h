// DecoreObjectPrefab: builds decorItemTemplate, the object tree of one
// placed item or doll: its picture, the control panels for items and for
// dolls (selection outline, scale and rotate handles, flip, delete, layer
// up and down), the doll's touch area and the bubble's text field. Object
// names are what scripts and tests address.
#pragma once

namespace engine {
class GameObject;
}

class DecoreObject;

class DecoreObjectPrefab {
public:
    static constexpr const char* PATH = "Prefabs/DecoreObject";
    // The doll picture's place inside the object.
    static constexpr float DOLL_OFFSET_Y = -100.0f;
    static constexpr float DOLL_SCALE = 0.9f;
    static constexpr float DOLL_OBJECT_SIDE = 1024.0f;

    static void Register();
    // The tree under parent (last child); returns its DecoreObject.
    static DecoreObject* Build(engine::GameObject* parent);
    // The doll's own panel and touch area cover the doll picture, not the
    // object's whole square.
    static void FitToDoll(DecoreObject& object);
};
