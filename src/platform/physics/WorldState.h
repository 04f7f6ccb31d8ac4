// Inside the physics folder only: the state behind a PhysicsWorld, shared by its source
// files and by the vehicle and the character. Library types are only named here, so this
// header stays free of the library; the source files that touch them include it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/physics/PhysicsTypes.h"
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

    BuiltShape();
    ~BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;
};

// Empty root when the shapes are unusable (the caller logs why).
BuiltShape BuildShapes(const std::vector<ShapeDesc>& shapes, const std::optional<glm::vec3>& centerOfMass);
BuiltShape BuildHeightField(const HeightFieldDesc& desc);

struct BodySlot {
    uint32_t generation = 1;
    bool live = false;
    BuiltShape shape;  // before body: the body dies first
    std::unique_ptr<btRigidBody> body;
    std::vector<ShapeDesc> shapeDescs;  // rebuilt when the centre of mass moves
    uint64_t userId = 0;
    int layer = 0;
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    bool enabled = true;
    bool heightField = false;
    bool pinned = false;      // owned by a vehicle or character: only it removes it
    bool resting = false;     // kinematic and asleep: only Place moves it, and its box
    float restingReach = -1;  // the farthest its shape reaches from its centre; -1: not worked out
    BodySettings settings;
};

struct WorldState {
    WorldState();
    ~WorldState();

    BodySlot* Find(BodyHandle h, std::string_view operation);  // logs a stale handle
    const BodySlot* Find(BodyHandle h, std::string_view operation) const;
    const BodySlot* SlotOf(const btCollisionObject* object) const;
    BodyHandle HandleOf(const BodySlot& slot) const;

    BodyHandle Adopt(BuiltShape shape, const BodyDesc& desc, bool heightField);
    void Release(BodyHandle h);
    void Insert(BodySlot& slot);   // into the simulation with the slot's flags
    void Extract(BodySlot& slot);  // out of it, pairs and all
    void ApplyKind(BodySlot& slot);
    void ApplySettings(BodySlot& slot);
    BodyPose PoseOf(const BodySlot& slot) const;
    void Place(BodySlot& slot, const BodyPose& pose, bool teleport);
    void PlaceCarriedBox(BodySlot& slot);
    void TouchCarried();

    std::vector<TriggerPair> ScanTriggers();  // after a step: the pairs really touching

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxOnGround, groundUnderBox;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::vector<BodySlot> slots;  // before world: bodies outlive the world that holds them
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<uint32_t> freeSlots;
    std::vector<BodyHandle> carriedPlaced;  // carried bodies placed since the last trigger scan
    std::size_t liveCount = 0;
    TriggerTracker triggers;
};

}  // namespace engine
