/*
 * Passes game code's velocities, forces and moves to the body in the physics world, or holds them
 * in Extra for a later step while there is no body or it is carried. Reads of velocity follow the
 * same split, so code gets back what it set. Changed settings and held values both go through
 * Unsteady, which tells the registry to look at the component again.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BodyRegistry.h"
#include "platform/physics/Physics.h"

namespace engine {

namespace {

// The world holding `body`, or null when the body is not (yet) in one.
PhysicsWorld* WorldOf(BodyHandle body) {
    Physics* p = Physics::Current();
    // The handle is checked against the world as well as for null, so one whose body has gone
    // counts as no body.
    return p && !body.IsNull() && p->world().IsValid(body) ? &p->world() : nullptr;
}

bool IsDynamic(PhysicsWorld& w, BodyHandle body) {
    return w.Kind(body) == BodyKind::Dynamic;
}

}  // namespace

void RigidbodySettings::Told() {
    // The cast holds only because the settings are a base of a Rigidbody. A RigidbodySettings
    // standing alone must not have a field changed.
    static_cast<Rigidbody*>(this)->Unsteady();
}

void Rigidbody::Unsteady() {
    // Without an entry in the registry's table there is nothing to mark.
    if (record < 0) return;
    if (Physics* p = Physics::Current()) p->Bodies().Unsteady(*this);
}

// Whatever is given to it here the next step takes in.
Rigidbody::Extra& Rigidbody::Extras() {
    // Reading should go through PeekExtras instead, which neither allocates nor marks the body for
    // the next step.
    if (!extra) extra = std::make_unique<Extra>();
    Unsteady();
    return *extra;
}

const Rigidbody::Extra& Rigidbody::PeekExtras() const {
    static const Extra none;
    return extra ? *extra : none;
}

bool Rigidbody::Pushed() const {
    // A held velocity counts by being set, even when it is zero.
    return extra && (extra->heldVelocity || extra->heldSpin || !extra->heldForces.empty() || extra->moveTo ||
                     extra->turnTo);
}

BodySettings Rigidbody::Settings() const {
    BodySettings s;
    s.mass = mass;
    s.linearDrag = drag;
    s.angularDrag = angularDrag;
    s.useGravity = useGravity;
    // Each bit becomes one flag per axis: constraints of 10 (2 + 8) freeze position along y and
    // rotation about x.
    s.freezePosition = {(constraints & FreezePositionX) != 0, (constraints & FreezePositionY) != 0,
                        (constraints & FreezePositionZ) != 0};
    s.freezeRotation = {(constraints & FreezeRotationX) != 0, (constraints & FreezeRotationY) != 0,
                        (constraints & FreezeRotationZ) != 0};
    return s;
}

Vector3 Rigidbody::velocity() const {
    // A carried body is kinematic in the world, so its velocity there is not the one code gave it.
    if (carried) return PeekExtras().heldVelocity.value_or(Vector3());
    if (PhysicsWorld* w = WorldOf(handle)) return Vector3(w->LinearVelocity(handle));
    return PeekExtras().heldVelocity.value_or(Vector3());
}

// A carried body keeps what it is given until the next fixed step makes it solved again.
void Rigidbody::SetVelocity(const Vector3& v) {
    if (PhysicsWorld* w = WorldOf(handle); w && !carried) {
        // On a kinematic body that is not carried the call is dropped, not kept for later.
        if (IsDynamic(*w, handle)) w->SetLinearVelocity(handle, v.glm());
        return;
    }
    Extras().heldVelocity = v;
}

Vector3 Rigidbody::angularVelocity() const {
    if (carried) return PeekExtras().heldSpin.value_or(Vector3());
    if (PhysicsWorld* w = WorldOf(handle)) return Vector3(w->AngularVelocity(handle));
    return PeekExtras().heldSpin.value_or(Vector3());
}

void Rigidbody::SetAngularVelocity(const Vector3& v) {
    if (PhysicsWorld* w = WorldOf(handle); w && !carried) {
        if (IsDynamic(*w, handle)) w->SetAngularVelocity(handle, v.glm());
        return;
    }
    Extras().heldSpin = v;
}

void Rigidbody::Push(const PendingForce& f) {
    PhysicsWorld* w = WorldOf(handle);
    if (!w || carried) {
        // Forces pile up in the order given, each with its mode, whereas a second held velocity
        // replaces the first.
        Extras().heldForces.push_back(f);
        return;
    }
    if (!IsDynamic(*w, handle)) return;  // forces do not move a kinematic body
    if (f.torque)
        w->AddTorque(handle, f.force.glm(), f.mode);
    else if (f.at)
        w->AddForceAtPosition(handle, f.force.glm(), f.at->glm(), f.mode);
    else
        w->AddForce(handle, f.force.glm(), f.mode);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    Push({force, std::nullopt, mode, false});
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    Push({force, worldPoint, mode, false});
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    Push({torque, std::nullopt, mode, true});
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!WorldOf(handle)) {
        transform().SetPosition(position);  // no body yet: it is built where the transform is
        return;
    }
    // Only the last position given before the step counts. A carried body comes this way too, as
    // it has a body in the world.
    Extras().moveTo = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!WorldOf(handle)) {
        transform().SetRotation(rotation);
        return;
    }
    Extras().turnTo = rotation;
}

void Rigidbody::WakeUp() {
    // A carried body is kinematic in the world, so this leaves it alone.
    if (PhysicsWorld* w = WorldOf(handle); w && IsDynamic(*w, handle)) w->WakeUp(handle);
}

bool Rigidbody::IsSleeping() const {
    if (carried) return false;
    PhysicsWorld* w = WorldOf(handle);
    return w && w->IsSleeping(handle);
}

void Rigidbody::OnEnable() {
    Physics::Require().Bodies().Note(*this);
}

void Rigidbody::OnDisable() {
    if (Physics* p = Physics::Current()) p->Bodies().Leave(*this);
}

void Rigidbody::OnDestroy() {
    // Set before Leave, so that the registry can already see it during the call. A component
    // disabled earlier has called Leave once before, so Leave must accept a second call.
    gone = true;
    if (Physics* p = Physics::Current()) p->Bodies().Leave(*this);
}

}  // namespace engine
