#include "platform/physics/VehicleBody.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "platform/engine/Debug.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldState.h"

namespace engine {

namespace {

// Wheels look through triggers and their own chassis for the ground; the stock ray finds
// the nearest thing and gives up if that is a trigger zone.
struct WheelRaycaster : btVehicleRaycaster {
    struct Ray : btCollisionWorld::ClosestRayResultCallback {
        Ray(const btVector3& from, const btVector3& to, const btCollisionObject* c)
            : ClosestRayResultCallback(from, to), chassis(c) {
            m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // exact on large floors
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return object != chassis && object->hasContactResponse();
        }
        const btCollisionObject* chassis;
    };

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        Ray ray(from, to, chassis);
        world->rayTest(from, to, ray);
        if (!ray.hasHit()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btCollisionObject*>(ray.m_collisionObject);
    }

    btDynamicsWorld* world = nullptr;
    const btCollisionObject* chassis = nullptr;
};

}  // namespace

struct VehicleBody::Parts : btActionInterface {
    // Brakes are forces here and impulses per step in the library, so they are set each step.
    void updateAction(btCollisionWorld* collisionWorld, btScalar dt) override {
        // A disabled chassis is out of the world but the action is not: its springs would
        // keep pushing the frozen body, and it would come back moving.
        if (!vehicle->getRigidBody()->isInWorld()) return;
        for (int i = 0; i < vehicle->getNumWheels(); ++i)
            vehicle->setBrake(brakes[std::size_t(i)] * dt, i);
        vehicle->updateAction(collisionWorld, dt);
    }
    void debugDraw(btIDebugDraw*) override {}

