// Inside the physics folder: which world body stands for which colliders, and keeping the
// two in step. A static collider or a trigger has a body of its own; the solid colliders of
// a Rigidbody share one; a vehicle or a walker may bring a body it owns for its Rigidbody.
// Each body carries a user id that lives as long as its entry, so hits and trigger pairs
// map back to colliders even across a rebuild.
//
// Components only note changes; Flush applies them (at each fixed step and before each
// query), SyncPoses carries transforms moved by game code into the world before the step,
// and WriteBack moves the transforms of dynamic bodies after it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/MappedAllocator.h"
#include "platform/engine/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/OneOrMore.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Shapes.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;
class Transform;
struct TerrainData;

struct BodyRecord {
    // What the walks over every record test first, together at the front, so that passing a
    // record by reads one line of it.
    bool live = false;
    bool ownsRigidbody = false;  // the body stands for `rigidbody`
    bool external = false;       // owned by a vehicle or walker; never removed here
    bool trigger = false;
    bool membersOnBody = false;  // every shape's collider sits on the Rigidbody's own object
    bool carried = false;        // a dynamic walker kinematic in the world while it stands
    bool nearMover = false;      // this step: a dynamic body's box meets this kinematic one's
    bool resting = false;        // a kinematic walker, asleep in the world while only put places
    // What this step's sync read from the Rigidbody, for the write-back after it: no game code
    // runs between the two, so it need not look at the component again.
    bool rotationFrozen = false;  // every turn frozen
    bool moveRequested = false;   // code asked for a move or a turn
    bool walksOnGround = false;   // the Rigidbody's own switch
    bool upright = false;         // turning about the vertical only
    bool pushed = false;          // velocity, spin, forces or a move waiting for the step
    // Everything above was read from components that have told of no change since: the
    // sync reads the record and the transform alone.
    bool steady = false;
    bool heightField = false;  // a terrain's: its data waits in the registry's list of grounds
    bool oneBox = false;       // built of one unturned box, the one a walker is carried on
    BodyKind kind = BodyKind::Static;
    uint32_t syncedAt = 0;  // the sync that set these; 0: none yet
    BodyHandle body;

    // The transform the body follows (the collider's or the Rigidbody's own; it lives as long
    // as the component the record names), its change stamp when the record last matched it
    // and the scale the shapes were made for then: with the stamp unchanged nothing about the
    // transform needs deriving again.
    Transform* transform = nullptr;
    uint64_t seenStamp = 0;  // 0: never matched
    Vector3 seenScale;
    int layer = 0;
    Ref<Rigidbody> rigidbody;  // a Rigidbody's body; or the one a trigger rides on

    // Where the transform was. A static, trigger or kinematic body is put where its
    // transform is whenever that differs from `placed`; a dynamic one is teleported when
    // its transform's local pose is not the one written back after the last step.
    BodyPose placed;
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    BodyPose wroteWorld;  // what WriteBack last read from a dynamic body

    // A carried walker stands on its box each step: the box, kept here for that. The rest of
    // what was built, to notice changes, the world tells (PhysicsWorld::Shapes).
    glm::vec3 boxCenter{0}, boxHalf{0};

    // What a step of a steady body never reads, after the rest.
    uint64_t userId = 0;
    // A Rigidbody's body: the collider of each shape. A body of one collider: that collider
    // alone (kept in place, the list being of one).
    detail::OneOrMore<Ref<Collider>> members;

    Collider* Alone() const { return ownsRigidbody || members.empty() ? nullptr : members[0].get(); }
};

class BodyRegistry {
public:
    using Forget = std::function<void(uint64_t userId)>;
    BodyRegistry(PhysicsWorld& world, Forget forget);
    ~BodyRegistry();
    BodyRegistry(const BodyRegistry&) = delete;
    BodyRegistry& operator=(const BodyRegistry&) = delete;

    // From the components' hooks.
    void Note(Collider& c);   // enabled, or changed: looked at again at the next Flush
    void Leave(Collider& c);  // disabled or destroyed: out of the world at once
    void Note(Rigidbody& rb);
    void Leave(Rigidbody& rb);
    void Unsteady(const Rigidbody& rb);  // a field, a push or a move: read it at the next step

    // Bodies owned elsewhere. The owner builds its body with a user id from NewUserId and
    // releases it here before removing it from the world.
    uint64_t NewUserId() { return nextUserId++; }
    void UseExternal(Rigidbody& rb, BodyHandle body, uint64_t userId,
                     std::function<void(const BodyPose&)> teleport);
    void ReleaseExternal(BodyHandle body);

