// The library's bodies of resting bodies that stand only in the grid: let go while nothing
// can reach them, made again the moment anything does. A grazing herd keeps a few hundred
// bytes a head in its slots instead of a whole library body each.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/MovingBodiesWorld.h"
#include "platform/physics/SettlingPairCache.h"
#include "platform/physics/WorldState.h"

namespace engine {

namespace {

// A body a ray or a trigger made again stays made this many steps after, so that a query
// repeated each frame over the same animals does not make them again each time.
constexpr uint32_t kKeepSteps = 50;
constexpr std::size_t kFreedBlocksToReturn = 128;  // some 1.5 MB
// Steps without a block falling free after which a burst is over: what it freed goes back
// even when it was smaller than the above (a herd of a thousand frees some sixty blocks),
// though not for the odd block a body made again for a query leaves: the walk over the heap
// costs more than the block is worth.
constexpr uint32_t kBurstOverSteps = 10;
constexpr std::size_t kBurstBlocks = 16;

btTransform Held(const glm::quat& rotation, const glm::vec3& origin) {
    return btTransform(ToBullet(rotation), ToBullet(origin));
}

}  // namespace

void PooledBody::operator()(btRigidBody* body) const {
    body->~btRigidBody();
    state->bodyPool.Give(body);
}

void SlotBody::reset() {
    made.reset();
    givenUp = false;
}

void WorldState::MakeBody(BodySlot& s) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.shape->root.get());
    info.m_friction = MakingOf(s).friction;
    info.m_restitution = MakingOf(s).restitution;
    s.body.givenUp = false;
    s.body.made =
        std::unique_ptr<btRigidBody, PooledBody>(new (bodyPool.Take()) btRigidBody(info), PooledBody{this});
    s.body.made->setUserIndex(int(HandleOf(s).index));
}

btRigidBody* SlotBody::Remake() const {
    return givenUp ? made.get_deleter().state->MakeAgain(index) : nullptr;
}

bool WorldState::InWorld(const BodySlot& s) const {
    const btRigidBody* b = s.body.existing();
    return b && b->isInWorld();
}

// Only a body that a fresh one built from the slot would match: kinematic and asleep, still,
// pushed by nothing, and standing where the slot's last placing put it.
void WorldState::GiveUp(BodySlot& s) {
    btRigidBody* b = s.body.existing();
    const uint32_t index = HandleOf(s).index;
    if (!b || !s.live || !s.resting || s.kind != BodyKind::Kinematic || s.trigger || s.pinned ||
        s.heightField || !OnlyInGrid(index))
        return;
    if (b->getActivationState() != ISLAND_SLEEPING || !b->getLinearVelocity().isZero() ||
        !b->getAngularVelocity().isZero() || !b->getTotalForce().isZero() || !b->getTotalTorque().isZero())
        return;
    if (!s.poseHeld && !(b->getWorldTransform() == Held(s.heldRotation, s.heldOrigin))) return;
    if (!s.startHeld) {
        const btTransform& start = b->getInterpolationWorldTransform();
        if (start == Held(s.startRotation, s.startOrigin)) {
            s.startHeld = true;
        } else if (start == b->getWorldTransform() && !s.poseHeld) {
            s.startOrigin = s.heldOrigin;
            s.startRotation = s.heldRotation;
            s.startHeld = true;
        } else {
            return;
        }
    }
    s.poseHeld = true;
    s.body.made.reset();
    s.body.givenUp = true;
    s.body.index = index;
}

btRigidBody* WorldState::MakeAgain(uint32_t index) {
    BodySlot& s = slots[index];
    MakeBody(s);
    btRigidBody& b = *s.body.made;
    ConfigureBody(s);
    b.forceActivationState(ISLAND_SLEEPING);
    Settle(s);
    s.madeStep = step;
    madeAgain.push_back(HandleOf(s));
    return &b;
}

void WorldState::GiveUpUnused() {
    // A herd settling lets its bodies go a block at a time: once a few dozen blocks have
    // fallen free, their pages go back to the system.
    // The broadphase's pairs empty out the same way, a little later.
    const bool pairsSettled = pairCache->Settle();
    const std::size_t freed = bodyPool.FreedBlocks();
    if (freed != freedBefore) freedBefore = freed, freedStep = step;
    const bool burstOver = freed >= kBurstBlocks && step - freedStep >= kBurstOverSteps;
    if (freed >= kFreedBlocksToReturn || pairsSettled || burstOver) {
        bodyPool.ClearFreed();
        freedBefore = 0;
        static_cast<MovingBodiesWorld&>(*world).GiveRoomBack();
        ReturnFreePages();
    }
    std::erase_if(madeAgain, [&](BodyHandle h) {
        if (h.index >= slots.size()) return true;
        BodySlot& s = slots[h.index];
        if (!s.live || s.generation != h.generation || !s.body.existing()) return true;
        if (step - s.madeStep < kKeepSteps) return false;
        GiveUp(s);
        return true;
    });
}

}  // namespace engine
