// The bookkeeping behind PhysicsWorld: slots, flags, poses, and the exact trigger scan.
#include "platform/physics/WorldState.h"

#include <btBulletDynamicsCommon.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GentleGrowth.h"
#include "platform/physics/BoxAgainstBox.h"
#include "platform/physics/BoxOnGround.h"
#include "platform/physics/LibraryHeap.h"
#include "platform/physics/MovingBodiesWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SettlingPairCache.h"
#include "platform/physics/StepSolver.h"

namespace engine {

namespace {

// Which pairs the broadphase keeps: solid pairs where something can be pushed, and trigger
// pairs where something can move. Static against static never changes, so it is skipped.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const WorldState& s) : state(s) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const BodySlot* a = state.SlotOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const BodySlot* b = state.SlotOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return false;
        if (a->trigger || b->trigger) return a->kind != BodyKind::Static || b->kind != BodyKind::Static;
        return a->kind == BodyKind::Dynamic || b->kind == BodyKind::Dynamic;
    }
    const WorldState& state;
};

// Trigger pairs need no contact manifolds: the scan after the step tests them exactly.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!a->hasContactResponse() || !b->hasContactResponse()) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

struct TouchProbe : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
    bool touching = false;
};

// Velocity kept per step as the engine means drag: v / (1 + drag * dt), for the fixed step.
float DragToDamping(float drag) {
    if (!(drag > 0)) return 0;
    const float dt = PhysicsWorld::fixedStep;
    return std::clamp(1.f - std::pow(1.f + dt * drag, -1.f / dt), 0.f, 1.f);
}

btVector3 Unfrozen(glm::bvec3 frozen) {
    return btVector3(frozen.x ? 0.f : 1.f, frozen.y ? 0.f : 1.f, frozen.z ? 0.f : 1.f);
}

}  // namespace

WorldState::WorldState() : bodyPool(sizeof(btRigidBody)) {
    library_heap::Install();
    config = std::make_unique<btDefaultCollisionConfiguration>();
    boxOnGround = std::make_unique<BoxOnGround::CreateFunc>(false);
    groundUnderBox = std::make_unique<BoxOnGround::CreateFunc>(true);
    boxAgainstBox = std::make_unique<BoxAgainstBox::CreateFunc>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    dispatcher->setNearCallback(NearCallback);
    dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TERRAIN_SHAPE_PROXYTYPE, boxOnGround.get());
    dispatcher->registerCollisionCreateFunc(TERRAIN_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                            groundUnderBox.get());
    dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, boxAgainstBox.get());
    pairCache = std::make_unique<SettlingPairCache>();
    auto dbvt = std::make_unique<btDbvtBroadphase>(pairCache.get());
    // A moving body's box is stretched ahead of it by three times its own half size, so a
    // walking animal leaves it every hundred steps or so rather than at nearly every one,
    // each time costing a search of both trees.
    dbvt->m_prediction = 3;
    // The tree of still boxes (a forest's trunks and rocks) is reshuffled a little on every
    // pass over the pairs; one rotation per pass keeps it in shape for the rays as well as
    // the stock share does, at a fraction of the cost.
    dbvt->m_fupdates = 0;
    broadphase = std::move(dbvt);
    pairFilter = std::make_unique<PairFilter>(*this);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter.get());
    solver = std::make_unique<StepSolver>();
    world =
        std::make_unique<MovingBodiesWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    world->setGravity(btVector3(0, -9.81f, 0));
    // Bodies that do not move keep their boxes; Place refreshes them when they are moved.
    world->setForceUpdateAllAabbs(false);
}

WorldState::~WorldState() {
    for (auto& s : slots)
        if (s.live) Extract(s);
}

BodySlot* WorldState::Find(BodyHandle h, std::string_view operation) {
    return const_cast<BodySlot*>(std::as_const(*this).Find(h, operation));
}

const BodySlot* WorldState::Find(BodyHandle h, std::string_view operation) const {
    if (h.index < slots.size() && slots[h.index].live && slots[h.index].generation == h.generation)
        return &slots[h.index];
    Debug::LogWarning(fmt::format("PhysicsWorld::{}: no such body (handle {}:{} is stale or empty)",
                                  operation, h.index, h.generation));
    return nullptr;
}

const BodySlot* WorldState::SlotOf(const btCollisionObject* object) const {
    if (!object) return nullptr;
    int i = object->getUserIndex();
    if (i < 0 || std::size_t(i) >= slots.size()) return nullptr;
    const BodySlot& s = slots[std::size_t(i)];
    return s.live && s.body.existing() == object ? &s : nullptr;
}

BodyHandle WorldState::HandleOf(const BodySlot& slot) const {
    return {uint32_t(&slot - slots.data()), slot.generation};
}

