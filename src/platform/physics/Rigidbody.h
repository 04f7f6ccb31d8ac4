// A body the simulation moves. The colliders on its object and on its children (down to
// the next Rigidbody) make up its shape; trigger colliders among them ride along as their
// own zones. A dynamic body writes its pose into the transform after each fixed step; a
// kinematic one follows its transform (or MovePosition/MoveRotation) and pushes dynamic
// bodies out of its way without being pushed back.
//
// Moving the transform from game code is a teleport: it is noticed at the next fixed step
// and the body is put there, keeping its velocity. Disabling the Rigidbody takes its body
// out of the world, like deactivating the object does; its colliders then stand still as
// static ones. A Rigidbody without a solid collider has no body and does nothing.
//
// Changed fields (mass, drag, the switches, constraints) reach the body at the next fixed
// step; they tell the body when they change, so a body whose fields stay as they are costs
// the step its transform alone. Its object's layer and its colliders' sizes, which nothing
// tells about, show within a second or so of steps. Velocities and forces set before the
// body exists are kept for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;
struct RigidbodySettings;

namespace detail {

// A setting of a Rigidbody: it reads as its value, and a write that changes it tells the
// body's entry, so that the step need not look at the component for settings that stay.
template <class T, int Which>
class BodyField {
public:
    BodyField(T v) : value(v) {}
    BodyField(const BodyField&) = delete;  // a copy would tell nobody
    BodyField& operator=(const BodyField& o) { return *this = o.value; }
    BodyField& operator=(T v) {
        if (!(v == value)) {
            value = v;
            Told();
        }
        return *this;
    }
    BodyField& operator|=(T v) { return *this = T(value | v); }
    BodyField& operator&=(T v) { return *this = T(value & v); }
    operator T() const { return value; }

private:
    void Told();
    T value;
};

}  // namespace detail

// The authored fields of a Rigidbody, apart from its other parts so that a field finds the
// body it belongs to.
struct RigidbodySettings {
    detail::BodyField<float, 0> mass = 1;             // kg
    detail::BodyField<float, 1> drag = 0;             // 1/s: the velocity loses drag * dt of itself each step
    detail::BodyField<float, 2> angularDrag = 0.05f;  // 1/s, the same for the spin
    detail::BodyField<bool, 3> useGravity = true;     // false: floats where it is pushed
    detail::BodyField<bool, 4> isKinematic =
        false;  // moved by its transform or MovePosition, never by forces
    detail::BodyField<uint32_t, 5> constraints = 0u;  // Rigidbody::Constraint bits
    // An upright walker that game code moves by its transform (an animal): while it stands
    // on the terrain, turned only about the vertical, it is carried at the ground's height
    // instead of being solved. A dynamic body coming near it, a push or velocity from code,
    // leaving the ground or losing its upright constraints make it an ordinary body again
    // until it stands once more.
    detail::BodyField<bool, 6> walksOnGround = false;

    void Told();  // one of them changed
};

template <class T, int Which>
void detail::BodyField<T, Which>::Told() {
    static_assert(std::is_standard_layout_v<RigidbodySettings>);
    constexpr std::size_t at[] = {
        offsetof(RigidbodySettings, mass),         offsetof(RigidbodySettings, drag),
        offsetof(RigidbodySettings, angularDrag),  offsetof(RigidbodySettings, useGravity),
        offsetof(RigidbodySettings, isKinematic),  offsetof(RigidbodySettings, constraints),
        offsetof(RigidbodySettings, walksOnGround)};
    reinterpret_cast<RigidbodySettings*>(reinterpret_cast<char*>(this) - at[Which])->Told();
}

class Rigidbody final : public Behaviour, public RigidbodySettings {
public:
    // Bits of `constraints`: world axes along which the body never moves / about which it
    // never turns.
    enum Constraint : uint32_t {
        None = 0,
        FreezePositionX = 1u << 0,
        FreezePositionY = 1u << 1,
        FreezePositionZ = 1u << 2,
        FreezeRotationX = 1u << 3,
        FreezeRotationY = 1u << 4,
        FreezeRotationZ = 1u << 5,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    Vector3 velocity() const;  // world units per second
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second about the world axes
    void SetAngularVelocity(const Vector3& v);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A kinematic body moves there over the next step, pushing what is in its way; a
    // dynamic one is put there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    void WakeUp();
    bool IsSleeping() const;

    bool RotationFrozen() const { return (constraints & FreezeRotation) == FreezeRotation; }
    BodySettings Settings() const;              // the fields as the world takes them
    BodyHandle body() const { return handle; }  // null until it joins the world

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class BodyRegistry;
    friend struct RigidbodySettings;
    void Unsteady();  // what the step keeps of this component is to be looked at again
    struct PendingForce {
        Vector3 force;
        std::optional<Vector3> at;  // world point, or the centre of mass
        ForceMode mode;
        bool torque;
    };
    void Push(const PendingForce& f);

    // What only some bodies ever need, kept apart so that a herd's Rigidbodies stay small:
    // code's velocities, forces and moves waiting for a step, and a body owned elsewhere.
    struct Extra {
        std::optional<Vector3> heldVelocity;  // set before the body existed
        std::optional<Vector3> heldSpin;
        std::vector<PendingForce> heldForces;
        std::optional<Vector3> moveTo;     // MovePosition for the next step
        std::optional<Quaternion> turnTo;  // MoveRotation for the next step
        // A body owned elsewhere (a vehicle's chassis, a walker's capsule) stands in for this one.
        BodyHandle external;
        uint64_t externalUserId = 0;
        std::function<void(const BodyPose&)> externalTeleport;
    };
    Extra& Extras();                  // made on first use
    const Extra& PeekExtras() const;  // an empty one when none was made
    bool MoveWaiting() const { return extra && (extra->moveTo || extra->turnTo); }
    bool Pushed() const;  // held motion or a move waiting
    BodyHandle External() const { return extra ? extra->external : BodyHandle{}; }

    // ---- run-time ----
    // The flags first: they fill the room the settings leave after their last flag, which
    // keeps a herd's Rigidbodies a size class smaller.
    bool listed = false;   // waiting in the service's list of changes
    bool gone = false;     // OnDestroy has run
    bool carried = false;  // walksOnGround, and standing: kinematic in the world
    BodyHandle handle;     // the body in the world, or null
    int record = -1;       // its entry in the service's table
    std::unique_ptr<Extra> extra;
};

}  // namespace engine
