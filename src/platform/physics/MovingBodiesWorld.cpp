#include "platform/physics/MovingBodiesWorld.h"

namespace engine {

bool MovingBodiesWorld::Moves(const btRigidBody& body) {
    return body.isKinematicObject() || !body.isStaticObject();
}

void MovingBodiesWorld::addRigidBody(btRigidBody* body) {
    const bool joins = body->getCollisionShape() && !body->isInWorld();
    btDiscreteDynamicsWorld::addRigidBody(body);
    if (joins && Moves(*body)) moving.push_back(body);
}

void MovingBodiesWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    const bool joins = body->getCollisionShape() && !body->isInWorld();
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    if (joins && Moves(*body)) moving.push_back(body);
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

}  // namespace engine
