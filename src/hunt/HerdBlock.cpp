#include "hunt/HerdBlock.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "hunt/HerdLanes.h"
#include "platform/engine/Transform.h"

using engine::Quaternion;
using engine::Vector3;
using herd_lanes::F4;

namespace {

constexpr float kTurnRate = 5;  // the turn covers frame time x 5 of what is left
constexpr float kNear = 1e-6f;  // closer than this to the target there is no direction to it

// Equal to within a millionth in every component (either sign: q and -q turn alike).
inline bool SameRotation(const Quaternion& a, const Quaternion& b) {
    const float sign = Quaternion::Dot(a, b) < 0 ? -1.0f : 1.0f;
    return std::fabs(a.x - sign * b.x) + std::fabs(a.y - sign * b.y) + std::fabs(a.z - sign * b.z) +
               std::fabs(a.w - sign * b.w) <
           1e-6f;
}

// Normalised linear interpolation along the shorter arc, as Quaternion::Lerp.
inline Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Quaternion::Dot(a, b) < 0 ? -1.0f : 1.0f;
    const float x = a.x + (sign * b.x - a.x) * t, y = a.y + (sign * b.y - a.y) * t;
    const float z = a.z + (sign * b.z - a.z) * t, w = a.w + (sign * b.w - a.w) * t;
    const float inv = 1.0f / std::sqrt(x * x + y * y + z * z + w * w);
    return {x * inv, y * inv, z * inv, w * inv};
}

}  // namespace

void HerdBlock::Put(std::size_t j, const HerdMove& move) {
    self[j] = move.self;
    px[j] = move.position.x;
    py[j] = move.position.y;
    pz[j] = move.position.z;
    rx[j] = move.rotation.x;
    ry[j] = move.rotation.y;
    rz[j] = move.rotation.z;
    rw[j] = move.rotation.w;
    tx[j] = move.targetX;
    tz[j] = move.targetZ;
    speed[j] = move.speed;
    local[j] = move.local;
    unread[j] = false;
}

void HerdBlock::Clear(std::size_t j) {
    Put(j, HerdMove{nullptr, Vector3::zero(), Quaternion::identity(), 0, 0, 0, false});
}

