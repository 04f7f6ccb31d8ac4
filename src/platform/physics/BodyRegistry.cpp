// BodyRegistry: its entries, and what the components tell it.
#include "platform/physics/BodyRegistry.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/GentleGrowth.h"
#include "platform/physics/BodyMatch.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

BodyRegistry::BodyRegistry(PhysicsWorld& w, Forget f) : world(w), forget(std::move(f)) {}
BodyRegistry::~BodyRegistry() = default;

// The gone flag is checked besides IsAlive, so a component marked as leaving is already out while
// its object still exists.
bool BodyRegistry::TakesPart(const Collider& c) {
    return c.IsAlive() && !c.gone && c.enabled() && c.gameObject().activeInHierarchy();
}

bool BodyRegistry::TakesPart(const Rigidbody& rb) {
    return rb.IsAlive() && !rb.gone && rb.enabled() && rb.gameObject().activeInHierarchy();
}

// Walks up from the collider's own object and returns the nearest Rigidbody that takes part. A
// disabled one is passed over, so its colliders fall to the next one above, or stand alone.
Rigidbody* BodyRegistry::RigidbodyOf(const Collider& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && TakesPart(*rb)) return rb;
    return nullptr;
}

// ---------------------------------------------------------------- records

int BodyRegistry::NewRecord(uint64_t userId) {
    int index;
    // Freed indices are used again before the lists grow. The two lists have the same length, as
    // one index serves both.
    if (!freeRecords.empty()) {
        index = freeRecords.back();
        freeRecords.pop_back();
    } else {
        index = int(records.size());
        detail::RoomForMore(records);
        detail::RoomForMore(quiet);
        records.emplace_back();
        quiet.push_back(0);
    }
    quiet[std::size_t(index)] = 0;
    records[std::size_t(index)] = BodyRecord{};
    records[std::size_t(index)].live = true;
    records[std::size_t(index)].userId = userId;
    // The table is indexed by user id and filled with -1 for ids without a record: id 5 on a table
    // of 3 asks room for 3 more and grows it to 6.
    if (userId >= byUser.size()) {
        detail::RoomForMore(byUser, std::size_t(userId) + 1 - byUser.size());
        byUser.resize(std::size_t(userId) + 1, -1);
    }
    // Counted once per user id: pointing an id that is in use at another record doesn't raise the
    // count.
    if (byUser[std::size_t(userId)] < 0) ++liveRecords;
    byUser[std::size_t(userId)] = index;
    return index;
}

// Takes a record out of the world and clears the links its components hold to it. The index is
// free for reuse afterwards, so a caller must not go on using it or a reference to the record.
void BodyRegistry::RemoveRecord(int index, bool forgetPairs) {
    BodyRecord& r = records[std::size_t(index)];
    if (!r.live) return;
    quiet[std::size_t(index)] = 0;
    // An external body belongs to whoever handed it in, so just the record goes.
    if (!r.external && !r.body.IsNull()) world.Remove(r.body);
    if (Collider* c = r.Alone(); c && c->record == index) {
        c->record = -1;
        c->handle = {};
    }
    // A member may have been given to another record meanwhile; the check leaves such a newer link
    // alone.
    for (auto& m : r.members)
        if (Collider* c = m.get(); c && c->memberOf == index) {
            c->memberOf = -1;
            c->handle = {};
        }
    if (Rigidbody* rb = r.rigidbody.get(); rb && r.ownsRigidbody && rb->record == index) {
        rb->record = -1;
        rb->handle = {};
        rb->carried = false;
    }
    if (r.heightField) SetHeightField(index, nullptr);
    // Copied, because the record is blank by the time forget needs the id.
    uint64_t userId = r.userId;
    if (IndexOf(userId) >= 0) {
        byUser[std::size_t(userId)] = -1;
        --liveRecords;
    }
    r = BodyRecord{};
    freeRecords.push_back(index);
    if (forgetPairs) forget(userId);
}

// Keeps terrains sorted by record index, which the binary searches here and in HeightFieldOf need.
// Null data takes the entry out, and does nothing if there is none.
void BodyRegistry::SetHeightField(int index, std::shared_ptr<const TerrainData> data) {
    auto at = std::lower_bound(terrains.begin(), terrains.end(), index,
                               [](const Ground& g, int i) { return g.record < i; });
    const bool known = at != terrains.end() && at->record == index;
    if (!data) {
        if (known) terrains.erase(at);
    } else if (known) {
        at->data = std::move(data);
    } else {
        terrains.insert(at, Ground{index, std::move(data)});
    }
}

const TerrainData* BodyRegistry::HeightFieldOf(int index) const {
    auto at = std::lower_bound(terrains.begin(), terrains.end(), index,
                               [](const Ground& g, int i) { return g.record < i; });
    return at != terrains.end() && at->record == index ? at->data.get() : nullptr;
}

// Carry works with a single box that isn't turned within its body, and takes no other shape. For
// the rest the sizes are zeroed, so no old box lingers in a reused record.
void BodyRegistry::NoteBox(BodyRecord& r, const std::vector<ShapeDesc>& shapes) {
    r.oneBox =
        shapes.size() == 1 && shapes[0].kind == ShapeKind::Box && shapes[0].rotation == glm::quat(1, 0, 0, 0);
    r.boxCenter = r.oneBox ? shapes[0].center : glm::vec3(0);
    r.boxHalf = r.oneBox ? shapes[0].halfExtents : glm::vec3(0);
}

