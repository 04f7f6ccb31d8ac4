// BodyRegistry: carrying transforms into the world before a step and back after it.
#include "platform/physics/BodyRegistry.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StdCompat.h"
#include "platform/physics/BodyMatch.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/TerrainData.h"

namespace engine {

namespace {
constexpr uint32_t kUpright = Rigidbody::FreezeRotationX | Rigidbody::FreezeRotationZ;
}

using detail::Same;
using detail::ShapeIn;
using detail::WorldPose;

// ---------------------------------------------------------------- keeping in step

namespace {
// Each record points at a component, its object and its transform, scattered over the heap.
// Asking for the component of a record some places ahead, for the object of a nearer one
// (whose component has arrived by then) and for the transform of a nearer one still lets
// those loads overlap with the work on this record.
constexpr std::size_t kFar = 12, kMid = 8, kNear = 4;

// Null once the component is gone: only its life block is read to know.
const Component* Owner(const BodyRecord& r) {
    return r.ownsRigidbody ? static_cast<const Component*>(r.rigidbody.get())
                           : static_cast<const Component*>(r.Alone());
}

void PrefetchComponent(const BodyRecord& r) {
    // Addresses held in the handle itself: nothing is read to find them.
    if (r.ownsRigidbody) {
        // The sync reads its fields from the first few lines of the component.
        const char* rb = reinterpret_cast<const char*>(r.rigidbody.RawUnchecked());
        for (std::size_t line = 0; line < 4; ++line)
            engine::Prefetch(rb + 64 * line);
        engine::Prefetch(r.rigidbody.LifeUnchecked().get());
    } else if (!r.members.empty()) {
        engine::Prefetch(r.members[0].RawUnchecked());
        engine::Prefetch(r.members[0].LifeUnchecked().get());
    }
    // The list of a body's colliders, whose entries PrefetchMembers reads.
    if (!r.members.empty()) engine::Prefetch(r.members.data());
}

// Each collider of a body and its life block: the sync asks whether every one still takes
// part. The list itself was asked for a few records before.
void PrefetchMembers(const BodyRecord& r) {
    for (const Ref<Collider>& m : r.members) {
        // Its flags run into the second line.
        engine::Prefetch(m.RawUnchecked());
        engine::Prefetch(reinterpret_cast<const char*>(m.RawUnchecked()) + 64);
        engine::Prefetch(m.LifeUnchecked().get());
    }
}

void PrefetchObject(const BodyRecord& r) {
    if (const Component* c = Owner(r)) engine::Prefetch(&c->gameObject());
}

void PrefetchTransform(const BodyRecord& r, const PhysicsWorld& world) {
    engine::Prefetch(r.transform);
    world.Prefetch(r.body);
}
}  // namespace

// How many quiet records the sweep looks at again each step: a changed size, trigger flag
// or layer on an unmoved static collider shows within a second or so of steps.
constexpr std::size_t kSweep = 32;

void BodyRegistry::Wake(Transform& t) {
    t.ClearTold();
    for (const auto& c : t.gameObject().Components())
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->record >= 0) {
            // A transform of another engine's (moved while this one was current) is not ours.
            const std::size_t at = std::size_t(collider->record);
            if (at < records.size() && records[at].Alone() == collider) quiet[at] = 0;
        }
    for (Transform* child : t.Children())
        if (child->Watched()) Wake(*child);
}

void BodyRegistry::WakeMoved() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        std::vector<Ref<Transform>>& moved = engine->WatchedMoves();
        for (const Ref<Transform>& t : moved)
            if (Transform* alive = t.get()) Wake(*alive);
        moved.clear();
    }
    for (std::size_t k = 0; k < kSweep && !quiet.empty(); ++k)
        quiet[sweepAt++ % quiet.size()] = 0;
    // A whole round of the steady ones in some fifty steps.
    const std::size_t steadyAgain = std::max<std::size_t>(1, records.size() / 48);
    for (std::size_t k = 0; k < steadyAgain && !records.empty(); ++k)
        records[steadySweepAt++ % records.size()].steady = false;
}

// The ground a carried walker's box stood on at its last placing: a step on, it reads
// samples there again. Only addresses are worked out; nothing of the ground is read.
void BodyRegistry::PrefetchGround(const BodyRecord& r) const {
    if (!r.carried || terrains.empty() || !r.oneBox) return;
    const BodyRecord& ground = records[std::size_t(terrains.front().record)];
    const TerrainData& d = *terrains.front().data;
    const float reach =
        std::max(std::fabs(r.boxCenter.x) + r.boxHalf.x, std::fabs(r.boxCenter.z) + r.boxHalf.z);
    const float x = (r.placed.position.x - ground.placed.position.x) / d.cellSize;
    const float z = (r.placed.position.z - ground.placed.position.z) / d.cellSize;
    const float cells = reach / d.cellSize + 1;
    const int x0 = std::clamp(int(x - cells), 0, d.columns - 1),
              x1 = std::clamp(int(x + cells), 0, d.columns - 1);
    const int z0 = std::clamp(int(z - cells), 0, d.rows - 1), z1 = std::clamp(int(z + cells), 0, d.rows - 1);
    if (z1 - z0 > 4 || d.heights.size() < std::size_t(d.columns) * std::size_t(d.rows)) return;
    for (int row = z0; row <= z1; ++row) {
        const float* samples = d.heights.data() + std::size_t(row) * std::size_t(d.columns);
        engine::Prefetch(samples + x0);
        engine::Prefetch(samples + x1);
    }
}

