// Inside the physics folder: contacts between a box that stands upright and the ground's
// height field. The library's general path runs a convex solver against every triangle
// under the box; an upright box meets the ground only with its bottom, so its four bottom
// corners against the triangles under them and the grid vertices under its bottom give the
// same contacts for a fraction of the work. A box that tips over goes the general way.
#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btConvexConcaveCollisionAlgorithm;
class btPersistentManifold;

namespace engine {

class BoxOnGround : public btActivatingCollisionAlgorithm {
public:
    BoxOnGround(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                const btCollisionObjectWrapper* body1, bool groundFirst);
    ~BoxOnGround() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Registered for box against terrain, and (groundFirst) terrain against box.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        explicit CreateFunc(bool groundFirst) { m_swapped = groundFirst; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

private:
    // Each contact of the bottom within `reach`, as contact(normal out of the ground, point
    // on the ground, depth), in the order the manifold takes them.
    template <class Add>
    void Upright(const btCollisionObjectWrapper* box, const btCollisionObjectWrapper* ground, btScalar reach,
                 Add&& contact);
    void Tipped(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                const btDispatcherInfo& info, btManifoldResult* result);

    bool groundFirst;
    btPersistentManifold* manifold = nullptr;
    btConvexConcaveCollisionAlgorithm* general = nullptr;  // made the first time the box tips
};

}  // namespace engine