std::shared_ptr<const BuiltShape> WorldState::ShapeFor(const std::vector<ShapeDesc>& descs,
                                                       const std::optional<glm::vec3>& centerOfMass) {
    // Keyed by the very numbers: only bodies whose shapes would come out alike share them.
    std::string key(reinterpret_cast<const char*>(descs.data()), descs.size() * sizeof(ShapeDesc));
    if (centerOfMass) key.append(reinterpret_cast<const char*>(&*centerOfMass), sizeof(glm::vec3));
    std::weak_ptr<const BuiltShape>& known = shapes[key];
    if (auto shared = known.lock()) return shared;
    BuiltShape built = BuildShapes(descs, centerOfMass);
    built.descs = descs;
    auto shared = std::make_shared<const BuiltShape>(std::move(built));
    if (shared->root) known = shared;
    if (++shapesMade % 256 == 0)
        std::erase_if(shapes, [](const auto& entry) { return entry.second.expired(); });
    return shared;
}

BodyHandle WorldState::Adopt(std::shared_ptr<const BuiltShape> shape, const BodyDesc& desc,
                             bool heightField) {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = uint32_t(slots.size());
        detail::RoomForMore(slots);
        slots.emplace_back();
    }
    BodySlot& s = slots[index];
    s.live = true;
    s.shape = std::move(shape);
    s.userId = desc.userId;
    s.layer = desc.layer;
    s.kind = heightField ? BodyKind::Static : desc.kind;
    s.trigger = desc.isTrigger;
    s.enabled = desc.enabled;
    s.heightField = heightField;
    s.pinned = false;
    s.resting = false;
    s.restingReach = -1;
    s.making = ShareMaking({desc.settings, desc.friction, desc.restitution});
    s.admitted = false;
    triggersStale = true;

    MakeBody(s);
    ApplyKind(s);
    Place(s, desc.pose, true);
    if (s.enabled) Insert(s);
    ++liveCount;
    return {index, s.generation};
}

void WorldState::Release(BodyHandle h) {
    BodySlot& s = slots[h.index];
    Extract(s);
    triggers.Forget(h);
    s.body.reset();
    s.shape.reset();
    DropMaking(s.making);
    s.live = false;
    ++s.generation;
    triggersStale = true;
    freeSlots.push_back(h.index);
    --liveCount;
}

