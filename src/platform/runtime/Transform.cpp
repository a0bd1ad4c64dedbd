/*
 * Converts points, scale and z rotation between a transform's local space and the world by
 * recursing up the parent chain. No world value is stored, so moving a parent takes effect at the
 * next query.
 */
#include "runtime/Transform.h"

#include <cmath>
#include <numbers>

#include "runtime/GameObject.h"

namespace engine {

namespace {

Vec3 RotateZ(Vec3 v, float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    // Scale, then rotate, then translate: with scale 2, rotation 90 and position (5, 0, 0), the
    // point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
    Vec3 inParent = RotateZ(scaled, localEuler_.z) + localPosition_;
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Transform* p = parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    // Undoes TransformPoint's steps in reverse order, after the parents' share has been removed.
    Vec3 v = RotateZ(inParent - localPosition_, -localEuler_.z);
    // An axis scaled to 0 has no inverse; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    Vec3 ps = p ? p->lossyScale() : Vec3::One();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

float Transform::worldRotationZ() const {
    Transform* p = parent();
    return (p ? p->worldRotationZ() : 0.0f) + localEuler_.z;
}

}  // namespace engine
