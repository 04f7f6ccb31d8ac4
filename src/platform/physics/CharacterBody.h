// The walker's body: an upright capsule that the simulation moves, so it is blocked by
// walls, stands on the terrain and falls when there is nothing below. Each step it steers
// its horizontal velocity towards the desired one; on the ground it follows the slope.
// Its rotation is frozen: facing is the owner's business.
//
// Call Update once per fixed step, before the world steps. Destroy it before its world.
#pragma once

#include <memory>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;
struct WorldState;

struct CharacterDesc {
    glm::vec3 feet{0};          // where the bottom of the capsule starts, world units
    float radius = 0.35f;       // world units
    float height = 1.8f;        // feet to crown, world units
    float mass = 75;            // kg: what it weighs on what it stands on
    float acceleration = 40;    // world units per second squared on the ground
    float airAcceleration = 6;  // the same while falling
    float maxSlope = 50;        // degrees: steeper ground does not count as ground
    float groundProbe = 0.2f;   // world units below the feet that still count as standing
    uint64_t userId = 0;
    int layer = 0;
};

class CharacterBody {
public:
    CharacterBody(PhysicsWorld& world, const CharacterDesc& desc);
    ~CharacterBody();
    CharacterBody(const CharacterBody&) = delete;
    CharacterBody& operator=(const CharacterBody&) = delete;

    void SetDesiredVelocity(glm::vec3 velocity);  // world units per second; y is ignored
    void Update(float dt);                        // looks for ground, then sets the velocity
    void Teleport(glm::vec3 feet);                // motion stopped

    glm::vec3 Feet() const;
    glm::vec3 Velocity() const;
    bool IsGrounded() const { return grounded; }
    glm::vec3 GroundNormal() const { return groundNormal; }
    BodyHandle Handle() const { return body; }
    const CharacterDesc& Desc() const { return desc; }

private:
    bool Alive() const;
    void UseGravity(bool on);

    CharacterDesc desc;
    PhysicsWorld* world;
    std::weak_ptr<WorldState> worldAlive;
    BodyHandle body;

    // Run-time state.
    glm::vec3 desired{0};
    bool grounded = false;
    glm::vec3 groundNormal{0, 1, 0};
};

}  // namespace engine