bool BodyRegistry::BuiltOf(const BodyRecord& r, const ShapeDesc& shape) const {
    const std::span<const ShapeDesc> built = world.Shapes(r.body);
    return built.size() == 1 && detail::Same(built[0], shape);
}

// The pointer holds until the next NewRecord, which may move the records.
BodyRecord* BodyRegistry::RecordOf(const Rigidbody& rb) {
    return rb.record >= 0 ? &records[std::size_t(rb.record)] : nullptr;
}

const BodyRecord* BodyRegistry::Find(uint64_t userId) const {
    const int index = IndexOf(userId);
    return index < 0 ? nullptr : &records[std::size_t(index)];
}

// Names one collider for a whole body: the first member that takes part, or null if none does.
Collider* BodyRegistry::Reported(uint64_t userId) const {
    const BodyRecord* r = Find(userId);
    if (!r) return nullptr;
    if (!r->ownsRigidbody) return r->Alone();
    for (const auto& m : r->members)
        if (m && TakesPart(*m)) return m.get();
    return nullptr;
}

// Shape indices follow the order of the members, as ShapesOf fills both together. An index out of
// range, such as 5 with 3 members, or a member that no longer takes part falls back to Reported.
Collider* BodyRegistry::ColliderAt(uint64_t userId, int shapeIndex) const {
    const BodyRecord* r = Find(userId);
    if (!r) return nullptr;
    if (!r->ownsRigidbody) return r->Alone();
    if (shapeIndex >= 0 && std::size_t(shapeIndex) < r->members.size()) {
        Collider* c = r->members[std::size_t(shapeIndex)].get();
        if (c && TakesPart(*c)) return c;
    }
    return Reported(userId);
}

// ---------------------------------------------------------------- notes from components

void BodyRegistry::Note(Collider& c) {
    // The flag keeps a component from being listed twice; Flush clears it as it takes the
    // component up.
    if (c.listed) return;
    c.listed = true;
    changedColliders.emplace_back(&c);
}

void BodyRegistry::Note(Rigidbody& rb) {
    if (rb.listed) return;
    rb.listed = true;
    changedBodies.emplace_back(&rb);
}

void BodyRegistry::Unsteady(const Rigidbody& rb) {
    if (rb.record >= 0 && std::size_t(rb.record) < records.size())
        records[std::size_t(rb.record)].steady = false;
}

void BodyRegistry::Leave(Collider& c) {
    if (c.record >= 0) RemoveRecord(c.record);
    if (c.memberOf >= 0) {
        // The Rigidbody's body is rebuilt without it at the next Flush.
        if (Rigidbody* rb = records[std::size_t(c.memberOf)].rigidbody.get()) Note(*rb);
        c.memberOf = -1;
        c.handle = {};
    }
}

void BodyRegistry::Leave(Rigidbody& rb) {
    DropRigidbody(rb);
}

// An external body is switched off and left to its owner, while an own one is removed with its
// record.
void BodyRegistry::DropRigidbody(Rigidbody& rb) {
    if (!rb.External().IsNull() && world.IsValid(rb.External())) world.SetEnabled(rb.External(), false);
    BodyRecord* r = RecordOf(rb);
    if (!r) return;
    // Copied before RemoveRecord blanks the record, since the members are still needed to be noted
    // afterwards.
    std::vector<Ref<Collider>> members(r->members.begin(), r->members.end());
    RemoveRecord(rb.record);
    // Its colliders stand still as static ones now, if they are still about.
    for (auto& m : members)
        if (m) Note(*m);
    // Triggers riding this Rigidbody have records of their own and aren't among its members. They
    // are noted too, so that Resolve finds them another Rigidbody or makes them static.
    for (auto& other : records)
        if (Collider* c = other.Alone(); other.live && c && other.rigidbody == &rb) Note(*c);
}

void BodyRegistry::UseExternal(Rigidbody& rb, BodyHandle body, uint64_t userId,
                               std::function<void(const BodyPose&)> teleport) {
    // Any earlier record goes while its own flags still say whose body it is, before the new
    // handle is put in place.
    if (rb.record >= 0) RemoveRecord(rb.record);
    Rigidbody::Extra& extra = rb.Extras();
    extra.external = body;
    extra.externalUserId = userId;
    extra.externalTeleport = std::move(teleport);
    Rebuild(rb);  // at once, so hits on the new body name its colliders from the start
}

void BodyRegistry::ReleaseExternal(BodyHandle body) {
    for (int i = 0; i < int(records.size()); ++i) {
        BodyRecord& r = records[std::size_t(i)];
        if (!r.live || !r.external || r.body != body) continue;
        // Held apart from the record, which RemoveRecord blanks on the next line.
        Ref<Rigidbody> rb = r.rigidbody;
        RemoveRecord(i);
        if (rb) {
            if (rb->extra) {
                // Emptied before the Rigidbody is noted, or Rebuild would take up the released
                // body again.
                rb->extra->external = {};
                rb->extra->externalUserId = 0;
                rb->extra->externalTeleport = nullptr;
            }
            Note(*rb);  // an ordinary body from now on, if it stays
        }
        return;
    }
}

}  // namespace engine
