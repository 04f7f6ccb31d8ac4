// BodyRegistry: building bodies from the components that changed.
#include "platform/physics/BodyRegistry.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BodyMatch.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"

namespace engine {

using detail::Same;
using detail::ShapeIn;
using detail::WorldPose;

// ---------------------------------------------------------------- building

void BodyRegistry::Flush() {
    // A change may list others (a collider leaving asks its Rigidbody to rebuild), so go
    // round until nothing is left; each round only lists things once.
    for (int round = 0; round < 4 && !(changedColliders.empty() && changedBodies.empty()); ++round) {
        // The lists are moved out before the loops because Resolve and Rebuild can note more
        // components while they run. Those land in the emptied member lists and wait for a later
        // loop or round, so the list being walked does not change.
        auto colliders = std::move(changedColliders);
        changedColliders.clear();
        for (auto& ref : colliders)
            if (Collider* c = ref.get()) {
                // Cleared before Resolve, so that a Note made during the work can list the
                // collider again instead of being swallowed by the flag.
                c->listed = false;
                Resolve(*c);
            }
        // Bodies come after colliders: Resolve notes the Rigidbodies whose set of colliders
        // changed, and this takes them up in the same round. What is still listed after the fourth
        // round stays for the next Flush.
        auto bodies = std::move(changedBodies);
        changedBodies.clear();
        for (auto& ref : bodies)
            if (Rigidbody* rb = ref.get()) {
                rb->listed = false;
                Rebuild(*rb);
            }
    }
}

// Sorts a changed collider into one of three places: out of the world, a body of its own (terrain,
// trigger, or no Rigidbody above it), or a part of its Rigidbody's body. The last is not built
// here but left to Rebuild through Note.
void BodyRegistry::Resolve(Collider& c) {
    if (!TakesPart(c)) {
        Leave(c);
        return;
    }
    Rigidbody* rb = c.Terrain() ? nullptr : RigidbodyOf(c);
    if (c.isTrigger || !rb || c.Terrain()) {
        if (c.memberOf >= 0) {
            // The body it was part of still contains its shape, so that Rigidbody is listed for a
            // rebuild without it.
            if (Rigidbody* old = records[std::size_t(c.memberOf)].rigidbody.get()) Note(*old);
            c.memberOf = -1;
        }
        BuildAlone(c, rb);
        return;
    }
    // It had a body of its own until now; that goes first, or the shape would be in the world
    // twice once the Rigidbody takes it in.
    if (c.record >= 0) RemoveRecord(c.record);
    BodyRecord* r = RecordOf(*rb);
    bool member = r && std::any_of(r->members.begin(), r->members.end(), [&](auto& m) { return m == &c; });
    if (!member) Note(*rb);
}

// Gives one collider a body of its own, or brings the one it has up to date. An existing record
// keeps its index and user id through a rebuild; a collider that can't be built loses its record.
void BodyRegistry::BuildAlone(Collider& c, Rigidbody* rb) {
    Transform& t = c.transform();
    const BodyKind kind = rb ? BodyKind::Kinematic : BodyKind::Static;  // a trigger rides its Rigidbody
    BodyHandle body;
    BodyPose pose = WorldPose(t);
    std::shared_ptr<const TerrainData> terrain;
    std::optional<ShapeDesc> shape;
    BodyRecord* old = c.record >= 0 ? &records[std::size_t(c.record)] : nullptr;

    if (auto* tc = dynamic_cast<TerrainCollider*>(&c)) {
        terrain = tc->terrainData;
        if (!terrain || !terrain->IsValid()) {
            Debug::LogWarning(fmt::format(
                "TerrainCollider on '{}' has no usable terrain data: left out of the world", c.name()));
            if (old) RemoveRecord(c.record);
            return;
        }
        // The height field is compared by the address of its data alone: while the component holds
        // the same data object, the body stays as it is, whatever the transform says.
        if (old && HeightFieldOf(c.record) == terrain.get()) return;
        // A height field lies along the world axes, so the transform's rotation is dropped.
        // GroundAt counts on this when it subtracts the position alone to find a place on the
        // grid.
        pose.rotation = glm::quat(1, 0, 0, 0);
    } else {
        shape = c.Shape(t.lossyScale());
        if (!shape) {
            Debug::LogWarning(
                fmt::format("{} on '{}' has no size: left out of the world", c.TypeName(), c.name()));
            if (old) RemoveRecord(c.record);
            return;
        }
        if (old) {
            // Set even when the body is kept: a trigger may have moved under another Rigidbody
            // with its shape and kind unchanged.
            old->rigidbody = rb;
            if (BuiltOf(*old, *shape) && old->trigger == c.isTrigger && old->kind == kind) return;
            if (old->trigger != c.isTrigger) forget(old->userId);  // a different thing now
        }
    }

    // NewRecord may grow the records and move them, so the reference below is taken after it and
    // the old pointer is not used again.
    int index = old ? c.record : NewRecord(nextUserId++);
    BodyRecord& r = records[std::size_t(index)];
    if (!r.body.IsNull()) world.Remove(r.body);
    const int layer = c.gameObject().layer;
    if (terrain) {
        HeightFieldDesc d;
        d.columns = terrain->columns;
        d.rows = terrain->rows;
        d.heights = terrain->heights;
        d.cellSize = terrain->cellSize;
        // The lowest and highest heights go along as the field's bounds: heights 2, 5 and 3 give a
        // minHeight of 2 and a maxHeight of 5.
        auto [lo, hi] = std::minmax_element(d.heights.begin(), d.heights.end());
        d.minHeight = *lo;
        d.maxHeight = *hi;
        d.corner = pose.position;
        d.userId = r.userId;
        d.layer = layer;
        body = world.AddHeightField(d);
    } else {
        BodyDesc d;
        d.kind = kind;
        d.isTrigger = c.isTrigger;
        d.shapes = {*shape};
        d.pose = pose;
        d.userId = r.userId;
        d.layer = layer;
        body = world.AddBody(d);
    }
    if (body.IsNull()) {  // the world said why
        // Emptied first, since an earlier body was already removed above and RemoveRecord would
        // otherwise remove the handle a second time.
        r.body = {};
        RemoveRecord(index);
        return;
    }
    r.body = body;
    r.members.assign(&c, &c + 1);
    r.rigidbody = rb;
    NoteBox(r, shape ? std::vector<ShapeDesc>{*shape} : std::vector<ShapeDesc>{});
    r.heightField = terrain != nullptr;
    // For a collider that isn't terrain the pointer is null, which takes out any terrain entry
    // under this index.
    SetHeightField(index, terrain);
    r.kind = kind;
    r.trigger = c.isTrigger;
    r.layer = layer;
    r.placed = pose;
    r.transform = &t;
    r.seenStamp = 0;
    c.record = index;
    c.memberOf = -1;
    c.handle = body;
}

// Lists the colliders at or below the Rigidbody that belong to its body. A nested Rigidbody that
// takes part keeps the colliders beneath it for itself, because RigidbodyOf stops at the nearest
// one.
std::vector<Collider*> BodyRegistry::Gather(const Rigidbody& rb) const {
    std::vector<Collider*> out;
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
        if (TakesPart(*c) && !c->isTrigger && !c->Terrain() && RigidbodyOf(*c) == &rb) out.push_back(c);
    return out;
}

// Shapes and members are filled side by side, so members[i] is the collider of shapes[i];
// ColliderAt relies on this to turn a shape index into a collider. One without a shape is left out
// of both lists.
std::vector<ShapeDesc> BodyRegistry::ShapesOf(const Rigidbody& rb, std::vector<Collider*>* members) const {
    std::vector<ShapeDesc> shapes;
    const BodyPose pose = WorldPose(rb.transform());
    for (Collider* c : Gather(rb))
        if (auto s = ShapeIn(*c, rb, pose)) {
            shapes.push_back(*s);
            if (members) members->push_back(c);
        }
    return shapes;
}

// Brings a Rigidbody's body in line with its components. A body handed in from outside is adopted
// as it is; an own body is kept if its shapes are the same, and otherwise replaced under the same
// record and user id.
void BodyRegistry::Rebuild(Rigidbody& rb) {
    if (!TakesPart(rb)) {
        DropRigidbody(rb);
        return;
    }
    if (!rb.External().IsNull() && !world.IsValid(rb.External())) {
        rb.extra->external = {};  // its owner removed it without saying so
        rb.extra->externalTeleport = nullptr;
    }
    std::vector<Collider*> members;
    std::vector<ShapeDesc> shapes = ShapesOf(rb, &members);
    for (Collider* m : members)
        if (m->record >= 0) RemoveRecord(m->record);  // it stood alone until now

    Transform& t = rb.transform();
    int index = rb.record;
    // The Rigidbody went from an own body to an external one or back. The two differ in user id
    // and in who removes the body, so the old record can't be reused.
    if (index >= 0 && records[std::size_t(index)].external != !rb.External().IsNull()) {
        RemoveRecord(index);
        index = -1;
    }
    glm::vec3 velocity(0), spin(0);
    bool keepMotion = false;
    if (!rb.External().IsNull()) {
        // The owner's user id is used here, so that lookups by the id it gave for the body lead to
        // this record.
        if (index < 0) index = NewRecord(rb.extra->externalUserId);
        BodyRecord& r = records[std::size_t(index)];
        r.external = true;
        r.body = rb.External();
        r.kind = world.Kind(r.body);
        r.layer = world.Layer(r.body);
        // Back in the world after a time out of it (an inactive walker carried along by the
        // car): it stands where its transform was put meanwhile, not where it left.
        const bool rejoining = !world.IsEnabled(r.body);
        // DropRigidbody switches an external body off rather than removing it, so it has to be
        // switched on again here.
        world.SetEnabled(r.body, true);
        if (rejoining)
            rb.extra->externalTeleport ? rb.extra->externalTeleport(WorldPose(t))
                                       : world.SetPose(r.body, WorldPose(t));
    } else {
        // An own body needs at least one shape. Without any, the Rigidbody has no record until a
        // collider joins and lists it again.
        if (shapes.empty()) {
            if (index >= 0) RemoveRecord(index);
            return;
        }
        const BodyKind kind = rb.isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
        if (index >= 0) {
            BodyRecord& r = records[std::size_t(index)];
            // With equal shapes in the same order the body stays, motion included. Just the links
            // to its members are renewed, and it is queued to be looked at again.
            if (detail::SameShapes(world.Shapes(r.body), shapes)) {
                r.members.assign(members.begin(), members.end());
                r.seenStamp = 0;
                r.steady = false;
                toWrite.push_back(index);
                r.membersOnBody = std::all_of(members.begin(), members.end(),
                                              [&](const Collider* m) { return &m->transform() == &t; });
                for (Collider* m : members) {
                    m->memberOf = index;
                    m->handle = r.body;
                }
                return;
            }
            // Rebuilt around its new set of shapes, moving as it was.
            if (r.kind == BodyKind::Dynamic) {
                velocity = world.LinearVelocity(r.body);
                spin = world.AngularVelocity(r.body);
                keepMotion = true;
            }
            // The old body leaves before the new one is added under the same user id. The handle
            // is emptied so that a failed AddBody doesn't make RemoveRecord remove it again.
            world.Remove(r.body);
            r.body = {};
        } else {
            index = NewRecord(nextUserId++);
        }
        BodyRecord& r = records[std::size_t(index)];
        BodyDesc d;
        d.kind = kind;
        d.shapes = shapes;
        d.pose = WorldPose(t);
        d.userId = r.userId;
        d.layer = rb.gameObject().layer;
        d.settings = rb.Settings();
        r.body = world.AddBody(d);
        if (r.body.IsNull()) {
            RemoveRecord(index);
            return;
        }
        r.kind = kind;
        r.carried = rb.carried = false;  // a new body, solved until it stands
        r.resting = false;
        r.layer = d.layer;
        NoteBox(r, shapes);
        r.placed = d.pose;
    }

    // Taken by index once more, as both branches above end here and NewRecord may have moved the
    // records.
    BodyRecord& r = records[std::size_t(index)];
    r.ownsRigidbody = true;
    r.rigidbody = &rb;
    r.members.assign(members.begin(), members.end());
    r.writtenPosition = t.localPosition();
    r.writtenRotation = t.localRotation();
    r.transform = &t;
    r.seenStamp = 0;
    r.steady = false;  // read in full at the next step
    r.membersOnBody =
        std::all_of(members.begin(), members.end(), [&](const Collider* m) { return &m->transform() == &t; });
    for (Collider* m : members) {
        m->memberOf = index;
        m->handle = r.body;
    }
    rb.record = index;
    rb.handle = r.body;
    toWrite.push_back(index);  // built between the sync and the step, or just now: looked at after

    // Velocities and forces held back for later have no use on a body that isn't dynamic or
    // belongs to someone else. They are dropped, or they would take effect at some later change
    // back.
    if (r.kind != BodyKind::Dynamic || r.external) {
        if (rb.extra) {
            rb.extra->heldVelocity.reset();
            rb.extra->heldSpin.reset();
            rb.extra->heldForces.clear();
        }
        return;
    }
    // The old motion goes in before the held one, so a velocity set by code replaces it and held
    // forces add to the result.
    if (keepMotion) {
        world.SetLinearVelocity(r.body, velocity);
        world.SetAngularVelocity(r.body, spin);
    }
    ApplyHeldMotion(r, rb);
}

}  // namespace engine
