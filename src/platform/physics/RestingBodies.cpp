// The bookkeeping behind PhysicsWorld for resting bodies: the grid that holds them out of
// the library's world, their held placings, and their visits to the world when a dynamic
// body comes near.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "platform/physics/MovingBodiesWorld.h"
#include "platform/physics/RestingGrid.h"
#include "platform/physics/WorldState.h"

namespace engine {

namespace {

// How much farther than its broadphase box a dynamic body looks for resting bodies to admit
// to the world before a step: past its box's own stretch ahead, past the stretch the
// library would give a walker's box, and past where a step at its speed takes it.
constexpr float kAdmitRoom = 4.0f;  // world units
constexpr float kAdmitSteps = 3.0f;

}  // namespace

bool WorldState::Joined(const BodySlot& s) const {
    return InWorld(s) || grid.Holds(HandleOf(s).index);
}

void WorldState::Rest(BodySlot& s) {
    s.admitted = false;
    if (InWorld(s)) world->removeRigidBody(s.body.get());
    grid.Add(HandleOf(s).index, ToGlm(s.body->getWorldTransform().getOrigin()), ReachOf(s));
    GiveUp(s);
}

void WorldState::Unrest(BodySlot& s) {
    Settle(s);
    grid.Remove(HandleOf(s).index);
    s.admitted = false;
    if (!InWorld(s))
        world->addRigidBody(s.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    else
        world->updateSingleAabb(s.body.get());
}

float WorldState::ReachOf(BodySlot& s) {
    if (s.restingReach < 0) {
        btVector3 lo, hi;
        s.shape->root->getAabb(btTransform::getIdentity(), lo, hi);  // about the centre of mass
        const btVector3 far(std::max(-lo.x(), hi.x()), std::max(-lo.y(), hi.y()), std::max(-lo.z(), hi.z()));
        s.restingReach = far.length() + gContactBreakingThreshold;
    }
    return s.restingReach;
}

void WorldState::Settle(const BodySlot& s) const {
    if (!s.poseHeld || s.body.GivenUp()) return;  // made again, it takes them then
    s.body->setWorldTransform(btTransform(ToBullet(s.heldRotation), ToBullet(s.heldOrigin)));
    if (s.startHeld)
        s.body->setInterpolationWorldTransform(
            btTransform(ToBullet(s.startRotation), ToBullet(s.startOrigin)));
    s.poseHeld = s.startHeld = false;
}

// A resting body in the world (admitted while a dynamic body is near) may turn any way
// between two placings (a carried walker turns as it goes). Its broadphase box is the cube round the sphere
// it fills at any turn, so turning never makes the box leave the room the tree gave it; only walking on does,
// every few dozen steps.
void WorldState::PlaceCarriedBox(BodySlot& s) {
    const float r = ReachOf(s);
    const btVector3 origin = s.body->getWorldTransform().getOrigin();
    const btVector3 reach(r, r, r);
    broadphase->setAabb(s.body->getBroadphaseHandle(), origin - reach, origin + reach, dispatcher.get());
    carriedPlaced.push_back(HandleOf(s));
}

// The broadphase hands a box nobody touched through two of its updates to its tree of
// still ones, and moving it again costs a search of both trees. A step runs two updates
// and a carried body is only touched when it is placed, so those placed in this step are
// touched once more between the two, as the step itself does with every dynamic body.
void WorldState::TouchCarried() {
    for (BodyHandle h : carriedPlaced) {
        if (h.index >= slots.size()) continue;
        BodySlot& s = slots[h.index];
        if (!s.live || s.generation != h.generation || !s.resting || !InWorld(s)) continue;
        btBroadphaseProxy* proxy = s.body->getBroadphaseHandle();
        broadphase->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, dispatcher.get());
    }
    carriedPlaced.clear();
}

bool WorldState::OnlyInGrid(uint32_t index) const {
    return grid.Holds(index) && !slots[index].admitted;
}

// Each dynamic body (a car, the hunter, a corpse, a falling animal) admits the resting bodies
// round its broadphase box, stretched as the tree stretches it ahead of a moving body. In the
// world, they meet it in the broadphase as they always did: its pair shows them near at the
// next sync, which makes a carried walker solved again before it can be reached.
void WorldState::AdmitNearResting(float dt) {
    ++step;
    GiveUpUnused();
    if (grid.Empty() && admitted.empty()) return;
    const auto& moving = static_cast<const MovingBodiesWorld&>(*world).Moving();
    // Admitting adds kinematic bodies to the list as it is walked; they are passed by.
    for (int i = 0; i < moving.size(); ++i) {
        const btRigidBody* body = moving[i];
        const BodySlot* mover = SlotOf(body);
        if (!mover || mover->kind != BodyKind::Dynamic || mover->trigger || !body->getBroadphaseHandle())
            continue;
        // The world's broadphase is the tree one (see the WorldState constructor).
        const auto* proxy = static_cast<const btDbvtProxy*>(body->getBroadphaseHandle());
        btVector3 low = proxy->leaf ? proxy->leaf->volume.Mins() : proxy->m_aabbMin;
        btVector3 high = proxy->leaf ? proxy->leaf->volume.Maxs() : proxy->m_aabbMax;
        const float spread = (high - low).length() * 0.5f;
        const float travel =
            (body->getLinearVelocity().length() + body->getAngularVelocity().length() * spread) * dt;
        const btScalar room = kAdmitRoom + kAdmitSteps * travel;
        low -= btVector3(room, room, room);
        high += btVector3(room, room, room);
        grid.Visit(ToGlm(low), ToGlm(high), [&](uint32_t index) {
            BodySlot& near = slots[index];
            near.nearStep = step;
            if (near.admitted) return;
            Settle(near);
            near.admitted = true;
            admitted.push_back(index);
            world->addRigidBody(near.body.get(), btBroadphaseProxy::DefaultFilter,
                                btBroadphaseProxy::AllFilter);
            PlaceCarriedBox(near);
        });
    }
    std::erase_if(admitted, [&](uint32_t index) {
        BodySlot& near = slots[index];
        if (!near.admitted) return true;
        if (near.nearStep == step) return false;
        world->removeRigidBody(near.body.get());
        near.admitted = false;
        GiveUp(near);
        return true;
    });
}

}  // namespace engine
