// What every collider shares. A collider is part of the Rigidbody on its object or the
// nearest one above it; with none it is static and follows its transform when game code
// moves it. A trigger collider never pushes or is pushed: it reports enter and exit to the
// behaviours of both objects instead (see Physics.h).
//
// A collider takes part while it is enabled on an active object: disabling it, deactivating
// its object or destroying it takes it out of the world at once. One added at run time (the
// sphere a dying animal gets) joins at the next fixed step or query.
//
// Changed fields (size, radius, isTrigger, the object's scale and layer) are picked up at
// the next fixed step; on a static collider or trigger that has stood still for a step,
// and on the colliders of a Rigidbody whose own fields have not changed since the last
// step, whose fields nothing tells about, the size, radius, trigger flag and layer within
// a second or so of steps (moves and scale still at the next). Moving a collider under
// another Rigidbody takes a disable and enable.
#pragma once

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Shapes.h"

namespace engine {

class Rigidbody;
struct TerrainData;

class Collider : public Behaviour {
public:
    // Authored.
    bool isTrigger = false;  // reports overlaps to both objects; never pushes or is pushed

    // The live Rigidbody this collider moves with (on its object or above), or null.
    Rigidbody* attachedRigidbody() const;

    // The primitive in the object's own frame with the object's lossy scale applied, or
    // nothing when it has no usable size. A terrain has none.
    virtual std::optional<ShapeDesc> Shape(const Vector3& scale) const = 0;
    virtual const TerrainData* Terrain() const { return nullptr; }

    BodyHandle body() const { return handle; }  // the body holding its shape, or null

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class BodyRegistry;

    // ---- run-time ----
    BodyHandle handle;    // the body that holds its shape (its own, or its Rigidbody's)
    int record = -1;      // its own entry in the service's table (static or trigger), or -1
    int memberOf = -1;    // the Rigidbody entry its shape is part of, or -1
    bool listed = false;  // waiting in the service's list of changes
    bool gone = false;    // OnDestroy has run: never again part of a body
};

}  // namespace engine
