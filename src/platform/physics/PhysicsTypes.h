// The small value types of the physics world: handles, poses, body settings, ray hits and
// trigger events. Nothing here knows about the library underneath.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Names one object of a PhysicsWorld. A removed object's handle goes stale: its slot may be
// used again, but with a new generation, so an old handle never reaches the newcomer.
struct BodyHandle {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;

    bool IsNull() const { return index == UINT32_MAX; }
    bool operator==(const BodyHandle&) const = default;
    auto operator<=>(const BodyHandle&) const = default;
};

enum class BodyKind : uint8_t {
    Static,     // never moves by itself; the owner may still teleport it
    Kinematic,  // moved by its owner each step; pushes dynamic bodies, is never pushed
    Dynamic,    // moved by the simulation; the owner reads its pose after each step
};

enum class ForceMode {
    Force,           // newtons, applied over the next step
    Acceleration,    // metres per second squared, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

struct BodyPose {
    glm::vec3 position{0};           // world units
    glm::quat rotation{1, 0, 0, 0};  // world rotation
};

// What a dynamic body does with its mass. Static and kinematic bodies keep these for when
// they are switched to dynamic.
struct BodySettings {
    float mass = 1;                         // kg
    float linearDrag = 0;                   // 1/s: each step the velocity loses drag * dt of itself
    float angularDrag = 0.05f;              // 1/s, the same for the spin
    bool useGravity = true;                 // false: floats where it is pushed
    bool canSleep = true;                   // false keeps it awake (the player's car)
    glm::bvec3 freezePosition{false};       // world axes along which it never moves
    glm::bvec3 freezeRotation{false};       // world axes about which it never turns
    std::optional<glm::vec3> centerOfMass;  // body-local point; empty: the shapes' centroid
};

struct RayHit {
    BodyHandle body;
    uint64_t userId = 0;  // the owner's id of the object struck
    int shapeIndex = 0;   // which of the body's shapes (0 for a single shape or a height field)
    glm::vec3 point{0};   // world point where the ray enters
    glm::vec3 normal{0};  // surface normal there, facing the ray's origin
    float distance = 0;   // from the origin along the ray, world units
};

// A trigger and something it overlaps. Two triggers overlapping make one pair, with the
// trigger of the smaller user id (then the smaller handle) on the trigger side.
struct TriggerPair {
    BodyHandle trigger;
    BodyHandle other;
    uint64_t triggerUserId = 0;
    uint64_t otherUserId = 0;

    bool operator==(const TriggerPair& o) const { return trigger == o.trigger && other == o.other; }
};

enum class TriggerEventKind { Enter, Exit };

struct TriggerEvent {
    TriggerEventKind kind = TriggerEventKind::Enter;
    uint64_t triggerUserId = 0;
    uint64_t otherUserId = 0;
    BodyHandle trigger;
    BodyHandle other;
};

}  // namespace engine
