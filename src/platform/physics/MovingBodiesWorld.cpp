#include "platform/physics/MovingBodiesWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <new>

namespace engine {

namespace {

// The islands the solver groups bodies by, found by walking the moving bodies alone: a still
// or kinematic body never joins one, and a still one keeps the marks it was given on joining.
class MovingIslands : public btSimulationIslandManager {
public:
    explicit MovingIslands(const btAlignedObjectArray<btRigidBody*>& list) : moving(list) {}

    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
        int index = 0;
        for (int i = 0; i < moving.size(); ++i) {
            btRigidBody* body = moving[i];
            if (!body->isStaticOrKinematicObject()) body->setIslandTag(index++);
            body->setCompanionId(-1);
            body->setHitFraction(1);
        }
        initUnionFind(index);
        findUnions(dispatcher, world);
    }

    void storeIslandActivationState(btCollisionWorld*) override {
        int index = 0;
        for (int i = 0; i < moving.size(); ++i) {
            btRigidBody* body = moving[i];
            if (!body->isStaticOrKinematicObject()) {
                body->setIslandTag(getUnionFind().find(index));
                getUnionFind().getElement(index).m_sz = body->getWorldArrayIndex();  // where to find it
                body->setCompanionId(-1);
                ++index;
            } else {
                body->setIslandTag(-1);
                body->setCompanionId(-2);
            }
        }
    }

private:
    const btAlignedObjectArray<btRigidBody*>& moving;
};

// A list at its exact length: copied out, let go, and copied back.
template <class T>
void Fit(btAlignedObjectArray<T>& list) {
    if (list.capacity() == list.size()) return;
    btAlignedObjectArray<T> kept;
    kept.copyFromArray(list);
    list.clear();
    list.copyFromArray(kept);
}

// What the stock islands would mark a still body with at every step.
void MarkStill(btRigidBody& body) {
    body.setIslandTag(-1);
    body.setCompanionId(-2);
    body.setHitFraction(1);
}

}  // namespace

MovingBodiesWorld::MovingBodiesWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                     btConstraintSolver* solver, btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
    // The world frees its island keeper as it made it: aligned, destroyed through its base.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(MovingIslands), 16)) MovingIslands(moving);
}

bool MovingBodiesWorld::Moves(const btRigidBody& body) {
    return body.isKinematicObject() || !body.isStaticObject();
}

void MovingBodiesWorld::addRigidBody(btRigidBody* body) {
    const bool joins = body->getCollisionShape() && !body->isInWorld();
    btDiscreteDynamicsWorld::addRigidBody(body);
    if (joins) Moves(*body) ? moving.push_back(body) : MarkStill(*body);
}

void MovingBodiesWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    const bool joins = body->getCollisionShape() && !body->isInWorld();
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    if (joins) Moves(*body) ? moving.push_back(body) : MarkStill(*body);
}

void MovingBodiesWorld::removeRigidBody(btRigidBody* body) {
    moving.remove(body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void MovingBodiesWorld::updateAabbs() {
    for (int i = 0; i < moving.size(); ++i) {
        btRigidBody* body = moving[i];
        if (m_forceUpdateAllAabbs || body->isActive()) updateSingleAabb(body);
    }
}

void MovingBodiesWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < moving.size(); ++i) {
        btRigidBody* body = moving[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

void MovingBodiesWorld::GiveRoomBack() {
    Fit(m_collisionObjects);
    Fit(m_nonStaticRigidBodies);
    Fit(moving);
    getSimulationIslandManager()->getUnionFind().Free();  // sized afresh by each step
}

}  // namespace engine
