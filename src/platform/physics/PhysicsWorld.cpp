/*
 * Turns calls on handles into changes to body slots in the shared WorldState, which ties each slot
 * to a library object. Most methods look the slot up first and do nothing, or return a default,
 * when there is none. A live body is either joined, in the library's world or the resting grid, or
 * kept out while disabled. Changes to kind, trigger flag or centre of mass take a body out, alter
 * it and put it back only if it was joined. Step admits resting bodies near dynamic ones,
 * simulates, then reports trigger changes.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/physics/WorldState.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : state(std::make_shared<WorldState>()) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyHandle PhysicsWorld::AddBody(const BodyDesc& desc) {
    // Queries shift a 32 bit mask by the layer, so a value outside 0..31 must never reach a slot.
    if (desc.layer < 0 || desc.layer > 31) {
        Debug::LogError(fmt::format("PhysicsWorld::AddBody: layer {} is outside 0..31", desc.layer));
        return {};
    }
    std::shared_ptr<const BuiltShape> shape = state->ShapeFor(desc.shapes, desc.settings.centerOfMass);
    // Shapes that cannot be built come back as a result without a root, not as a null pointer.
    if (!shape->root) {
        Debug::LogError(fmt::format(
            "PhysicsWorld::AddBody: body {} needs at least one shape of positive size", desc.userId));
        return {};
    }
    return state->Adopt(std::move(shape), desc, false);
}

BodyHandle PhysicsWorld::AddHeightField(const HeightFieldDesc& desc) {
    BuiltShape shape = BuildHeightField(desc);
    if (!shape.root || desc.layer < 0 || desc.layer > 31) {
        // Negative counts are clamped for the message, so a -3 by 5 grid is said to need 0 heights
        // instead of -15.
        Debug::LogError(
            fmt::format("PhysicsWorld::AddHeightField: a {}x{} grid needs {} heights, a positive cell size, "
                        "max height >= min height and a layer in 0..31",
                        desc.columns, desc.rows, std::max(0, desc.columns) * std::max(0, desc.rows)));
        return {};
    }
    BodyDesc body;
    body.kind = BodyKind::Static;
    body.pose.position = desc.corner;
    body.userId = desc.userId;
    body.layer = desc.layer;
    body.friction = desc.friction;
    return state->Adopt(std::make_shared<const BuiltShape>(std::move(shape)), body, true);
}

void PhysicsWorld::Remove(BodyHandle body) {
    BodySlot* s = state->Find(body, "Remove");
    if (!s) return;
    if (s->pinned) {
        Debug::LogError(
            "PhysicsWorld::Remove: this body belongs to a vehicle or character; destroy that instead");
        return;
    }
    state->Release(body);
}

bool PhysicsWorld::IsValid(BodyHandle h) const {
    // The null handle's index is the largest possible, so it fails the size test before any slot
    // is read. If slot 5 is reused and goes from generation 2 to 3, a handle made with 2 is no
    // longer valid. Nothing is logged, so this suits handles that may be stale.
    return h.index < state->slots.size() && state->slots[h.index].live &&
           state->slots[h.index].generation == h.generation;
}

std::size_t PhysicsWorld::BodyCount() const {
    return state->liveCount;
}

void PhysicsWorld::SetEnabled(BodyHandle body, bool enabled) {
    BodySlot* s = state->Find(body, "SetEnabled");
    // Without this early return, enabling a body twice would insert it twice.
    if (!s || s->enabled == enabled) return;
    s->enabled = enabled;
    if (enabled) {
        state->Insert(*s);
    } else {
        state->Extract(*s);
        state->triggers.Forget(body);  // no exit for an object that vanished
    }
}

bool PhysicsWorld::IsEnabled(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "IsEnabled");
    return s && s->enabled;
}

uint64_t PhysicsWorld::UserId(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "UserId");
    // The 0 for a handle without a body looks the same as a real user id of 0; IsValid tells them
    // apart.
    return s ? s->userId : 0;
}

void PhysicsWorld::SetLayer(BodyHandle body, int layer) {
    BodySlot* s = state->Find(body, "SetLayer");
    if (!s) return;
    if (layer < 0 || layer > 31) {
        Debug::LogError(fmt::format("PhysicsWorld::SetLayer: layer {} is outside 0..31", layer));
        return;
    }
    // Ray and sphere casts read the layer from the slot each time, so the next cast sees the new
    // one without the body being put back in.
    s->layer = layer;
}

int PhysicsWorld::Layer(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "Layer");
    return s ? s->layer : 0;
}

void PhysicsWorld::SetKind(BodyHandle body, BodyKind kind) {
    BodySlot* s = state->Find(body, "SetKind");
    if (!s || s->kind == kind) return;
    if (s->heightField) {
        Debug::LogError("PhysicsWorld::SetKind: a height field is always static");
        return;
    }
    // Out and back in, so the broadphase filters its pairs for the new kind.
    bool inWorld = state->Joined(*s);
    // Whether the body was joined has to be read before this, since afterwards the answer is lost.
    // A disabled body thus stays out through the change.
    state->Extract(*s);
    s->kind = kind;
    // Resting belongs to the old kind, so a body made kinematic again has to be set resting anew.
    s->resting = false;
    state->ApplyKind(*s);
    if (inWorld) state->Insert(*s);
}

BodyKind PhysicsWorld::Kind(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "Kind");
    return s ? s->kind : BodyKind::Static;
}

void PhysicsWorld::SetTrigger(BodyHandle body, bool isTrigger) {
    BodySlot* s = state->Find(body, "SetTrigger");
    if (!s || s->trigger == isTrigger) return;
    bool inWorld = state->Joined(*s);
    state->Extract(*s);
    s->trigger = isTrigger;
    state->triggersStale = true;
    state->ApplyKind(*s);
    if (inWorld) state->Insert(*s);
}

bool PhysicsWorld::IsTrigger(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "IsTrigger");
    return s && s->trigger;
}

void PhysicsWorld::SetSettings(BodyHandle body, const BodySettings& settings) {
    BodySlot* s = state->Find(body, "SetSettings");
    if (!s) return;
    // Compared before the new settings are stored, or the two would always match. Height fields
    // are left out because they have no shape descriptions to rebuild from.
    bool comMoved = settings.centerOfMass != state->MakingOf(*s).settings.centerOfMass && !s->heightField;
    state->SetSettings(*s, settings);
    if (comMoved) {
        // The shapes hang off the centre of mass, so they are rebuilt around the new one.
        std::shared_ptr<const BuiltShape> shape = state->ShapeFor(s->shape->descs, settings.centerOfMass);
        // The pose is read while the old shape's offset still applies, then placed again with the
        // new one, so the owner sees no move. For an unturned body at height 0 whose offset goes
        // from 1 to 0.5 up, the library's origin drops from 1 to 0.5 and the pose stays at 0.
        BodyPose pose = state->PoseOf(*s);
        bool inWorld = state->Joined(*s);
        state->Extract(*s);
        // The body is pointed at the new shape before the slot lets go of the old one, which may
        // be freed at that moment.
        s->body->setCollisionShape(shape->root.get());
        s->shape = std::move(shape);
        // A negative reach makes ReachOf measure the new shape when it is next needed.
        s->restingReach = -1;
        state->Place(*s, pose, true);
        if (inWorld) state->Insert(*s);
    }
    state->ApplySettings(*s);
}

BodySettings PhysicsWorld::Settings(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "Settings");
    return s ? state->MakingOf(*s).settings : BodySettings{};
}

std::span<const ShapeDesc> PhysicsWorld::Shapes(BodyHandle body) const {
    // The span looks into the shape the slot holds, so it should not be kept past a Remove or a
    // change of centre of mass.
    if (body.index >= state->slots.size()) return {};
    const BodySlot& s = state->slots[body.index];
    if (!s.live || s.generation != body.generation || !s.shape) return {};
    return s.shape->descs;
}

void PhysicsWorld::SetPose(BodyHandle body, const BodyPose& pose) {
    if (BodySlot* s = state->Find(body, "SetPose")) state->Place(*s, pose, true);
}

void PhysicsWorld::MoveKinematic(BodyHandle body, const BodyPose& pose) {
    BodySlot* s = state->Find(body, "MoveKinematic");
    if (!s) return;
    // The last argument asks for a teleport, so a body that is not kinematic is simply put there.
    state->Place(*s, pose, s->kind != BodyKind::Kinematic);
}

BodyPose PhysicsWorld::Pose(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "Pose");
    return s ? state->PoseOf(*s) : BodyPose{};
}

glm::vec3 PhysicsWorld::Position(BodyHandle body) const {
    const BodySlot* s = state->Find(body, "Position");
    if (!s) return glm::vec3(0);
    state->Settle(*s);
    // Settle skips a body whose library object has been given up, so its placing is then read from
    // the slot.
    const btTransform t = s->body.GivenUp() ? btTransform(ToBullet(s->heldRotation), ToBullet(s->heldOrigin))
                                            : s->body->getWorldTransform();
    // The library's origin is the centre of mass. An unturned body with that origin at (5, 1, 0)
    // and an offset of (0, 1, 0) has its position at (5, 0, 0).
    return ToGlm(t.getOrigin() - t.getBasis() * ToBullet(s->shape->offset));
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    state->world->setGravity(ToBullet(gravity));
    // The library hands new gravity only to bodies in its own world, so settings are applied again
    // to live slots, disabled ones included. This comes second so that per-body choices win.
    for (auto& s : state->slots)
        if (s.live) state->ApplySettings(s);
}

glm::vec3 PhysicsWorld::Gravity() const {
    return ToGlm(state->world->getGravity());
}

std::vector<TriggerEvent> PhysicsWorld::Step(float dt) {
    // Written negated so NaN is refused too. The trigger pairs stay as the last real step left
    // them.
    if (!(dt > 0)) {
        Debug::LogWarning(fmt::format("PhysicsWorld::Step: dt {} is not a positive time", dt));
        return {};
    }
    // One internal step of exactly dt: no sub-steps, no interpolated poses.
    state->AdmitNearResting(dt);
    // Resting bodies must be admitted before this call, or the broadphase could not pair them with
    // the dynamic bodies approaching them.
    state->world->stepSimulation(dt, 1, dt);
    return state->triggers.Update(state->ScanTriggers());
}

const std::vector<TriggerPair>& PhysicsWorld::Overlaps() const {
    // This refers to the world's own list, so copy it if it must outlast the next Step.
    return state->triggers.Current();
}

}  // namespace engine