void WorldState::Insert(BodySlot& s) {
    if (Joined(s)) return;
    if (s.resting) {
        grid.Add(HandleOf(s).index, ToGlm(s.body->getWorldTransform().getOrigin()), ReachOf(s));
        GiveUp(s);
        return;
    }
    world->addRigidBody(s.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    ApplySettings(s);  // adding resets the gravity of a body that ignores it
}

void WorldState::Extract(BodySlot& s) {
    Settle(s);
    grid.Remove(HandleOf(s).index);
    s.admitted = false;
    if (InWorld(s)) world->removeRigidBody(s.body.get());
}

void WorldState::ApplyKind(BodySlot& s) {
    KindFlags(s);
    ApplySettings(s);
}

// What the slot's kind and settings make of a library body made again.
void WorldState::ConfigureBody(BodySlot& s) {
    KindFlags(s);
    BodySettingsOn(s);
}

void WorldState::KindFlags(BodySlot& s) {
    int flags = s.body->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (s.kind == BodyKind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (s.kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.body->setCollisionFlags(flags);
    if (s.kind != BodyKind::Dynamic) {
        s.body->setLinearVelocity(btVector3(0, 0, 0));
        s.body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void WorldState::ApplySettings(BodySlot& s) {
    if (s.resting && grid.Holds(HandleOf(s).index)) Unrest(s);  // it stops resting below
    BodySettingsOn(s);
    btRigidBody& b = *s.body;
    const BodySettings& set = MakingOf(s).settings;
    s.resting = false;
    if (s.kind == BodyKind::Static) {
        b.forceActivationState(ISLAND_SLEEPING);  // never woken, so never re-boxed each step
    } else if (s.kind == BodyKind::Kinematic || !set.canSleep) {
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
    }
}

void WorldState::BodySettingsOn(BodySlot& s) {
    btRigidBody& b = *s.body;
    const BodySettings& set = MakingOf(s).settings;
    if (s.kind == BodyKind::Dynamic) {
        float mass = std::max(set.mass, 1e-3f);
        btVector3 inertia(0, 0, 0);
        s.shape->root->calculateLocalInertia(mass, inertia);
        b.setMassProps(mass, inertia);
    } else {
        b.setMassProps(0, btVector3(0, 0, 0));
    }
    b.updateInertiaTensor();
    b.setDamping(DragToDamping(set.linearDrag), DragToDamping(set.angularDrag));
    b.setLinearFactor(Unfrozen(set.freezePosition));
    b.setAngularFactor(Unfrozen(set.freezeRotation));
    if (set.useGravity) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(world->getGravity());
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
}

BodyPose WorldState::PoseOf(const BodySlot& s) const {
    Settle(s);
    // A body given up is where its last placing put it: the same numbers, the same pose.
    const btTransform t = s.body.GivenUp() ? btTransform(ToBullet(s.heldRotation), ToBullet(s.heldOrigin))
                                           : s.body->getWorldTransform();
    glm::quat rotation = ToGlm(t.getRotation());
    return {ToGlm(t.getOrigin()) - rotation * s.shape->offset, rotation};
}

void WorldState::Place(BodySlot& s, const BodyPose& pose, bool teleport) {
    glm::quat rotation = glm::normalize(pose.rotation);
    const glm::vec3 origin = pose.position + rotation * s.shape->offset;
    if (const uint32_t index = HandleOf(s).index; OnlyInGrid(index)) {
        // Held as the body would take it: the same numbers make the same transform later.
        s.heldOrigin = origin;
        s.heldRotation = rotation;
        if (teleport) {
            s.startOrigin = origin;
            s.startRotation = rotation;
            s.startHeld = true;
        }
        s.poseHeld = true;
        grid.Move(index, origin);
        if (s.body.existing()) GiveUp(s);  // placed in the slot alone, it needs no body now
        return;
    }
    Settle(s);
    btTransform t(ToBullet(rotation), ToBullet(origin));
    s.body->setWorldTransform(t);
    s.heldOrigin = origin;  // the last placing, should the body be given up later
    s.heldRotation = rotation;
    // A kinematic move keeps the old pose here, so the step reads a velocity from the change.
    if (teleport) {
        s.body->setInterpolationWorldTransform(t);
        s.startOrigin = origin;
        s.startRotation = rotation;
    }
    if (const uint32_t index = HandleOf(s).index; grid.Holds(index)) grid.Move(index, origin);
    if (InWorld(s)) {
        if (s.resting)
            PlaceCarriedBox(s);
        else
            world->updateSingleAabb(s.body.get());
    }
    if (s.kind == BodyKind::Dynamic) s.body->activate(true);
}

std::vector<TriggerPair> WorldState::ScanTriggers() {
    // The step left the boxes where the bodies were before it moved them; refresh them and
    // the broadphase pairs, then ask the narrow phase about each trigger pair.
    world->updateAabbs();
    TouchCarried();
    world->computeOverlappingPairs();
    btOverlappingPairCache* cache = broadphase->getOverlappingPairCache();
    const int count = cache->getNumOverlappingPairs();
    btBroadphasePair* pairs = count > 0 ? cache->getOverlappingPairArrayPtr() : nullptr;

    std::vector<TriggerPair> found;
    for (int i = 0; i < count; ++i) {
        auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        const BodySlot* sa = SlotOf(a);
        const BodySlot* sb = SlotOf(b);
        if (!sa || !sb || (!sa->trigger && !sb->trigger)) continue;
        TouchProbe probe;
        world->contactPairTest(a, b, probe);
        if (!probe.touching) continue;
        BodyHandle ha = HandleOf(*sa), hb = HandleOf(*sb);
        bool aIsTrigger =
            sa->trigger && (!sb->trigger || std::tie(sa->userId, ha) < std::tie(sb->userId, hb));
        if (aIsTrigger)
            found.push_back({ha, hb, sa->userId, sb->userId});
        else
            found.push_back({hb, ha, sb->userId, sa->userId});
    }
    ScanRestingTriggers(found);
    return found;
}

// The broadphase never sees a resting body out of the world, so each trigger asks the grid
// for those its box meets.
void WorldState::ScanRestingTriggers(std::vector<TriggerPair>& found) {
    if (grid.Empty()) return;
    if (triggersStale) {
        triggerSlots.clear();
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].live && slots[i].trigger) triggerSlots.push_back(uint32_t(i));
        triggersStale = false;
    }
    for (uint32_t t : triggerSlots) {
        BodySlot& trigger = slots[t];
        if (!trigger.live || !trigger.trigger || !InWorld(trigger)) continue;
        const btBroadphaseProxy* box = trigger.body->getBroadphaseHandle();
        grid.Visit(ToGlm(box->m_aabbMin), ToGlm(box->m_aabbMax), [&](uint32_t index) {
            BodySlot& other = slots[index];
            if (other.admitted || other.trigger) return;  // in the world, the broadphase found it
            Settle(other);
            TouchProbe probe;
            world->contactPairTest(trigger.body.get(), other.body.get(), probe);
            if (probe.touching)
                found.push_back({HandleOf(trigger), HandleOf(other), trigger.userId, other.userId});
        });
    }
}

}  // namespace engine
