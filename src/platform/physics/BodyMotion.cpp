// PhysicsWorld: velocities and forces of dynamic bodies.
#include <btBulletDynamicsCommon.h>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldState.h"

namespace engine {

namespace {

// Only dynamic bodies take velocities and forces; the rest say why once per call.
BodySlot* Dynamic(WorldState& state, BodyHandle body, std::string_view operation) {
    // Find is given the operation's name too, and a handle it doesn't know ends as null here, so
    // callers have a single check for both cases.
    BodySlot* s = state.Find(body, operation);
    if (s && s->kind != BodyKind::Dynamic) {
        Debug::LogWarning(fmt::format("PhysicsWorld::{}: body {} is not dynamic", operation, s->userId));
        return nullptr;
    }
    return s;
}

// The mass-free modes are the others times the mass.
btVector3 WithMass(glm::vec3 v, ForceMode mode, float mass) {
    // An Acceleration of 3 on a mass of 2 becomes a force of 6; a Force of 3 stays 3, and the mass
    // then slows its effect.
    bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return ToBullet(massFree ? v * mass : v);
}

// These modes go through Bullet's force calls, which add up until the step uses them. The other
// two change the velocity at once.
bool Continuous(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration;
}

}  // namespace

// Bodies of any kind may be asked, unlike in the setters; an unknown handle gives zero.
glm::vec3 PhysicsWorld::LinearVelocity(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "LinearVelocity");
    return s && !s->body.GivenUp() ? ToGlm(s->body->getLinearVelocity()) : glm::vec3(0);  // given up: still
}

void PhysicsWorld::SetLinearVelocity(BodyHandle body, glm::vec3 velocity) {
    if (BodySlot* s = Dynamic(*state, body, "SetLinearVelocity")) {
        // The linear factor is zero along frozen axes, and Bullet doesn't apply it when a velocity
        // is set. With a factor of (1, 0, 1), a velocity of (2, 5, 3) becomes (2, 0, 3).
        s->body->setLinearVelocity(ToBullet(velocity) * s->body->getLinearFactor());
        // Setting a velocity doesn't wake a body in Bullet, and a sleeping one isn't moved by the
        // step. The same holds for the forces below.
        s->body->activate(true);
    }
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "AngularVelocity");
    return s && !s->body.GivenUp() ? ToGlm(s->body->getAngularVelocity()) : glm::vec3(0);
}

void PhysicsWorld::SetAngularVelocity(BodyHandle body, glm::vec3 velocity) {
    if (BodySlot* s = Dynamic(*state, body, "SetAngularVelocity")) {
        s->body->setAngularVelocity(ToBullet(velocity) * s->body->getAngularFactor());
        s->body->activate(true);
    }
}

// A force acts over the next step only: the step clears it, as FixedUpdate expects.
void PhysicsWorld::AddForce(BodyHandle body, glm::vec3 force, ForceMode mode) {
    if (BodySlot* s = Dynamic(*state, body, "AddForce")) {
        btVector3 f = WithMass(force, mode, state->MakingOf(*s).settings.mass);
        if (Continuous(mode))
            s->body->applyCentralForce(f);
        else
            s->body->applyCentralImpulse(f);
        s->body->activate(true);
    }
}

void PhysicsWorld::AddForceAtPosition(BodyHandle body, glm::vec3 force, glm::vec3 worldPoint,
                                      ForceMode mode) {
    if (BodySlot* s = Dynamic(*state, body, "AddForceAtPosition")) {
        btVector3 f = WithMass(force, mode, state->MakingOf(*s).settings.mass);
        // Bullet wants the lever from the centre of mass, not a world point: a point at x = 3 with
        // the centre at x = 1 gives an arm of 2.
        btVector3 arm = ToBullet(worldPoint) - s->body->getCenterOfMassPosition();
        if (Continuous(mode))
            s->body->applyForce(f, arm);
        else
            s->body->applyImpulse(f, arm);
        s->body->activate(true);
    }
}

// WithMass is not used here, because turning is resisted by the inertia tensor rather than the
// mass.
void PhysicsWorld::AddTorque(BodyHandle body, glm::vec3 torque, ForceMode mode) {
    BodySlot* s = Dynamic(*state, body, "AddTorque");
    if (!s) return;
    btRigidBody& b = *s->body;
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(ToBullet(torque));
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(ToBullet(torque));
            break;
        // The mass-free modes are angular accelerations and speed changes, whatever the inertia.
        case ForceMode::Acceleration:
            // Bullet multiplies a torque by the inverse inertia during the step. Multiplying by
            // the inertia first cancels that and leaves the asked acceleration.
            b.applyTorque(b.getInvInertiaTensorWorld().inverse() * ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            // Added straight to the velocity, so the angular factor has to be applied here to keep
            // frozen axes still.
            b.setAngularVelocity(b.getAngularVelocity() + ToBullet(torque) * b.getAngularFactor());
            break;
    }
    b.activate(true);
}

// False for an unknown handle and for static or kinematic bodies, not just for awake ones.
bool PhysicsWorld::IsSleeping(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "IsSleeping");
    return s && s->kind == BodyKind::Dynamic && s->body->getActivationState() == ISLAND_SLEEPING;
}

// Other kinds are passed over without the warning that Dynamic would give.
void PhysicsWorld::WakeUp(BodyHandle body) {
    if (BodySlot* s = state->Find(body, "WakeUp"); s && s->kind == BodyKind::Dynamic) s->body->activate(true);
}

}  // namespace engine
