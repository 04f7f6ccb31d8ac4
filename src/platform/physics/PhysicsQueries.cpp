// PhysicsWorld: ray casts and sphere casts.
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/engine/Debug.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldState.h"

namespace engine {

namespace {

// An endless ray still needs an end; 10 km is past any level and short enough that the
// hit fractions keep millimetres.
constexpr float longestRay = 10000;

// Decides which bodies a query may strike. The library's broadphase walk asks it through
// needsCollision and the grid walk asks it in ForRestingAlong, so a body gets the same answer
// whether or not it is resting. It refers to the world state without owning it and is built afresh
// for each query.
struct QueryFilter {
    const WorldState& state;
    uint32_t layerMask;
    bool hitTriggers;
    const btCollisionObject* ignore;

    bool Accepts(const btBroadphaseProxy* proxy) const {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    bool Accepts(const btCollisionObject* object) const {
        // An object without a slot is refused. The shift needs a layer in 0..31, which is checked
        // when a body is added and in SetLayer. A body on layer 3 passes mask 8, since 8 >> 3
        // leaves the lowest bit set, and fails mask 7, where the shift leaves 0.
        const BodySlot* s = state.SlotOf(object);
        return s && object != ignore && ((layerMask >> s->layer) & 1u) && (hitTriggers || !s->trigger);
    }
};

// The resting bodies out of the library's world that the segment may pass into, with their
// objects, for the query to test one by one as the world's own walk would.
template <class F>
void ForRestingAlong(WorldState& state, const btVector3& from, const btVector3& to, float radius,
                     const QueryFilter& filter, F&& test) {
    state.grid.VisitSegment(ToGlm(from), ToGlm(to), radius, [&](uint32_t index) {
        // A resting body admitted near a dynamic one is in the library's world as well, where the
        // query meets it anyway. Testing it here too would make RaycastAll list it twice.
        if (!state.OnlyInGrid(index)) return;
        btCollisionObject* object = state.slots[index].body.get();
        if (!filter.Accepts(object)) return;
        // The library's object can lag behind a pose held in the slot, and the test reads the
        // object's own transform, so the held pose is written first. Bodies the filter refused are
        // spared that work.
        state.Settle(state.slots[index]);
        test(object);
    });
}

void RayAgainst(btCollisionObject* object, const btVector3& from, const btVector3& to,
                btCollisionWorld::RayResultCallback& result) {
    // This call does not ask needsCollision, so the object must already have passed the filter.
    // The callback carries over from the world's ray test: a convex shape's hit counts only when
    // its fraction is below the closest one kept there.
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), object,
                                    object->getCollisionShape(), object->getWorldTransform(), result);
}

// A compound reports its child as the "triangle"; a height field's triangle is not a shape.
int ShapeIndexOf(const WorldState& state, const btCollisionObject* object,
                 const btCollisionWorld::LocalShapeInfo* info) {
    const BodySlot* s = state.SlotOf(object);
    // Zero also stands for an object without a slot and for a hit that carries no shape info.
    if (!s || s->shape->children.empty() || !info) return 0;
    return info->m_triangleIndex;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestRayResultCallback(from, to), filter(f) {
        // The default ray against a box strays by centimetres on a large floor; this one is exact.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    // Takes the place of the library's group and mask test, so the engine's layers and trigger
    // flag decide instead.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // The base class keeps the object, point and normal but not the shape info, so the index
        // is taken here. A nearer hit overwrites it together with the base's fields, which keeps
        // them about the same hit.
        shapeIndex = ShapeIndexOf(filter.state, r.m_collisionObject, r.m_localShapeInfo);
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryFilter filter;
    int shapeIndex = 0;
};

// The base class leaves its closest fraction alone when a hit arrives, so a near hit does not cut
// off the ones behind it.
struct AllRays : btCollisionWorld::AllHitsRayResultCallback {
    AllRays(const btVector3& from, const btVector3& to, QueryFilter f)
        : AllHitsRayResultCallback(from, to), filter(f) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // One entry is pushed for each hit the base class appends, so the same position in both
        // lists means the same hit. RaycastAll relies on this.
        shapeIndices.push_back(ShapeIndexOf(filter.state, r.m_collisionObject, r.m_localShapeInfo));
        return AllHitsRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryFilter filter;
    std::vector<int> shapeIndices;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestConvexResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    QueryFilter filter;
};

// The ray's unit direction and length, or nothing for a ray that goes nowhere.
std::optional<std::pair<glm::vec3, float>> Aim(glm::vec3 direction, float maxDistance,
                                               const char* operation) {
    float length = glm::length(direction);
    // The comparisons are written negated so that NaN fails them too. Infinity is refused as a
    // direction length but allowed as a distance.
    if (!(length > 1e-6f) || !std::isfinite(length) || !(maxDistance >= 0)) {
        Debug::LogWarning(
            fmt::format("PhysicsWorld::{}: the ray needs a direction and a distance >= 0", operation));
        return std::nullopt;
    }
    // A direction of (0, 0, 2) with an infinite distance becomes (0, 0, 1) and 10000.
    return std::pair{direction / length, std::min(maxDistance, longestRay)};
}

RayHit MakeHit(const WorldState& state, const btCollisionObject* object, const btVector3& point,
               const btVector3& normal, float distance, int shapeIndex) {
    const BodySlot* s = state.SlotOf(object);
    RayHit hit;
    hit.body = s ? state.HandleOf(*s) : BodyHandle{};
    hit.userId = s ? s->userId : 0;
    hit.shapeIndex = shapeIndex;
    hit.point = ToGlm(point);
    hit.normal = glm::normalize(ToGlm(normal));
    hit.distance = distance;
    return hit;
}

// Finds the object to ignore without logging. A null or stale handle gives nullptr, which matches
// no body, so the query then ignores nobody.
const btCollisionObject* ObjectOf(const WorldState& state, BodyHandle h) {
    if (h.IsNull() || h.index >= state.slots.size()) return nullptr;
    const BodySlot& s = state.slots[h.index];
    return s.live && s.generation == h.generation ? s.body.get() : nullptr;
}

}  // namespace

std::optional<RayHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            uint32_t layerMask, bool hitTriggers, BodyHandle ignore) const {
    auto aim = Aim(direction, maxDistance, "Raycast");
    if (!aim) return std::nullopt;
    auto [dir, length] = *aim;
    btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * length);
    // The callback owns the filter, and the grid walk below borrows that same one, so both passes
    // apply the same rules.
    ClosestRay ray(from, to, {*state, layerMask, hitTriggers, ObjectOf(*state, ignore)});
    state->world->rayTest(from, to, ray);
    // Resting bodies are missing from the world's ray test, so they are tried afterwards with the
    // same callback. If the world gave a hit at fraction 0.3, a resting box at 0.5 is passed over
    // and one at 0.2 replaces it.
    ForRestingAlong(*state, from, to, 0, ray.filter,
                    [&](btCollisionObject* object) { RayAgainst(object, from, to, ray); });
    if (!ray.hasHit()) return std::nullopt;
    // Fractions run from 0 to 1 along the clamped ray, so 0.25 of a 40 unit ray is a distance of
    // 10.
    return MakeHit(*state, ray.m_collisionObject, ray.m_hitPointWorld, ray.m_hitNormalWorld,
                   ray.m_closestHitFraction * length, ray.shapeIndex);
}

