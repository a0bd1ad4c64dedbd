// Transform: where a game object sits, relative to its parent. The game is 2D,
// so rotation is about z only (the x and y angles are kept for completeness);
// world values are derived through the parent chain on demand.
#pragma once

#include "runtime/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    // Euler angles in degrees.
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }

    // World space, through the parents' position, z rotation and scale.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    float worldRotationZ() const;

    // Maps a point from this transform's local space to world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    GameObject& owner_;
    Vec3 localPosition_;
    Vec3 localScale_ = Vec3::One();
    Vec3 localEuler_;
};

}  // namespace engine
