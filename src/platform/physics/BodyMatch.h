// Inside the physics folder: comparing what a body was built from with what its components
// say now, and where a collider's shape sits on its Rigidbody's body. Exact comparisons on
// purpose: the same transforms give the same numbers, so anything else is a change.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shapes.h"

namespace engine::detail {

inline bool Same(const ShapeDesc& a, const ShapeDesc& b) {
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius &&
           a.height == b.height && a.center == b.center && a.rotation == b.rotation;
}

// Two lists of shapes, of whatever kind of list.
template <class A, class B>
bool SameShapes(const A& a, const B& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ShapeDesc& x, const ShapeDesc& y) { return Same(x, y); });
}

inline bool Same(const BodySettings& a, const BodySettings& b) {
    return a.mass == b.mass && a.linearDrag == b.linearDrag && a.angularDrag == b.angularDrag &&
           a.useGravity == b.useGravity && a.canSleep == b.canSleep && a.freezePosition == b.freezePosition &&
           a.freezeRotation == b.freezeRotation && a.centerOfMass == b.centerOfMass;
}

inline bool Same(const BodyPose& a, const BodyPose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

inline BodyPose WorldPose(const Transform& t) {
    return {t.position().glm(), t.rotation().glm()};
}

// A shape of `c` in the frame of the body whose origin stands at `bodyPose`.
inline std::optional<ShapeDesc> ShapeIn(const Collider& c, const Rigidbody& rb, const BodyPose& bodyPose) {
    std::optional<ShapeDesc> s = c.Shape(c.transform().lossyScale());
    if (!s || &c.gameObject() == &rb.gameObject()) return s;
    glm::quat inverse = glm::inverse(glm::normalize(bodyPose.rotation));
    BodyPose own = WorldPose(c.transform());
    glm::quat relative = glm::normalize(inverse * own.rotation);
    s->center = inverse * (own.position - bodyPose.position) + relative * s->center;
    s->rotation = relative * s->rotation;
    return s;
}

}  // namespace engine::detail
