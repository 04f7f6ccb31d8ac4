#include "platform/physics/StepSolver.h"

#include <algorithm>

#include "platform/physics/BodyPool.h"

namespace engine {

namespace {
constexpr int kLookEvery = 50;  // solves: about a second of steps
constexpr int kKeptRoom = 256;  // bodies or contacts never worth letting go of
}  // namespace

btScalar StepSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                                   const btContactSolverInfo& info) {
    // The pools still hold this solve's entries here; the library empties them below.
    mostBodies = std::max(mostBodies, m_tmpSolverBodyPool.size());
    mostContacts = std::max(mostContacts, m_tmpSolverContactConstraintPool.size() +
                                              m_tmpSolverContactFrictionConstraintPool.size());
    const btScalar result =
        btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, numBodies, info);
    if (++solves >= kLookEvery) {
        const bool spare = m_tmpSolverBodyPool.capacity() > 4 * mostBodies + kKeptRoom ||
                           m_tmpSolverContactConstraintPool.capacity() +
                                   m_tmpSolverContactFrictionConstraintPool.capacity() >
                               4 * mostContacts + kKeptRoom;
        if (spare) ReleaseRoom();
        solves = mostBodies = mostContacts = 0;
    }
    return result;
}

// Scratch only: every solve sizes the pools afresh.
void StepSolver::ReleaseRoom() {
    m_tmpSolverBodyPool.clear();
    m_tmpSolverContactConstraintPool.clear();
    m_tmpSolverNonContactConstraintPool.clear();
    m_tmpSolverContactFrictionConstraintPool.clear();
    m_tmpSolverContactRollingFrictionConstraintPool.clear();
    m_orderTmpConstraintPool.clear();
    m_orderNonContactConstraintPool.clear();
    m_orderFrictionConstraintPool.clear();
    m_tmpConstraintSizesPool.clear();
    // The burst that needed the room (a landing herd) also left its contacts free inside
    // the heap: whole free pages go back to the system, or the level keeps them for good.
    ReturnFreePages();
}

}  // namespace engine