void BodyRegistry::SyncPoses() {
    toWrite.clear();
    if (++syncCount == 0) {  // wrapped: no record may take an old mark for this sync's
        for (BodyRecord& r : records)
            r.syncedAt = 0;
        syncCount = 1;
    }
    WakeMoved();
    MarkNearMovers();
    // Rebuilds may add entries; the loop reads the size afresh.
    for (int i = 0; i < int(records.size()); ++i) {
        const std::size_t n = records.size();
        auto ahead = [&](std::size_t k) { return i + k < n && !quiet[i + k]; };
        if (ahead(kFar)) {
            // A steady body's components are not read, only whether its Rigidbody lives.
            const BodyRecord& far = records[i + kFar];
            if (far.steady)
                engine::Prefetch(far.rigidbody.LifeUnchecked().get());
            else
                PrefetchComponent(far);
            // A steady kinematic body (an idle animal) is placed only when code moves it.
            if (!far.steady || far.kind != BodyKind::Kinematic) world.PrefetchSlot(far.body);
        }
        if (ahead(kMid) && records[i + kMid].live) {
            if (!records[i + kMid].steady) {
                PrefetchObject(records[i + kMid]);
                PrefetchMembers(records[i + kMid]);
            }
            PrefetchGround(records[i + kMid]);
        }
        if (ahead(kNear) && records[i + kNear].live) PrefetchTransform(records[i + kNear], world);
        if (quiet[std::size_t(i)] || !records[std::size_t(i)].live) continue;
        if (records[std::size_t(i)].ownsRigidbody) {
            SyncRigidbody(i);
            NoteWriteBack(i);
        } else {
            SyncAlone(i);
        }
    }
}

void BodyRegistry::SyncAlone(int index) {
    BodyRecord& r = records[std::size_t(index)];
    Collider* c = r.Alone();
    if (!c || !TakesPart(*c)) {
        if (c)
            Leave(*c);
        else
            RemoveRecord(index);
        return;
    }
    Transform& t = *r.transform;
    // An unmoved transform has the scale and pose it had: only the collider's own fields
    // can have changed (a tree, a rock or a wall costs this and nothing more).
    const uint64_t stamp = t.ChangeStamp();
    const bool moved = stamp != r.seenStamp;
    if (r.heightField) {
        if (static_cast<TerrainCollider*>(c)->terrainData.get() != HeightFieldOf(index)) return Resolve(*c);
    } else {
        const Vector3 scale = moved ? t.lossyScale() : r.seenScale;
        std::optional<ShapeDesc> s = c->Shape(scale);
        if (c->isTrigger != r.trigger || !s || !BuiltOf(r, *s)) return Resolve(*c);
        r.seenScale = scale;
    }
    if (int layer = c->gameObject().layer; layer != r.layer) {
        world.SetLayer(r.body, layer);
        r.layer = layer;
    }
    if (!moved) {
        // Matched and still: passed by from now on until it is told to have moved.
        t.Watch();
        quiet[std::size_t(index)] = 1;
        return;
    }
    BodyPose pose = WorldPose(t);
    if (r.heightField) pose.rotation = glm::quat(1, 0, 0, 0);
    if (!Same(pose, r.placed)) {
        world.SetPose(r.body, pose);
        r.placed = pose;
    }
    r.seenStamp = stamp;
}

