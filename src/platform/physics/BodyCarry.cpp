// BodyRegistry: walkers carried at the ground's height. An animal the game walks over the
// terrain would otherwise be solved against the ground at every step, only to stand where
// the ground is; carried, it is put there and the step leaves it alone. Whatever could push
// it (a car, the hunter, a falling body, code's own velocity or force) makes it solved again
// before the step in which it may be reached.
#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/BodyMatch.h"
#include "platform/physics/BodyRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainData.h"

namespace engine {

using detail::Same;

namespace {
constexpr float kLandingGap = 0.1f;    // world units above the ground that still count as standing
constexpr float kLandingSpeed = 1.0f;  // world units per second up or down that still count
constexpr float kLiftGap = 0.5f;       // world units above the ground that make a carried body fall
constexpr uint32_t kUpright = Rigidbody::FreezeRotationX | Rigidbody::FreezeRotationZ;
}  // namespace

// Walkers standing or walking do not count as movers to each other: a herd is carried
// whole. A car, the hunter, a corpse or a falling body does.
void BodyRegistry::MarkNearMovers() {
    for (auto [body, mover] : world.NearDynamics()) {
        const int self = IndexOf(world.UserId(body));
        if (self < 0) continue;
        if (const int other = IndexOf(world.UserId(mover)); other >= 0) {
            const BodyRecord& m = records[std::size_t(other)];
            const Rigidbody* rb = m.ownsRigidbody ? m.rigidbody.get() : nullptr;
            if (rb && rb->walksOnGround && (rb->constraints & kUpright) == kUpright) continue;
        }
        records[std::size_t(self)].nearMover = true;
    }
}

std::optional<float> BodyRegistry::GroundAt(float x, float z) const {
    for (const Ground& g : terrains) {
        const BodyRecord& r = records[std::size_t(g.record)];
        const TerrainData& d = *g.data;
        const float u = x - r.placed.position.x, v = z - r.placed.position.z;
        if (u >= 0 && v >= 0 && u <= d.Width() && v <= d.Length())
            return r.placed.position.y + d.HeightAt(u, v);
    }
    return std::nullopt;
}

// Where the transform stands with the bottom of its box on the ground: the highest ground
// under the box's bottom corners and the grid points between them. None off the terrain.
std::optional<float> BodyRegistry::StandingHeight(const BodyRecord& r, const Vector3& at,
                                                  const Quaternion& turn) const {
    const Vector3 center(r.boxCenter), half(r.boxHalf);
    // The box's own level axes: an upright walker turns about the vertical only.
    const Vector3 ax = turn * Vector3::right(), az = turn * Vector3::forward();
    float top = -INFINITY;
    float lowX = INFINITY, highX = -INFINITY, lowZ = INFINITY, highZ = -INFINITY;
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f}) {
            const float u = center.x + sx * half.x, v = center.z + sz * half.z;
            const float x = at.x + ax.x * u + az.x * v, z = at.z + ax.z * u + az.z * v;
            std::optional<float> h = GroundAt(x, z);
            if (!h) return std::nullopt;
            top = std::max(top, *h);
            lowX = std::min(lowX, x), highX = std::max(highX, x);
            lowZ = std::min(lowZ, z), highZ = std::max(highZ, z);
        }
    // A rise of the ground between the corners.
    const BodyRecord& ground = records[std::size_t(terrains.front().record)];
    const TerrainData& d = *terrains.front().data;
    const Vector3 origin(ground.placed.position);
    const int x0 = std::max(0, int(std::ceil((lowX - origin.x) / d.cellSize)));
    const int x1 = std::min(d.columns - 1, int(std::floor((highX - origin.x) / d.cellSize)));
    const int z0 = std::max(0, int(std::ceil((lowZ - origin.z) / d.cellSize)));
    const int z1 = std::min(d.rows - 1, int(std::floor((highZ - origin.z) / d.cellSize)));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const float px = origin.x + float(x) * d.cellSize - at.x,
                        pz = origin.z + float(z) * d.cellSize - at.z;
            if (std::fabs(px * ax.x + pz * ax.z - center.x) > half.x ||
                std::fabs(px * az.x + pz * az.z - center.z) > half.z)
                continue;
            top =
                std::max(top, origin.y + d.heights[std::size_t(z) * std::size_t(d.columns) + std::size_t(x)]);
        }
    return top - (center.y - half.y);
}

bool BodyRegistry::Carry(BodyRecord& r, Rigidbody& rb, Transform& t, bool changed) {
    const bool near = r.nearMover;
    r.nearMover = false;
    const bool shaped = r.oneBox;
    // What the sync last read of the component (this step, unless nothing told of a change).
    if (!r.walksOnGround || !r.upright || r.pushed || near || !shaped || terrains.empty()) {
        if (r.carried) Uncarry(r, rb);
        return false;
    }
    if (r.carried && !changed) return true;  // the ground stays where it was
    const Vector3 at = t.position();
    const Quaternion turn = t.rotation();
    const std::optional<float> ground = StandingHeight(r, at, turn);
    // Put up in the air (a teleport, not a step downhill), it falls like any body.
    if (!ground || (r.carried && at.y > *ground + kLiftGap)) {
        if (r.carried) Uncarry(r, rb);
        return false;
    }
    if (!r.carried) {
        // Only once it stands: a falling or thrown body lands first.
        if (at.y > *ground + kLandingGap || std::fabs(world.LinearVelocity(r.body).y) > kLandingSpeed)
            return false;
        world.SetCarried(r.body, true);
        r.carried = rb.carried = true;
    }
    const BodyPose pose{glm::vec3(at.x, *ground, at.z), turn.glm()};
    if (!Same(pose, r.placed)) {
        world.SetPose(r.body, pose);
        r.placed = pose;
    }
    // The step leaves a carried body where it was put, so its transform is given that pose
    // now, while it is at hand, and the write-back after the step passes it by. One whose
    // turns are all frozen takes only its position, as the write-back gives it.
    if (!r.rotationFrozen && !Same(r.placed, r.wroteWorld)) {
        t.SetPositionAndRotation(Vector3(r.placed.position), Quaternion(r.placed.rotation));
        r.wroteWorld = r.placed;
    }
    r.writtenPosition = t.localPosition();
    r.writtenRotation = t.localRotation();
    return true;
}

void BodyRegistry::Uncarry(BodyRecord& r, Rigidbody& rb) {
    world.SetCarried(r.body, false);
    r.carried = rb.carried = false;
    ApplyHeldMotion(r, rb);  // what code gave it meanwhile
}

// Code turned it kinematic while carried: what it was given meanwhile would be zeroed by the
// switch, so it is dropped.
void BodyRegistry::Unhold(BodyRecord& r, Rigidbody& rb) {
    r.carried = rb.carried = false;
    if (rb.extra) {
        rb.extra->heldVelocity.reset();
        rb.extra->heldSpin.reset();
        rb.extra->heldForces.clear();
    }
}

void BodyRegistry::ApplyHeldMotion(BodyRecord& r, Rigidbody& rb) {
    if (!rb.extra) return;
    Rigidbody::Extra& held = *rb.extra;
    if (held.heldVelocity) world.SetLinearVelocity(r.body, held.heldVelocity->glm());
    if (held.heldSpin) world.SetAngularVelocity(r.body, held.heldSpin->glm());
    held.heldVelocity.reset();
    held.heldSpin.reset();
    auto forces = std::move(held.heldForces);
    held.heldForces.clear();
    for (const auto& f : forces)
        rb.Push(f);
}

}  // namespace engine
