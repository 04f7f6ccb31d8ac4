// A wheeled vehicle: a dynamic chassis on ray-cast wheels with sprung suspension. It takes
// per-wheel drive force, brake force and steering angle; VehicleDynamics turns the driver's
// pedals into those. The chassis is an ordinary body of the world (its handle is Chassis()),
// kept awake so the player's car never freezes mid-air.
//
// Destroy the vehicle before its world; if the world goes first, the vehicle only logs.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Shapes.h"

namespace engine {

class PhysicsWorld;
struct WorldState;

struct WheelDesc {
    glm::vec3 connection{0};  // chassis-local point the suspension hangs from, world units
    bool steered = false;     // turns with the steering (the front pair)
};

struct VehicleDesc {
    BodyPose pose;                         // where the chassis origin starts
    float mass = 1500;                     // kg
    std::vector<ShapeDesc> chassisShapes;  // collision boxes, chassis-local
    glm::vec3 centerOfMass{0, 0.35f, 0};   // chassis-local; low keeps it on its wheels
    std::vector<WheelDesc> wheels;
    float wheelRadius = 0.4f;            // world units
    float suspensionRestLength = 0.35f;  // spring length at rest, world units
    float suspensionTravel = 0.25f;      // how far the spring may compress, world units
    float suspensionStiffness = 40;      // 1/s^2 per kg of chassis: N/m = this * mass
    float suspensionDamping = 4.5f;      // rebound damping, 1/s per kg of chassis
    float suspensionCompression = 3.0f;  // bump damping, 1/s per kg of chassis
    float maxSuspensionForce = 40000;    // newtons per wheel
    float frictionSlip = 1.4f;           // tyre grip: traction force / load
    float rollInfluence = 0.12f;         // 0..1: how much side grip rolls the body
    uint64_t userId = 0;
    int layer = 0;

    // A 1500 kg 4x4: a 4.4 x 1.8 m body on four wheels at its corners.
    static VehicleDesc FourByFour(const BodyPose& pose = {});
};

class VehicleBody {
public:
    VehicleBody(PhysicsWorld& world, const VehicleDesc& desc);
    ~VehicleBody();
    VehicleBody(const VehicleBody&) = delete;
    VehicleBody& operator=(const VehicleBody&) = delete;

    BodyHandle Chassis() const;
    const VehicleDesc& Desc() const { return desc; }
    int WheelCount() const { return int(desc.wheels.size()); }

    // Held until changed; read by each step.
    void SetDriveForce(int wheel, float newtons);  // along the wheel's heading; negative backs
    void SetBrakeForce(int wheel, float newtons);  // opposes the wheel's rolling, never reverses it
    void SetSteering(int wheel, float degrees);    // positive turns right (towards +X when heading +Z)

    BodyPose Pose() const;
    glm::vec3 Velocity() const;  // of the centre of mass, world units per second
    float ForwardSpeed() const;  // along the chassis heading, m/s; negative reversing
    float SpeedKmh() const { return ForwardSpeed() * 3.6f; }
    void AddForce(glm::vec3 newtons);  // at the centre of mass, for the next step

    BodyPose WheelPose(int wheel) const;  // for drawing: steering and spin included
    bool WheelGrounded(int wheel) const;
    int GroundedWheels() const;

    // Puts an overturned vehicle back on its wheels where it stands: heading kept, lifted
    // just clear of the ground below, all motion stopped.
    void ResetUpright();
    void Teleport(const BodyPose& pose);  // motion stopped

private:
    struct Parts;
    bool Alive(const char* operation) const;

    VehicleDesc desc;
    PhysicsWorld* world;
    std::weak_ptr<WorldState> worldAlive;
    BodyHandle chassis;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
