// BodyRegistry: moving the transforms of the bodies the step moved, after it.
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/StdCompat.h"
#include "platform/physics/BodyMatch.h"
#include "platform/physics/BodyRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

using detail::Same;
using detail::WorldPose;

namespace {
constexpr std::size_t kNear = 4;  // bodies ahead whose transforms are asked for
}

// A walker carried in this step's sync had its transform set there (see Carry).
bool BodyRegistry::WrittenAtSync(const BodyRecord& r) const {
    return r.carried && r.syncedAt == syncCount && !r.rotationFrozen && r.kind == BodyKind::Dynamic;
}

// After a record's sync: whether the write-back after the step has anything to do for it.
// A carried walker was written at the sync and a kinematic body follows its transform, so a
// herd leaves the write-back a handful of bodies (the car, the hunter, the fallen).
void BodyRegistry::NoteWriteBack(int index) {
    const BodyRecord& r = records[std::size_t(index)];
    if (!r.live || !r.ownsRigidbody || WrittenAtSync(r)) return;
    if (r.syncedAt != syncCount || r.kind == BodyKind::Dynamic || r.moveRequested) toWrite.push_back(index);
}

void BodyRegistry::WriteBack() {
    // In the order of the records, as a walk over all of them would take them.
    std::sort(toWrite.begin(), toWrite.end());
    toWrite.erase(std::unique(toWrite.begin(), toWrite.end()), toWrite.end());
    const std::size_t n = toWrite.size();
    for (std::size_t k = 0; k < n; ++k) {
        // A dynamic body's transform is read a few bodies on: ask for it now, so that the
        // walk does not wait on each one in turn.
        if (k + kNear < n) engine::Prefetch(records[std::size_t(toWrite[k + kNear])].transform);
        const std::size_t i = std::size_t(toWrite[k]);
        if (i >= records.size()) continue;
        BodyRecord& r = records[i];
        if (!r.live || !r.ownsRigidbody || WrittenAtSync(r)) continue;
        // Synced this step, its component is alive and its fields read: only a kinematic
        // body asked to move needs the component itself.
        const bool synced = r.syncedAt == syncCount;
        Rigidbody* rb = nullptr;
        if (!synced || (r.kind != BodyKind::Dynamic && r.moveRequested)) {
            rb = r.rigidbody.get();
            if (!rb) continue;
        } else if (r.kind != BodyKind::Dynamic) {
            continue;
        }
        Transform& t = *r.transform;
        if (r.kind == BodyKind::Dynamic) {
            // A body at rest (asleep, or held on the ground) leaves its transform alone, so
            // that its stamp, and everything that reads it, stays as it was.
            const bool untouched = t.ChangeStamp() == r.seenStamp;
            if (synced ? r.rotationFrozen : rb->RotationFrozen()) {
                const glm::vec3 p = world.Position(r.body);
                if (untouched && p == r.wroteWorld.position) continue;
                t.SetPosition(Vector3(p));
                r.wroteWorld.position = p;
            } else {
                // A carried body stands where it was put: the step does not move it.
                const BodyPose p = r.carried ? r.placed : world.Pose(r.body);
                if (untouched && Same(p, r.wroteWorld)) continue;
                t.SetPositionAndRotation(Vector3(p.position), Quaternion(p.rotation));
                r.wroteWorld = p;
            }
        } else if (rb->MoveWaiting()) {
            Rigidbody::Extra& to = *rb->extra;
            if (to.moveTo) t.SetPosition(*to.moveTo);
            if (to.turnTo) t.SetRotation(*to.turnTo);
            to.moveTo.reset();
            to.turnTo.reset();
            r.placed = WorldPose(t);
        } else {
            continue;
        }
        r.writtenPosition = t.localPosition();
        r.writtenRotation = t.localRotation();
        r.seenStamp = t.ChangeStamp();
    }
    toWrite.clear();
}

}  // namespace engine