    WheelRaycaster raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    std::vector<float> brakes;  // newtons per wheel
    btDynamicsWorld* dynamics = nullptr;
};

VehicleDesc VehicleDesc::FourByFour(const BodyPose& pose) {
    VehicleDesc d;
    d.pose = pose;
    // The origin is on the ground under the middle of the car when the springs are at rest.
    d.chassisShapes = {ShapeDesc::Box({0.9f, 0.35f, 2.2f}, {0, 0.9f, 0}),
                       ShapeDesc::Box({0.85f, 0.35f, 1.3f}, {0, 1.6f, -0.3f})};
    d.centerOfMass = {0, 0.55f, 0.05f};
    const float track = 0.85f, axle = 1.4f, height = 0.75f;
    d.wheels = {{{-track, height, axle}, true},
                {{track, height, axle}, true},
                {{-track, height, -axle}, false},
                {{track, height, -axle}, false}};
    return d;
}

VehicleBody::VehicleBody(PhysicsWorld& w, const VehicleDesc& d) : desc(d), world(&w), worldAlive(w.state) {
    BodyDesc body;
    body.kind = BodyKind::Dynamic;
    body.shapes = desc.chassisShapes;
    body.pose = desc.pose;
    body.userId = desc.userId;
    body.layer = desc.layer;
    body.friction = 0.5f;
    body.settings.mass = desc.mass;
    body.settings.canSleep = false;
    body.settings.centerOfMass = desc.centerOfMass;
    chassis = world->AddBody(body);
    if (chassis.IsNull() || desc.wheels.empty() || !(desc.wheelRadius > 0)) {
        Debug::LogError("VehicleBody: needs chassis shapes, at least one wheel and a positive wheel radius");
        if (!chassis.IsNull()) world->Remove(chassis);
        chassis = {};
        return;
    }
    WorldState& state = *w.state;
    BodySlot& slot = *state.Find(chassis, "VehicleBody");
    slot.pinned = true;

    parts = std::make_unique<Parts>();
    parts->dynamics = state.world.get();
    parts->raycaster.world = state.world.get();
    parts->raycaster.chassis = slot.body.get();
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = desc.suspensionStiffness;
    tuning.m_suspensionCompression = desc.suspensionCompression;
    tuning.m_suspensionDamping = desc.suspensionDamping;
    tuning.m_maxSuspensionTravelCm = desc.suspensionTravel * 100;
    tuning.m_frictionSlip = desc.frictionSlip;
    tuning.m_maxSuspensionForce = desc.maxSuspensionForce;
    parts->vehicle = std::make_unique<btRaycastVehicle>(tuning, slot.body.get(), &parts->raycaster);
    // Right = X, up = Y, forward = +Z; the axle must point to -X for forward drive to go +Z.
    parts->vehicle->setCoordinateSystem(0, 1, 2);
    for (const WheelDesc& wheel : desc.wheels) {
        btWheelInfo& info = parts->vehicle->addWheel(
            ToBullet(wheel.connection - slot.shape->offset), btVector3(0, -1, 0), btVector3(-1, 0, 0),
            desc.suspensionRestLength, desc.wheelRadius, tuning, wheel.steered);
        info.m_rollInfluence = desc.rollInfluence;
    }
    parts->brakes.assign(desc.wheels.size(), 0.f);
    parts->dynamics->addAction(parts.get());
}

VehicleBody::~VehicleBody() {
    if (!parts || worldAlive.expired()) return;
    parts->dynamics->removeAction(parts.get());
    if (BodySlot* slot = world->state->Find(chassis, "~VehicleBody")) slot->pinned = false;
    world->Remove(chassis);
}

bool VehicleBody::Alive(const char* operation) const {
    if (parts && !worldAlive.expired()) return true;
    Debug::LogWarning(fmt::format(
        "VehicleBody::{}: the vehicle has no world (never built, or the world is gone)", operation));
    return false;
}

BodyHandle VehicleBody::Chassis() const {
    return chassis;
}

void VehicleBody::SetDriveForce(int wheel, float newtons) {
    if (Alive("SetDriveForce") && wheel >= 0 && wheel < WheelCount())
        parts->vehicle->applyEngineForce(newtons, wheel);
}

void VehicleBody::SetBrakeForce(int wheel, float newtons) {
    if (Alive("SetBrakeForce") && wheel >= 0 && wheel < WheelCount())
        parts->brakes[std::size_t(wheel)] = std::max(0.f, newtons);
}

void VehicleBody::SetSteering(int wheel, float degrees) {
    if (Alive("SetSteering") && wheel >= 0 && wheel < WheelCount())
        parts->vehicle->setSteeringValue(glm::radians(degrees), wheel);
}

BodyPose VehicleBody::Pose() const {
    return Alive("Pose") ? world->Pose(chassis) : BodyPose{};
}

glm::vec3 VehicleBody::Velocity() const {
    return Alive("Velocity") ? world->LinearVelocity(chassis) : glm::vec3(0);
}

float VehicleBody::ForwardSpeed() const {
    if (!Alive("ForwardSpeed")) return 0;
    glm::vec3 forward = world->Pose(chassis).rotation * glm::vec3(0, 0, 1);
    return glm::dot(world->LinearVelocity(chassis), forward);
}

void VehicleBody::AddForce(glm::vec3 newtons) {
    if (Alive("AddForce")) world->AddForce(chassis, newtons);
}

BodyPose VehicleBody::WheelPose(int wheel) const {
    if (!Alive("WheelPose") || wheel < 0 || wheel >= WheelCount()) return {};
    // Updating the drawn pose starts by clearing the contact the last step found; keep it,
    // or a car whose wheels were drawn would report itself airborne.
    btWheelInfo& info = parts->vehicle->getWheelInfo(wheel);
    const btWheelInfo::RaycastInfo contact = info.m_raycastInfo;
    parts->vehicle->updateWheelTransform(wheel, false);
    info.m_raycastInfo = contact;
    const btTransform& t = info.m_worldTransform;
    return {ToGlm(t.getOrigin()), glm::normalize(ToGlm(t.getRotation()))};
}

bool VehicleBody::WheelGrounded(int wheel) const {
    if (!Alive("WheelGrounded") || wheel < 0 || wheel >= WheelCount()) return false;
    return parts->vehicle->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

int VehicleBody::GroundedWheels() const {
    int n = 0;
    for (int i = 0; i < WheelCount(); ++i)
        n += WheelGrounded(i) ? 1 : 0;
    return n;
}

void VehicleBody::ResetUpright() {
    if (!Alive("ResetUpright")) return;
    BodyPose pose = world->Pose(chassis);
    // The heading survives any tumble: from the bonnet, or from the roof if it points down
    // a slope nose first or tail first.
    glm::vec3 forward = pose.rotation * glm::vec3(0, 0, 1);
    glm::vec3 up = pose.rotation * glm::vec3(0, 1, 0);
    glm::vec3 heading(forward.x, 0, forward.z);
    if (glm::length(heading) < 0.2f) heading = glm::vec3(up.x, 0, up.z) * (forward.y < 0 ? 1.f : -1.f);
    float yaw = glm::length(heading) > 1e-4f ? std::atan2(heading.x, heading.z) : 0.f;

    float lowestWheel = 0;
    for (const WheelDesc& w : desc.wheels)
        lowestWheel = std::min(lowestWheel, w.connection.y - desc.suspensionRestLength - desc.wheelRadius);
    const float lift = 0.3f;  // dropped from a little height so the springs settle it
    glm::vec3 place = pose.position;
    auto ground = world->Raycast(pose.position + glm::vec3(0, 4, 0), {0, -1, 0}, 30, PhysicsWorld::allLayers,
                                 false, chassis);
    place.y = ground ? ground->point.y - lowestWheel + lift : pose.position.y + 1;

    Teleport({place, glm::angleAxis(yaw, glm::vec3(0, 1, 0))});
}

void VehicleBody::Teleport(const BodyPose& pose) {
    if (!Alive("Teleport")) return;
    world->SetPose(chassis, pose);
    world->SetLinearVelocity(chassis, glm::vec3(0));
    world->SetAngularVelocity(chassis, glm::vec3(0));
    world->state->Find(chassis, "Teleport")->body->clearForces();
    parts->vehicle->resetSuspension();
    for (int i = 0; i < WheelCount(); ++i)
        parts->vehicle->updateWheelTransform(i, false);
}

}  // namespace engine
