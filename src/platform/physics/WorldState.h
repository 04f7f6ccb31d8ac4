// Inside the physics folder only: the state behind a PhysicsWorld, shared by its source
// files and by the vehicle and the character. Library types are only named here, so this
// header stays free of the library; the source files that touch them include it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/MappedAllocator.h"
#include "platform/physics/BodyPool.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RestingGrid.h"
#include "platform/physics/Shapes.h"
#include "platform/physics/TriggerTracker.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
struct btCollisionAlgorithmCreateFunc;
class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btQuaternion;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTransform;
class btVector3;
struct btOverlapFilterCallback;

namespace engine {
class SettlingPairCache;
}

namespace engine {

btVector3 ToBullet(const glm::vec3& v);
btQuaternion ToBullet(const glm::quat& q);
glm::vec3 ToGlm(const btVector3& v);
glm::quat ToGlm(const btQuaternion& q);

// The collision shapes behind one object. The library's body origin is the centre of mass
// (a height field's: the middle of its box), `offset` away from the object's own origin.
struct BuiltShape {
    std::vector<std::unique_ptr<btCollisionShape>> children;  // primitives under a compound
    std::unique_ptr<btCollisionShape> root;                   // what the body holds
    std::vector<float> heights;                               // a height field reads these in place
    glm::vec3 offset{0};                                      // body-local
    std::vector<ShapeDesc> descs;                             // what it was built from

    BuiltShape();
    ~BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;
};

// Empty root when the shapes are unusable (the caller logs why).
BuiltShape BuildShapes(const std::vector<ShapeDesc>& shapes, const std::optional<glm::vec3>& centerOfMass);
BuiltShape BuildHeightField(const HeightFieldDesc& desc);

struct WorldState;

// A library body lives in room of its world's pool. The world also makes a body given up
// again: the deleter stays with the slot's pointer when the body goes.
struct PooledBody {
    WorldState* state = nullptr;
    void operator()(btRigidBody* body) const;
};

// The library's body behind a slot. A resting body that stands only in the grid gives its
// body up (a herd would otherwise keep thousands of them for nothing): its pose waits in the
// slot and the rest follows from the slot's fields, so whatever reaches for it through `->`
// or `get()` has it made again as it was. `existing()` looks without making it.
class SlotBody {
public:
    btRigidBody* operator->() const { return made ? made.get() : Remake(); }
    btRigidBody& operator*() const { return *operator->(); }
    btRigidBody* get() const { return operator->(); }
    btRigidBody* existing() const { return made.get(); }
    bool GivenUp() const { return givenUp; }
    explicit operator bool() const { return made || givenUp; }
    void reset();

private:
    friend struct WorldState;
    btRigidBody* Remake() const;
    mutable std::unique_ptr<btRigidBody, PooledBody> made;
    uint32_t index = 0;            // while given up: the slot it belongs to
    mutable bool givenUp = false;  // made again by the world in the deleter
};

// What a body is made with besides its shapes. Alike for every body of a kind (a herd's
// species, a level's rocks), so the slots share them.
struct BodyMaking {
    BodySettings settings;
    float friction = 0.5f, restitution = 0;
};

struct BodySlot {
    // The flags first, packed together (a herd keeps tens of thousands of slots).
    uint32_t generation = 1;
    bool live = false;
    bool trigger = false;
    bool enabled = true;
    bool heightField = false;
    bool pinned = false;   // owned by a vehicle or character: only it removes it
    bool resting = false;  // kinematic and asleep: only Place moves it, and its box
    // A resting body stands in the grid, not the library's world, unless a dynamic body is
    // near enough to reach it: then it is admitted to the world as well for that step.
    bool admitted = false;
    // Placings of a body only in the grid wait in the held poses below, so that a walking
    // herd never touches the library's bodies; anything that reads or tests the body settles
    // them first. Once settled they stay as the last placing put on the body: the pose a
    // body given up is made again in.
    mutable bool poseHeld = false, startHeld = false;
    BodyKind kind = BodyKind::Static;
    uint8_t layer = 0;        // 0..31, as the world checks
    uint32_t nearStep = 0;    // the last step a dynamic body was near it
    float restingReach = -1;  // the farthest its shape reaches from its centre; -1: not worked out
    // Bodies of the same shapes about the same centre of mass (a herd of one kind) share
    // them. Before body: the body dies first.
    std::shared_ptr<const BuiltShape> shape;
    SlotBody body;
    uint64_t userId = 0;
    uint32_t madeStep = 0;                    // the step it was last made again in
    glm::vec3 heldOrigin{0}, startOrigin{0};  // where the centre of mass goes
    glm::quat heldRotation{1, 0, 0, 0}, startRotation{1, 0, 0, 0};
    uint32_t making = 0;  // its place in the world's shared makings, for a body made again too
};

struct WorldState {
    WorldState();
    ~WorldState();

