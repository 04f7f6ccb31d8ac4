/*
 * Runs the library's box against box for a pair only once the two have come within reach.
 * CreateFunc builds the object in the dispatcher's memory. processCollision then tests the bounds
 * at each call until they first meet, makes the library's algorithm, and hands it that call and
 * the later ones. Once made it is kept until the destructor, even if the boxes part again.
 */
#include "platform/physics/BoxAgainstBox.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btAabbUtil2.h>

#include <new>

namespace engine {

namespace {

// Whether the two boxes' own bounds, grown by more than any contact between them may stand
// apart, meet: if not, no contact can come of this step.
bool WithinReach(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    btVector3 lowA, highA, lowB, highB;
    a->getCollisionShape()->getAabb(a->getWorldTransform(), lowA, highA);
    b->getCollisionShape()->getAabb(b->getWorldTransform(), lowB, highB);
    // Both shapes' thresholds and the global one are summed: 0.03, 0.02 and 0.02 give a reach of
    // 0.07.
    const btScalar reach = a->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold) +
                           b->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold) +
                           gContactBreakingThreshold;
    // Only the first box is grown, by the full reach on each side, which closes the same gap as
    // growing both by half.
    const btVector3 grow(reach, reach, reach);
    return TestAabbAgainstAabb2(lowA - grow, highA + grow, lowB, highB);
}

}  // namespace

BoxAgainstBox::BoxAgainstBox(const btCollisionAlgorithmConstructionInfo& ci,
                             const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1)
    : btActivatingCollisionAlgorithm(ci, body0, body1) {}

BoxAgainstBox::~BoxAgainstBox() {
    if (near) {
        // Placement new built it in the dispatcher's memory, so the destructor runs by hand before
        // the memory goes back.
        near->~btBoxBoxCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(near);
    }
}

btCollisionAlgorithm* BoxAgainstBox::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxAgainstBox));
    return new (memory) BoxAgainstBox(ci, body0, body1);
}

void BoxAgainstBox::processCollision(const btCollisionObjectWrapper* body0,
                                     const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                                     btManifoldResult* result) {
    if (!near) {
        if (!WithinReach(body0, body1)) return;
        btCollisionAlgorithmConstructionInfo ci;
        ci.m_dispatcher1 = m_dispatcher;
        void* memory = m_dispatcher->allocateCollisionAlgorithm(sizeof(btBoxBoxCollisionAlgorithm));
        // With a null manifold the library's algorithm gets one from the dispatcher and owns it,
        // which is why its making is put off.
        near = new (memory) btBoxBoxCollisionAlgorithm(nullptr, ci, body0, body1);
    }
    near->processCollision(body0, body1, info, result);
}

void BoxAgainstBox::getAllContactManifolds(btManifoldArray& manifolds) {
    if (near) near->getAllContactManifolds(manifolds);
}

}  // namespace engine
