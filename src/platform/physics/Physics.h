// The physics service: keeps the colliders and Rigidbodies of the scene in a PhysicsWorld.
// Each fixed step, after every FixedUpdate, it
//   1. builds what was added or changed and carries transforms moved by game code into the
//      world (static colliders, triggers and kinematic bodies follow; dynamic bodies are
//      teleported there),
//   2. steps the world once,
//   3. writes the pose of every dynamic body into its transform,
//   4. sends trigger enter and exit.
//
// Trigger events. A trigger collider overlapping another collider (whose shapes really
// touch) sends OnTriggerEnter(other) once, then OnTriggerExit(other) when they part, to the
// live behaviours of both objects, and for a collider that is part of a Rigidbody on a
// parent also to that Rigidbody's object. Two triggers overlapping make one pair. The events
// of a step go out after the step, exits first, then enters, ordered by the colliders'
// order of joining the world, so a run repeats exactly. A handler may find that an earlier
// handler destroyed or deactivated the other object: check before using it. Colliders that
// never move (two static ones) are never paired.
//
// NO exit is sent when a collider is disabled, deactivated or destroyed while inside a
// trigger (nor when the trigger itself goes): the pair is forgotten. Game code that hides
// a collider knows it did.
//
// The service must outlive every component: colliders and bodies leave the world in their
// OnDisable/OnDestroy, and vehicles and walkers remove the bodies they own before the
// world goes with the service. The engine unloads its scenes before its services, so that
// holds; a component that finds no service adds one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Service.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TriggerLedger.h"

namespace engine {

class BodyRegistry;
class Collider;
class Rigidbody;

class Physics : public Service {
public:
    static constexpr int ignoreRaycastLayer = 2;  // objects on it are skipped by the default mask
    static constexpr int DefaultRaycastLayers = ~(1 << ignoreRaycastLayer);
    static constexpr int AllLayers = ~0;
    static constexpr float infinity = PhysicsWorld::infinity;

    // Settings.
    bool queriesHitTriggers = true;  // whether the short Raycast forms stop at trigger zones

    Physics();
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    static Physics* Current();  // the running engine's, or null
    static Physics& Require();  // the running engine's, added if missing

    PhysicsWorld& world() { return physicsWorld; }
    BodyRegistry& Bodies() { return *bodies; }

    // ---- queries (the game's short forms) ----
    // The first collider along the ray within maxDistance whose object's layer is in the mask.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = infinity,
                        int layerMask = DefaultRaycastLayers);

    struct Query {
        float maxDistance = infinity;
        int layerMask = DefaultRaycastLayers;
        bool hitTriggers = false;
        BodyHandle ignore;  // one body the ray passes through: the caster's own
    };
    std::optional<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, const Query& query);
    // A ball of `radius` swept along the ray; distance is how far its centre got.
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         const Query& query);

    // ---- bodies owned by a vehicle or a walker ----
    // The owner builds its body with a user id from NewUserId, then hands it over to stand
    // for `rb` and the solid colliders under it: hits and trigger events name those
    // colliders, and the transform follows the body after each step. `teleport` is called
    // when game code moves the transform (empty: the body is simply put there). Release it
    // before removing the body.
    uint64_t NewUserId();
    void UseExternalBody(Rigidbody& rb, BodyHandle body, uint64_t userId,
                         std::function<void(const BodyPose&)> teleport = {});
    void ReleaseExternalBody(BodyHandle body);
    // The solid colliders under `rb` as shapes in its frame, and those colliders in order.
    std::vector<ShapeDesc> ShapesOf(const Rigidbody& rb, std::vector<Collider*>* members = nullptr);

    ServicePhase Phase() const override { return ServicePhase::FixedStep; }
    void Run(float dt) override;
    std::size_t TriggerPairs() const { return ledger.Count(); }  // pairs inside right now

private:
    RaycastHit ToHit(const RayHit& hit) const;
    void Dispatch(const std::vector<TriggerLedger::Change>& changes);

    PhysicsWorld physicsWorld;  // first, so it goes last
    TriggerLedger ledger;
    std::unique_ptr<BodyRegistry> bodies;
};

}  // namespace engine