    BodySlot* Find(BodyHandle h, std::string_view operation);  // logs a stale handle
    const BodySlot* Find(BodyHandle h, std::string_view operation) const;
    const BodySlot* SlotOf(const btCollisionObject* object) const;
    BodyHandle HandleOf(const BodySlot& slot) const;

    // The shapes for a body, built once for every body of the same shapes about the same
    // centre of mass; an empty root when they are unusable.
    std::shared_ptr<const BuiltShape> ShapeFor(const std::vector<ShapeDesc>& shapes,
                                               const std::optional<glm::vec3>& centerOfMass);
    BodyHandle Adopt(std::shared_ptr<const BuiltShape> shape, const BodyDesc& desc, bool heightField);
    void Release(BodyHandle h);
    void Insert(BodySlot& slot);              // into the simulation with the slot's flags
    void Extract(BodySlot& slot);             // out of it, pairs and all
    bool Joined(const BodySlot& slot) const;  // in the simulation: the library's world or the grid
    void Rest(BodySlot& slot);                // a joined body moves from the world into the grid
    void Unrest(BodySlot& slot);              // and back
    float ReachOf(BodySlot& slot);
    void ApplyKind(BodySlot& slot);
    void ApplySettings(BodySlot& slot);
    void ConfigureBody(BodySlot& slot);  // the body's flags and settings, as the slot's fields say
    void KindFlags(BodySlot& slot);
    void BodySettingsOn(BodySlot& slot);
    BodyPose PoseOf(const BodySlot& slot) const;
    void Settle(const BodySlot& slot) const;   // the held placings onto the library's body
    bool InWorld(const BodySlot& slot) const;  // in the library's world (never one given up)
    // A resting body only in the grid, at rest and as its fields say, lets its library body
    // go; MakeAgain builds it back as it was. GiveUpUnused lets go of those a query or a
    // trigger made again and has left alone for a while.
    void GiveUp(BodySlot& slot);
    btRigidBody* MakeAgain(uint32_t index);
    void MakeBody(BodySlot& slot);  // a fresh library body of the slot's shape, in the pool
    void GiveUpUnused();
    void Place(BodySlot& slot, const BodyPose& pose, bool teleport);
    void PlaceCarriedBox(BodySlot& slot);
    void TouchCarried();
    // Before a step: resting bodies a dynamic body may reach in it join the library's world,
    // and those no longer near leave it again.
    void AdmitNearResting(float dt);

    // Resting bodies out of the world, for the queries and the trigger scan: whether one
    // counts, and the trigger pairs they make.
    bool OnlyInGrid(uint32_t index) const;
    void ScanRestingTriggers(std::vector<TriggerPair>& found);

    std::vector<TriggerPair> ScanTriggers();  // after a step: the pairs really touching

    // The makings the slots share: a slot takes one with Share and lets it go with Drop.
    uint32_t ShareMaking(const BodyMaking& making);
    void DropMaking(uint32_t at);
    const BodyMaking& MakingOf(const BodySlot& s) const { return makings[s.making].making; }
    void SetSettings(BodySlot& s, const BodySettings& settings);

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxOnGround, groundUnderBox, boxAgainstBox;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<SettlingPairCache> pairCache;  // before broadphase: it outlives the broadphase
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unordered_map<std::string, std::weak_ptr<const BuiltShape>> shapes;  // by what they are built of
    std::size_t shapesMade = 0;
    BodyPool bodyPool;            // before slots: the room outlives the bodies in it
    std::size_t freedBefore = 0;  // the pool's freed blocks at the last look, and the step
    uint32_t freedStep = 0;       // that count last changed in
    // Before world: bodies outlive the world that holds them.
    std::vector<BodySlot, MappedAllocator<BodySlot>> slots;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<uint32_t> freeSlots;
    std::vector<BodyHandle> carriedPlaced;  // carried bodies placed since the last trigger scan
    RestingGrid grid;
    std::vector<uint32_t> admitted;     // slots of resting bodies in the world for now
    std::vector<BodyHandle> madeAgain;  // bodies made again while only in the grid
    uint32_t step = 0;
    std::vector<uint32_t> triggerSlots;  // every trigger body, for the resting ones' pairs
    struct SharedMaking {
        BodyMaking making;
        uint32_t users = 0;  // slots on it; none: its place is free
    };
    std::vector<SharedMaking> makings;
    std::vector<uint32_t> freeMakings;
    std::unordered_map<std::string, uint32_t> makingAt;  // by what they are
    bool triggersStale = true;
    std::size_t liveCount = 0;
    TriggerTracker triggers;
};

}  // namespace engine