// The look along the level direction to the target is a turn about the vertical alone (no
// general look-rotation's matrix), and so is an upright animal's turn to it; one that faces
// its target already keeps its heading as it is.
void HerdBlock::Walk(float dt, std::size_t count) {
    const std::size_t lanes = (count + 3) & ~std::size_t(3);
    for (std::size_t j = count; j < lanes; ++j)
        Clear(j);  // standing on its target, still: nothing in these lanes moves
    const float t = std::min(dt * kTurnRate, 1.0f);
    const F4 zero = F4::All(0), one = F4::All(1), near = F4::All(kNear), signBit = F4::All(-0.0f);
    const F4 turnBy = F4::All(t), frame = F4::All(dt);
    // Three short loops rather than one long one: each animal's sums hang one on the other,
    // and in short loops more animals' sums are under way at once.
    for (std::size_t j = 0; j < lanes; j += 4) {
        const F4 dx = F4::Load(tx + j) - F4::Load(px + j), dz = F4::Load(tz + j) - F4::Load(pz + j);
        const F4 distance = herd_lanes::Sqrt(dx * dx + dz * dz);
        const F4 w = distance + dz;
        const F4 n = herd_lanes::Sqrt(dx * dx + w * w);
        const F4 behind = herd_lanes::Less(n, near * distance);  // straight behind: half a turn
        distance.Store(left + j);
        herd_lanes::Select(behind, one, dx / n).Store(lookY + j);
        herd_lanes::Select(behind, zero, w / n).Store(lookW + j);
    }
    uint64_t leaning = 0;  // those not upright, which turn the general way below
    for (std::size_t j = 0; j < lanes; j += 4) {
        // Upright, as a living animal nearly always is: the look taken along the shorter arc.
        const F4 hasWay = herd_lanes::Not(herd_lanes::LessEq(F4::Load(left + j), near));
        const F4 qx = F4::Load(rx + j), qy = F4::Load(ry + j), qz = F4::Load(rz + j), qw = F4::Load(rw + j);
        F4 lookY4 = F4::Load(lookY + j), lookW4 = F4::Load(lookW + j);
        const F4 upright = herd_lanes::And(herd_lanes::Equal(qx, zero), herd_lanes::Equal(qz, zero));
        const F4 flip = herd_lanes::And(herd_lanes::Less(qy * lookY4 + qw * lookW4, zero), signBit);
        lookY4 = herd_lanes::Xor(lookY4, flip);
        lookW4 = herd_lanes::Xor(lookW4, flip);
        const F4 off = herd_lanes::Abs(qy - lookY4) + herd_lanes::Abs(qw - lookW4);
        const F4 turns = herd_lanes::And(herd_lanes::And(hasWay, upright), herd_lanes::GreaterEq(off, near));
        const F4 y = qy + (lookY4 - qy) * turnBy, w = qw + (lookW4 - qw) * turnBy;
        const F4 inv = one / herd_lanes::Sqrt(y * y + w * w);
        herd_lanes::Select(turns, zero, qx).Store(rx + j);
        herd_lanes::Select(turns, y * inv, qy).Store(ry + j);
        herd_lanes::Select(turns, zero, qz).Store(rz + j);
        herd_lanes::Select(turns, w * inv, qw).Store(rw + j);
        const int turnBits = herd_lanes::Bits(turns);
        for (int k = 0; k < 4; ++k)
            turned[j + static_cast<std::size_t>(k)] = (turnBits >> k) & 1;
        leaning |= uint64_t(herd_lanes::Bits(herd_lanes::AndNot(upright, hasWay))) << j;
    }
    for (std::size_t j = 0; j < lanes; j += 4) {
        // The step along, never past the target; one with no speed stays where it is.
        const F4 x = F4::Load(px + j), y = F4::Load(py + j), z = F4::Load(pz + j);
        const F4 goalX = F4::Load(tx + j), goalZ = F4::Load(tz + j);
        const F4 pace = F4::Load(speed + j), distance = F4::Load(left + j);
        const F4 still = herd_lanes::LessEq(pace, zero);
        const F4 step = pace * frame;
        const F4 arrives = herd_lanes::GreaterEq(step, distance);
        const F4 along = step / distance;
        const F4 stepX = herd_lanes::Select(arrives, goalX, x + (goalX - x) * along);
        const F4 stepY = herd_lanes::Select(arrives, y, y + zero * along);  // as the vector sum: -0 becomes 0
        const F4 stepZ = herd_lanes::Select(arrives, goalZ, z + (goalZ - z) * along);
        herd_lanes::Select(still, x, stepX).Store(px + j);
        herd_lanes::Select(still, y, stepY).Store(py + j);
        herd_lanes::Select(still, z, stepZ).Store(pz + j);
    }
    for (; leaning; leaning &= leaning - 1)
        FaceLeaning(static_cast<std::size_t>(std::countr_zero(leaning)), t);
    // The poses as the transform takes them, a while before they are written: built just
    // before each write, they would be read back from stores not yet done.
    for (std::size_t j = 0; j < count; ++j) {
        pose[j].position = {px[j], py[j], pz[j]};
        pose[j].rotation = {rx[j], ry[j], rz[j], rw[j]};
    }
}

// One tipped over or leaning turns the general way; once it faces the target the turn gives
// back the same rotation, so it is skipped.
void HerdBlock::FaceLeaning(std::size_t j, float t) {
    const Quaternion rotation{rx[j], ry[j], rz[j], rw[j]};
    const Quaternion look{0, lookY[j], 0, lookW[j]};
    if (SameRotation(rotation, look)) return;
    const Quaternion turnedTo = Nlerp(rotation, look, t);
    rx[j] = turnedTo.x;
    ry[j] = turnedTo.y;
    rz[j] = turnedTo.z;
    rw[j] = turnedTo.w;
    turned[j] = true;
}

// One that steps under a parent at the origin writes its rotation with its position whether
// it turned or not: an unturned rotation is written as it was, and which animals still turn
// is as good as random from one to the next, where a wrong guess costs more than the write.
void HerdBlock::Write(std::size_t count) const {
    for (std::size_t j = 0; j < count; ++j) {
        engine::Transform* t = self[j];
        if (!t) continue;
        const Vector3& position = pose[j].position;
        const Quaternion& rotation = pose[j].rotation;
        if (speed[j] > 0) {
            if (local[j])
                t->SetLocalPositionAndRotation(position, rotation);
            else if (turned[j])
                t->SetPositionAndRotation(position, rotation);
            else
                t->SetPosition(position);  // a world rotation written back may lose a bit
        } else if (turned[j]) {
            if (local[j])
                t->SetLocalRotation(rotation);
            else
                t->SetRotation(rotation);
        }
    }
}
