// The physics world: static colliders, kinematic and dynamic bodies, trigger volumes and a
// terrain height field, stepped one fixed step at a time. The component layer owns one per
// scene, keeps a BodyHandle per collider and maps its userId back to the collider.
//
// Frame: left-handed, X right, Y up, Z forward, metres = world units, gravity (0, -9.81, 0).
//
// Triggers. After each Step the world finds every pair of a trigger and another enabled
// object whose shapes really touch (not just their bounding boxes), compares the set with
// the previous step's and returns the changes. Pairs of two objects that never move
// (static against static) are not looked at. An object that is removed or disabled while
// inside a trigger sends NO exit: the pair is forgotten. The owner that removed it knows.
//
// Mistakes such as a stale handle are logged as warnings and ignored; nothing throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Shapes.h"

namespace engine {

struct WorldState;

class PhysicsWorld {
public:
    static constexpr float fixedStep = 0.02f;  // seconds; drag is scaled for this step
    static constexpr uint32_t allLayers = 0xffffffffu;
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Objects join at once and take part in the next Step; removed ones leave at once.
    BodyHandle AddBody(const BodyDesc& desc);
    BodyHandle AddHeightField(const HeightFieldDesc& desc);  // a static terrain
    void Remove(BodyHandle body);
    bool IsValid(BodyHandle body) const;
    std::size_t BodyCount() const;

    void SetEnabled(BodyHandle body, bool enabled);  // disabled: out of the world, kept
    bool IsEnabled(BodyHandle body) const;
    uint64_t UserId(BodyHandle body) const;
    void SetLayer(BodyHandle body, int layer);
    int Layer(BodyHandle body) const;
    void SetKind(BodyHandle body, BodyKind kind);  // e.g. the kinematic switch
    BodyKind Kind(BodyHandle body) const;
    void SetTrigger(BodyHandle body, bool isTrigger);
    bool IsTrigger(BodyHandle body) const;
    void SetSettings(BodyHandle body, const BodySettings& settings);
    BodySettings Settings(BodyHandle body) const;
    // What the body was built of (in its frame); none for a height field or a stale handle.
    std::span<const ShapeDesc> Shapes(BodyHandle body) const;

    // A carried body is kinematic and only moves when it is put somewhere: the step leaves it
    // out of its box refresh and its solve. False makes it dynamic again.
    void SetCarried(BodyHandle body, bool carried);
    // A kinematic body that only ever is put somewhere (never moved with MoveKinematic): the
    // step leaves it alone until then, and it is out of the broadphase unless a dynamic body
    // comes near; rays, sweeps and triggers still find it. False: moved by the step again.
    void SetResting(BodyHandle body, bool resting);
    // Asks the memory for the body before a walk over many bodies reaches it: the world's
    // record of it well ahead, then the body itself once that record has arrived.
    void PrefetchSlot(BodyHandle body) const;
    void Prefetch(BodyHandle body) const;
    // Solid bodies that are not static, each with a dynamic solid body whose box met its own
    // at the last step (two dynamic ones come twice, either way round): where a moving body
    // may reach in the next one.
    std::vector<std::pair<BodyHandle, BodyHandle>> NearDynamics() const;

    // Teleport: no velocity comes of it. The component layer uses it for static objects and
    // triggers, and for any body it puts somewhere.
    void SetPose(BodyHandle body, const BodyPose& pose);
    // A kinematic body's move over the next step: dynamic bodies in its way are pushed.
    void MoveKinematic(BodyHandle body, const BodyPose& pose);
    BodyPose Pose(BodyHandle body) const;
    glm::vec3 Position(BodyHandle body) const;  // Pose's position, without working out its turn

    glm::vec3 LinearVelocity(BodyHandle body) const;  // world units per second
    void SetLinearVelocity(BodyHandle body, glm::vec3 velocity);
    glm::vec3 AngularVelocity(BodyHandle body) const;  // radians per second, world axes
    void SetAngularVelocity(BodyHandle body, glm::vec3 velocity);
    void AddForce(BodyHandle body, glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(BodyHandle body, glm::vec3 force, glm::vec3 worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(BodyHandle body, glm::vec3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping(BodyHandle body) const;
    void WakeUp(BodyHandle body);

    void SetGravity(glm::vec3 gravity);
    glm::vec3 Gravity() const;

    // Exactly one simulation step of dt seconds, then the trigger changes it brought.
    std::vector<TriggerEvent> Step(float dt);
    const std::vector<TriggerPair>& Overlaps() const;  // the pairs touching after the last Step

    // First hit along the ray. `direction` need not be normalised. Triggers are skipped
    // unless asked for; `ignore` skips one body (the caster's own).
    std::optional<RayHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = infinity,
                                  uint32_t layerMask = allLayers, bool hitTriggers = false,
                                  BodyHandle ignore = {}) const;
    // Every body the ray passes into, nearest first, one hit per shape.
    std::vector<RayHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = infinity,
                                   uint32_t layerMask = allLayers, bool hitTriggers = false) const;
    // A sphere swept along the ray; distance is how far its centre travels before touching.
    std::optional<RayHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                     float maxDistance = infinity, uint32_t layerMask = allLayers,
                                     bool hitTriggers = false, BodyHandle ignore = {}) const;

private:
    friend class VehicleBody;
    friend class CharacterBody;
    // Shared only so that vehicles and characters can tell when the world is gone.
    std::shared_ptr<WorldState> state;
};

}  // namespace engine
