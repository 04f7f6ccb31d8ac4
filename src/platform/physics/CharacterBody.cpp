#include "platform/physics/CharacterBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldState.h"

namespace engine {

CharacterBody::CharacterBody(PhysicsWorld& w, const CharacterDesc& d)
    : desc(d), world(&w), worldAlive(w.state) {
    BodyDesc b;
    b.kind = BodyKind::Dynamic;
    b.shapes = {ShapeDesc::Capsule(desc.radius, desc.height, {0, desc.height / 2, 0})};
    b.pose.position = desc.feet;
    b.userId = desc.userId;
    b.layer = desc.layer;
    b.friction = 0;  // the walk sets the speed; friction would only drag along walls
    b.settings.mass = desc.mass;
    b.settings.angularDrag = 0;
    b.settings.freezeRotation = glm::bvec3(true);
    b.settings.canSleep = false;
    body = world->AddBody(b);
    if (body.IsNull()) {
        Debug::LogError("CharacterBody: the capsule needs a positive radius and height");
        return;
    }
    w.state->Find(body, "CharacterBody")->pinned = true;
}

CharacterBody::~CharacterBody() {
    if (!Alive()) return;
    world->state->Find(body, "~CharacterBody")->pinned = false;
    world->Remove(body);
}

bool CharacterBody::Alive() const {
    return !body.IsNull() && !worldAlive.expired();
}

void CharacterBody::SetDesiredVelocity(glm::vec3 velocity) {
    desired = glm::vec3(velocity.x, 0, velocity.z);
}

// Standing needs no gravity: it would only slide the capsule down slopes between steps.
void CharacterBody::UseGravity(bool on) {
    btRigidBody& b = *world->state->Find(body, "UseGravity")->body;
    b.setGravity(on ? world->state->world->getGravity() : btVector3(0, 0, 0));
}

void CharacterBody::Update(float dt) {
    if (!Alive() || !(dt > 0)) return;
    const glm::vec3 feet = Feet();
    glm::vec3 velocity = world->LinearVelocity(body);

    // A slightly thinner sphere dropped from the bottom of the capsule finds what it stands on.
    const float probe = desc.radius * 0.9f;
    const glm::vec3 start = feet + glm::vec3(0, desc.radius, 0);
    const float reach = desc.radius - probe + desc.groundProbe;
    auto hit = world->SphereCast(start, probe, {0, -1, 0}, reach, PhysicsWorld::allLayers, false, body);
    const float minUp = std::cos(glm::radians(desc.maxSlope));
    grounded = hit && hit->normal.y >= minUp && velocity.y < 2.f;
    groundNormal = grounded ? hit->normal : glm::vec3(0, 1, 0);

    glm::vec3 flat(velocity.x, 0, velocity.z);
    glm::vec3 change = desired - flat;
    float most = (grounded ? desc.acceleration : desc.airAcceleration) * dt;
    if (glm::length(change) > most) change *= most / glm::length(change);
    flat += change;

    if (grounded) {
        // Keep the horizontal speed and climb or descend with the ground under it, closing
        // any small gap left by the last step so it does not hop down a slope.
        float along = -(groundNormal.x * flat.x + groundNormal.z * flat.z) / groundNormal.y;
        float gap = hit->distance - (desc.radius - probe);
        float settle = gap > 0.01f ? -std::min(gap, 0.1f) / dt : 0.f;
        velocity = glm::vec3(flat.x, along + settle, flat.z);
    } else {
        velocity = glm::vec3(flat.x, velocity.y, flat.z);
    }
    UseGravity(!grounded);
    world->SetLinearVelocity(body, velocity);
}

void CharacterBody::Teleport(glm::vec3 feet) {
    if (!Alive()) return;
    world->SetPose(body, {feet, glm::quat(1, 0, 0, 0)});
    world->SetLinearVelocity(body, glm::vec3(0));
    grounded = false;
}

glm::vec3 CharacterBody::Feet() const {
    return Alive() ? world->Pose(body).position : desc.feet;
}

glm::vec3 CharacterBody::Velocity() const {
    return Alive() ? world->LinearVelocity(body) : glm::vec3(0);
}

}  // namespace engine
