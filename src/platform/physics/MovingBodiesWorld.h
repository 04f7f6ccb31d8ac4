// The dynamics world with its per-step walks over the bodies that can move only. A forest
// holds well over a thousand still trunks and rocks; the stock world visits every one of
// them twice a step just to find it has nothing to do.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

class MovingBodiesWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // A still body never wakes, so its box only changes when it is placed, and the placing
    // refreshes it. Every body in this world is a rigid body, so the moving ones are listed.
    void updateAabbs() override;

protected:
    // Only kinematic bodies keep a pose for the step to read their velocity from.
    void saveKinematicState(btScalar timeStep) override;
};

}  // namespace engine
