/*
 * Finds the contacts of a box with the height field in one of two ways, chosen at each call by how
 * far the box leans. Upright works them out from corners and grid vertices, and they go into a
 * manifold held here; Tipped hands the pair to the library's convex against concave algorithm,
 * which holds its own. Each way first clears what the other left, so old contacts do not go on
 * pushing beside new ones. Both manifold and algorithm are made on first need and kept until the
 * destructor.
 */
#include "platform/physics/BoxOnGround.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/physics/GroundShape.h"

namespace engine {

namespace {
// Within about a degree of the ground's up the bottom face is all that can touch.
constexpr btScalar kUpright = 0.9998f;
}  // namespace

BoxOnGround::BoxOnGround(const btCollisionAlgorithmConstructionInfo& ci,
                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                         bool groundFirst)
    : btActivatingCollisionAlgorithm(ci, body0, body1), groundFirst(groundFirst) {}

BoxOnGround::~BoxOnGround() {
    if (manifold) m_dispatcher->releaseManifold(manifold);
    if (general) {
        general->~btConvexConcaveCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(general);
    }
}

btCollisionAlgorithm* BoxOnGround::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxOnGround));
    // m_swapped, set by CreateFunc's constructor, says that the ground comes as body0.
    return new (memory) BoxOnGround(ci, body0, body1, m_swapped);
}

void BoxOnGround::getAllContactManifolds(btManifoldArray& manifolds) {
    // Both may exist after a box has tipped; the one not in use has been cleared.
    if (manifold) manifolds.push_back(manifold);
    if (general) general->getAllContactManifolds(manifolds);
}

void BoxOnGround::processCollision(const btCollisionObjectWrapper* body0,
                                   const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                                   btManifoldResult* result) {
    const btCollisionObjectWrapper* box = groundFirst ? body1 : body0;
    const btCollisionObjectWrapper* ground = groundFirst ? body0 : body1;
    const btVector3 boxUp = box->getWorldTransform().getBasis().getColumn(1);
    const btVector3 groundUp = ground->getWorldTransform().getBasis().getColumn(1);
    // The dot product is the cosine of the lean: 1 degree gives 0.99985 and stays here, 2 degrees
    // give 0.9994 and go to Tipped. An upside-down box gives -1 and goes there too.
    if (boxUp.dot(groundUp) < kUpright) return Tipped(body0, body1, info, result);

    if (general) general->clearCache();
    if (!manifold) {
        // A falling box is inside the ground's broadphase box long before it touches: its
        // manifold waits for the first contact that would go in it. The reach looked at here
        // is at least the manifold's own.
        const btScalar reach = std::max<btScalar>(
            box->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
            gContactBreakingThreshold);
        bool touches = false;
        // A dry run: it only notes whether some contact is in reach and stores nothing, so a box
        // still in the air costs no manifold.
        Upright(box, ground, reach, [&](const btVector3&, const btVector3&, btScalar) { touches = true; });
        if (!touches) return;
        manifold = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    }
    // The result writes into the manifold set here, so this must come before the first
    // addContactPoint.
    result->setPersistentManifold(manifold);
    Upright(box, ground, manifold->getContactBreakingThreshold(),
            [&](const btVector3& normal, const btVector3& onGround, btScalar depth) {
                // The library wants the normal pointing from the second body to the first, and the
                // point on the second. With the ground first, the second body is the box, so the
                // normal flips and the point moves by the depth onto the box: ground at 0 and
                // depth -0.02 put it at -0.02.
                if (!groundFirst)
                    result->addContactPoint(normal, onGround, depth);
                else
                    result->addContactPoint(-normal, onGround + normal * depth, depth);
            });
    // Brings the stored points up to the bodies' present poses and drops those that have moved too
    // far apart.
    result->refreshContactPoints();
}

void BoxOnGround::Tipped(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                         const btDispatcherInfo& info, btManifoldResult* result) {
    if (manifold) manifold->clearManifold();
    if (!general) {
        btCollisionAlgorithmConstructionInfo ci;
        ci.m_dispatcher1 = m_dispatcher;
        void* memory = m_dispatcher->allocateCollisionAlgorithm(sizeof(btConvexConcaveCollisionAlgorithm));
        general = new (memory) btConvexConcaveCollisionAlgorithm(ci, body0, body1, groundFirst);
    }
    general->processCollision(body0, body1, info, result);
}

template <class Add>
void BoxOnGround::Upright(const btCollisionObjectWrapper* boxWrap, const btCollisionObjectWrapper* groundWrap,
                          btScalar reach, Add&& contact) {
    // The casts are unchecked: this must be given only a btBoxShape and a GroundShape.
    const auto& box = *static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    const auto& ground = *static_cast<const GroundShape*>(groundWrap->getCollisionShape());
    const btTransform& boxPose = boxWrap->getWorldTransform();
    const btTransform& groundPose = groundWrap->getWorldTransform();
    const btTransform toGround = groundPose.inverse();
    const btVector3 half = box.getHalfExtentsWithMargin();

    // normal: out of the ground, world; onGround: the touching point on the ground;
    // depth: the gap, negative when the box is in the ground.
    const auto add = [&](const btVector3& normal, const btVector3& onGround, btScalar depth) {
        if (depth < reach) contact(normal, onGround, depth);
    };

    // The bottom corners against the triangle under each.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (btScalar sx : {-1.f, 1.f})
        for (btScalar sz : {-1.f, 1.f}) {
            const btVector3 corner = boxPose(btVector3(sx * half.x(), -half.y(), sz * half.z()));
            const btVector3 local = toGround(corner);
            // Widened before the grid test below, so a corner hanging off the grid still counts
            // towards the area searched for vertices.
            low.setMin(local);
            high.setMax(local);
            btVector3 normal, onPlane;
            if (!ground.PlaneUnder(local, normal, onPlane)) continue;
            // Measured along the normal, not straight down: a corner 0.1 above a 45 degree slope
            // has a depth of about 0.07.
            const btScalar depth = (local - onPlane).dot(normal);
            const btVector3 worldNormal = groundPose.getBasis() * normal;
            add(worldNormal, corner - worldNormal * depth, depth);
        }

    // A rise of the ground between the corners pushes on the bottom face.
    const btVector3 up = boxPose.getBasis().getColumn(1);
    ground.VerticesIn(low, high, [&](const btVector3& vertex) {
        const btVector3 world = groundPose(vertex);
        const btVector3 inBox = boxPose.invXform(world);
        // The search area is a rectangle along the grid's axes, so under a turned box it holds
        // vertices outside the bottom face; those are dropped here, as are vertices above the
        // box's top.
        if (std::abs(inBox.x()) > half.x() || std::abs(inBox.z()) > half.z() || inBox.y() > half.y()) return;
        // With a half height of 0.5, a vertex at -0.45 in the box's frame gives -0.05, inside the
        // box; one at -0.55 gives a gap of 0.05.
        add(up, world, -half.y() - inBox.y());
    });
}

}  // namespace engine