std::vector<RayHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                             uint32_t layerMask, bool hitTriggers) const {
    auto aim = Aim(direction, maxDistance, "RaycastAll");
    if (!aim) return {};
    auto [dir, length] = *aim;
    btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * length);
    AllRays ray(from, to, {*state, layerMask, hitTriggers, nullptr});
    state->world->rayTest(from, to, ray);
    ForRestingAlong(*state, from, to, 0, ray.filter,
                    [&](btCollisionObject* object) { RayAgainst(object, from, to, ray); });
    std::vector<RayHit> hits;
    for (int i = 0; i < ray.m_collisionObjects.size(); ++i)
        hits.push_back(MakeHit(*state, ray.m_collisionObjects[i], ray.m_hitPointWorld[i],
                               ray.m_hitNormalWorld[i], ray.m_hitFractions[i] * length,
                               ray.shapeIndices[std::size_t(i)]));
    // Hits arrive in the order the two walks met the bodies, not by distance. The stable sort
    // keeps that order between equal distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RayHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                               float maxDistance, uint32_t layerMask, bool hitTriggers,
                                               BodyHandle ignore) const {
    auto aim = Aim(direction, maxDistance, "SphereCast");
    // A radius of zero, below zero or NaN gives no hit and no warning, while a bad direction or
    // distance has been logged by Aim.
    if (!aim || !(radius > 0)) return std::nullopt;
    auto [dir, length] = *aim;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    btTransform to(btQuaternion::getIdentity(), ToBullet(origin + dir * length));
    ClosestSweep sweep(from.getOrigin(), to.getOrigin(),
                       {*state, layerMask, hitTriggers, ObjectOf(*state, ignore)});
    state->world->convexSweepTest(&sphere, from, to, sweep);
    const btScalar allowed = state->world->getDispatchInfo().m_allowedCcdPenetration;
    // The grid walk is given the radius as well, because the sphere can touch bodies that its
    // centre line misses. As with rays, the filter has to run before the single object test.
    ForRestingAlong(
        *state, from.getOrigin(), to.getOrigin(), radius, sweep.filter, [&](btCollisionObject* object) {
            btCollisionWorld::objectQuerySingle(&sphere, from, to, object, object->getCollisionShape(),
                                                object->getWorldTransform(), sweep, allowed);
        });
    if (!sweep.hasHit()) return std::nullopt;
    return MakeHit(*state, sweep.m_hitCollisionObject, sweep.m_hitPointWorld, sweep.m_hitNormalWorld,
                   sweep.m_closestHitFraction * length, 0);
}

}  // namespace engine
