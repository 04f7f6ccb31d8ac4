// Inside the physics folder: the library's sequential impulse solver, letting go of its
// scratch room once it has long been far more than the steps use. A landing herd has
// thousands of bodies and contacts to solve for a few seconds; afterwards a step solves a
// handful, and the room sized for the landing would otherwise stay with the level.
#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine {

class StepSolver : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                           const btContactSolverInfo& info) override;

private:
    void ReleaseRoom();

    int solves = 0;
    int mostBodies = 0, mostContacts = 0;  // the most one solve used since the last look
};

}  // namespace engine
