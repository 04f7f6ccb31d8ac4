// Inside the physics folder: contacts between two boxes, with the contact manifold made only
// once the boxes come within touching distance. The broadphase pairs boxes by their boxes
// stretched ahead of their motion, so a falling or running herd makes far more pairs than
// touches; each would hold a manifold of its own from the start. The contacts themselves are
// the library's box against box.
#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btBoxBoxCollisionAlgorithm;

namespace engine {

class BoxAgainstBox : public btActivatingCollisionAlgorithm {
public:
    BoxAgainstBox(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                  const btCollisionObjectWrapper* body1);
    ~BoxAgainstBox() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

private:
    btBoxBoxCollisionAlgorithm* near = nullptr;  // the library's, made when they first come near
};

}  // namespace engine