    // The shapes the solid colliders under `rb` make, in the Rigidbody's frame, with the
    // collider of each (in the same order). A vehicle builds its chassis from these.
    std::vector<ShapeDesc> ShapesOf(const Rigidbody& rb, std::vector<Collider*>* members = nullptr) const;

    void Flush();
    void SyncPoses();
    void WriteBack();

    const BodyRecord* Find(uint64_t userId) const;
    Collider* Reported(uint64_t userId) const;                    // the collider a trigger event names
    Collider* ColliderAt(uint64_t userId, int shapeIndex) const;  // the collider a ray struck
    std::size_t Size() const { return liveRecords; }

    // A collider or Rigidbody still meant to be in the world: alive, enabled, active.
    static bool TakesPart(const Collider& c);
    static bool TakesPart(const Rigidbody& rb);
    static Rigidbody* RigidbodyOf(const Collider& c);  // the nearest one above that takes part

private:
    int NewRecord(uint64_t userId);
    void RemoveRecord(int index, bool forget = true);
    void Resolve(Collider& c);
    void BuildAlone(Collider& c, Rigidbody* rb);
    void Rebuild(Rigidbody& rb);
    void DropRigidbody(Rigidbody& rb);
    std::vector<Collider*> Gather(const Rigidbody& rb) const;
    void SyncAlone(int index);
    void SyncRigidbody(int index);
    bool CheckRigidbody(int index, Rigidbody& rb, Transform& t, bool changed);
    void PrefetchGround(const BodyRecord& r) const;
    void NoteWriteBack(int index);
    BodyRecord* RecordOf(const Rigidbody& rb);
    // Carrying walkers on the ground (true: carried this step).
    bool Carry(BodyRecord& r, Rigidbody& rb, Transform& t, bool changed);
    bool WrittenAtSync(const BodyRecord& r) const;
    void Uncarry(BodyRecord& r, Rigidbody& rb);
    void Unhold(BodyRecord& r, Rigidbody& rb);  // carried no more, turning kinematic
    // The velocity, spin and forces code gave the body while it had none to take them.
    void ApplyHeldMotion(BodyRecord& r, Rigidbody& rb);
    void SetHeightField(int index, std::shared_ptr<const TerrainData> data);  // null: none
    const TerrainData* HeightFieldOf(int index) const;
    static void NoteBox(BodyRecord& r, const std::vector<ShapeDesc>& shapes);
    bool BuiltOf(const BodyRecord& r, const ShapeDesc& shape) const;  // that one shape alone
    void MarkNearMovers();
    void WakeMoved();
    void Wake(Transform& t);
    std::optional<float> GroundAt(float x, float z) const;
    std::optional<float> StandingHeight(const BodyRecord& r, const Vector3& at, const Quaternion& turn) const;

    PhysicsWorld& world;
    Forget forget;
    std::vector<BodyRecord, MappedAllocator<BodyRecord>> records;  // by index; dead ones wait in freeRecords
    std::vector<int> freeRecords;
    // By record: a static body or trigger that matched its components and has not moved
    // since. The step passes it by until its transform (or a parent) is told to have moved,
    // or the sweep, a few records a step, comes round to look at its fields again.
    std::vector<unsigned char> quiet;
    std::size_t sweepAt = 0;
    // Steady Rigidbodies are looked at again a few a step as well: a resized collider or a
    // new layer on a body shows within a second or so of steps.
    std::size_t steadySweepAt = 0;
    // The record of each user id, -1 for none. Every id is handed out here, one after the
    // other, so a table by id stays about as long as the records are many.
    std::vector<int> byUser;
    std::size_t liveRecords = 0;
    int IndexOf(uint64_t userId) const { return userId < byUser.size() ? byUser[std::size_t(userId)] : -1; }
    std::vector<Ref<Collider>> changedColliders;
    std::vector<Ref<Rigidbody>> changedBodies;
    uint64_t nextUserId = 1;
    // The height fields, for carried walkers: few in any level, so kept apart from the
    // records, in record order.
    struct Ground {
        int record;
        std::shared_ptr<const TerrainData> data;
    };
    std::vector<Ground> terrains;
    std::vector<int> toWrite;  // records the write-back after this step looks at
    uint32_t syncCount = 0;    // syncs so far
};

}  // namespace engine
