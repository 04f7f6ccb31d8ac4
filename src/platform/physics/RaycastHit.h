// What a ray cast struck.
#pragma once

#include "platform/engine/Object.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;    // the collider struck
    Vector3 point;             // world point where the ray entered it
    Vector3 normal;            // surface normal there, facing the ray's origin
    float distance = 0;        // from the origin along the ray, world units
    Ref<Rigidbody> rigidbody;  // the collider's Rigidbody, or null for a static collider
    Ref<Transform> transform;  // the Rigidbody's transform if there is one, else the collider's
    BodyHandle body;           // the world body struck
};

}  // namespace engine
