// The dynamics world with its per-step walks over the bodies that can move only. A forest
// holds well over a thousand still trunks and rocks; the stock world visits every one of
// them twice a step just to find it has nothing to do.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

class MovingBodiesWorld : public btDiscreteDynamicsWorld {
public:
    MovingBodiesWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                      btCollisionConfiguration* config);

    // A body's kind is set before it joins and changes only while it is out, so the list of
    // moving ones is kept as bodies come and go.
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

    // A still body never wakes, so its box only changes when it is placed, and the placing
    // refreshes it.
    void updateAabbs() override;

    const btAlignedObjectArray<btRigidBody*>& Moving() const { return moving; }

    // The library's lists only ever grow: after a burst (a herd landing, then standing only in
    // the grid) they are cut down to what they hold.
    void GiveRoomBack();

protected:
    // Only kinematic bodies keep a pose for the step to read their velocity from.
    void saveKinematicState(btScalar timeStep) override;

private:
    // Dynamic and kinematic bodies. A kinematic body has no mass, which the library also
    // marks as static, so its own list of non-static bodies leaves them out.
    btAlignedObjectArray<btRigidBody*> moving;
    static bool Moves(const btRigidBody& body);
};

}  // namespace engine