// Everything about a Rigidbody's body looked at again: its components still taking part,
// their shapes, the settings. False when the record was rebuilt or dropped on the way.
bool BodyRegistry::CheckRigidbody(int index, Rigidbody& component, Transform& t, bool changed) {
    BodyRecord& r = records[std::size_t(index)];
    Rigidbody* rb = &component;
    if (!TakesPart(*rb)) {
        DropRigidbody(*rb);
        return false;
    }
    for (const auto& m : r.members)
        if (!m || !TakesPart(*m)) {
            Rebuild(*rb);
            return false;
        }
    if (!r.external) {
        // A collider resized or moved on the body: build it again. Shapes on the body's own
        // object depend on its scale alone, which an unchanged stamp keeps.
        const std::span<const ShapeDesc> built = world.Shapes(r.body);
        if (r.membersOnBody && r.members.size() == built.size()) {
            const Vector3 scale = changed ? t.lossyScale() : r.seenScale;
            for (std::size_t i = 0; i < r.members.size(); ++i) {
                std::optional<ShapeDesc> s = r.members[i]->Shape(scale);
                if (!s || !Same(*s, built[i])) {
                    Rebuild(*rb);
                    return false;
                }
            }
            r.seenScale = scale;
        } else {
            const BodyPose bodyPose = WorldPose(t);
            for (std::size_t i = 0; i < r.members.size(); ++i) {
                std::optional<ShapeDesc> s = ShapeIn(*r.members[i], *rb, bodyPose);
                if (!s || i >= built.size() || !Same(*s, built[i])) {
                    Rebuild(*rb);
                    return false;
                }
            }
        }
        BodySettings settings = rb->Settings();
        // The world keeps what the body was last given.
        if (!Same(settings, world.Settings(r.body))) {
            world.SetSettings(r.body, settings);
            if (r.carried) world.SetCarried(r.body, true);  // still standing
            r.resting = false;
        }
        BodyKind kind = rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
        if (kind != r.kind) {
            if (r.carried && kind == BodyKind::Kinematic)
                Unhold(r, *rb);  // carried is kinematic already: no solved body on the way
            else if (r.carried)
                Uncarry(r, *rb);
            world.SetKind(r.body, kind);
            r.resting = false;
            r.kind = kind;
            r.placed = WorldPose(t);
        }
    }
    if (int layer = rb->gameObject().layer; layer != r.layer) {
        world.SetLayer(r.body, layer);
        r.layer = layer;
    }

    r.rotationFrozen = rb->RotationFrozen();
    r.moveRequested = rb->MoveWaiting();
    r.walksOnGround = rb->walksOnGround;
    r.upright = (rb->constraints & kUpright) == kUpright;
    r.pushed = rb->Pushed();
    // Until a field, a push or a move tells otherwise (or the sweep comes round), the steps
    // after this one take what was read here. Shapes on children move with them, and the
    // body of a vehicle or walker is its owner's: those are looked at every step.
    r.steady = !r.external && r.membersOnBody && !r.moveRequested && !r.pushed;
    return true;
}

void BodyRegistry::SyncRigidbody(int index) {
    BodyRecord& r = records[std::size_t(index)];
    Rigidbody* rb = r.rigidbody.get();
    if (!rb) return RemoveRecord(index);
    Transform& t = *r.transform;
    const uint64_t stamp = t.ChangeStamp();
    const bool changed = stamp != r.seenStamp;
    // A steady body's shapes stay as they were while its scale does.
    if (!r.steady || (changed && t.lossyScale() != r.seenScale)) {
        if (!CheckRigidbody(index, *rb, t, changed)) return;
    }
    r.syncedAt = syncCount;

    if (!r.external && r.kind == BodyKind::Dynamic && (r.carried || r.walksOnGround) &&
        Carry(r, *rb, t, changed)) {
        r.seenStamp = t.ChangeStamp();  // its own write just now included
        return;
    }

    if (r.kind == BodyKind::Kinematic && !r.external) {
        // A walker standing still (an idle animal) is only ever put somewhere.
        if (const bool rest = r.walksOnGround && !r.moveRequested; rest != r.resting) {
            world.SetResting(r.body, rest);
            r.resting = rest;
        }
        if (r.moveRequested) {
            const Rigidbody::Extra& to = *rb->extra;
            BodyPose target{to.moveTo ? to.moveTo->glm() : t.position().glm(),
                            to.turnTo ? to.turnTo->glm() : t.rotation().glm()};
            world.MoveKinematic(r.body, target);  // swept: it pushes what is in its way
            r.placed = target;
        } else if (changed) {
            BodyPose target = WorldPose(t);
            if (!Same(target, r.placed)) world.SetPose(r.body, target);
            r.placed = target;
        }
        // Should it turn dynamic, only moves after this one are teleports. An unchanged
        // stamp keeps the local pose written when the stamp was seen.
        if (changed || r.moveRequested) {
            r.writtenPosition = t.localPosition();
            r.writtenRotation = t.localRotation();
        }
        r.seenStamp = stamp;
        return;
    }

    // Game code moved the transform since the last write-back: a teleport.
    const bool moved = changed && t.localPosition() != r.writtenPosition;
    const bool turned = changed && t.localRotation() != r.writtenRotation;
    if (moved || turned) {
        BodyPose pose = world.Pose(r.body);
        if (moved) pose.position = t.position().glm();
        if (turned) pose.rotation = t.rotation().glm();
        if (!r.external)
            world.SetPose(r.body, pose);
        else if (moved || !r.rotationFrozen)  // a walker turns its transform, not its capsule
            rb->PeekExtras().externalTeleport ? rb->extra->externalTeleport(pose)
                                              : world.SetPose(r.body, pose);
        r.writtenPosition = t.localPosition();
        r.writtenRotation = t.localRotation();
    }
    if (!r.external && r.moveRequested) {
        Rigidbody::Extra& to = *rb->extra;
        BodyPose pose = world.Pose(r.body);
        if (to.moveTo) pose.position = to.moveTo->glm();
        if (to.turnTo) pose.rotation = to.turnTo->glm();
        world.SetPose(r.body, pose);
        to.moveTo.reset();
        to.turnTo.reset();
    }
    r.seenStamp = stamp;
}

}  // namespace engine
