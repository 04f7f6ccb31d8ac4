#include "hunt/Herd.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "hunt/EnemyBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// The fixed-step half: a service has one phase.
class HerdChecks : public engine::Service {
public:
    explicit HerdChecks(Herd& h) : herd(h) {}
    engine::ServicePhase Phase() const override { return engine::ServicePhase::FixedUpdate; }
    void Run(float fixedDt) override { herd.RunChecks(fixedDt); }

private:
    Herd& herd;
};

// Members lie all over the heap: their records are asked for this many places early, their
// transforms half as early (those are known without the record).
constexpr std::size_t kAhead = 8;
constexpr float kTurnRate = 5;  // the turn covers frame time x 5 of what is left

// The rotation that looks along the level direction (dx, 0, dz) of length `length`, world up:
// a turn about the vertical only, built without the general look-rotation's matrix.
inline Quaternion LookAlong(float dx, float dz, float length) {
    const float w = length + dz;
    const float n = std::sqrt(dx * dx + w * w);
    if (n < 1e-6f * length) return {0, 1, 0, 0};  // straight behind: half a turn
    return {0, dx / n, 0, w / n};
}

// Equal to within a millionth in every component (either sign: q and -q turn alike).
inline bool SameRotation(const Quaternion& a, const Quaternion& b) {
    const float sign = Quaternion::Dot(a, b) < 0 ? -1.0f : 1.0f;
    return std::fabs(a.x - sign * b.x) + std::fabs(a.y - sign * b.y) + std::fabs(a.z - sign * b.z) +
               std::fabs(a.w - sign * b.w) <
           1e-6f;
}

// Normalised linear interpolation along the shorter arc, as Quaternion::Lerp, kept here
// where the whole herd turns every frame.
inline Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Quaternion::Dot(a, b) < 0 ? -1.0f : 1.0f;
    const float x = a.x + (sign * b.x - a.x) * t, y = a.y + (sign * b.y - a.y) * t;
    const float z = a.z + (sign * b.z - a.z) * t, w = a.w + (sign * b.w - a.w) * t;
    const float inv = 1.0f / std::sqrt(x * x + y * y + z * z + w * w);
    return {x * inv, y * inv, z * inv, w * inv};
}

}  // namespace

Herd& Herd::Of(engine::Engine& engine) {
    if (Herd* herd = engine.GetService<Herd>()) return *herd;
    Herd& herd = engine.AddService(std::make_unique<Herd>());
    engine.AddService(std::make_unique<HerdChecks>(herd));
    return herd;
}

std::size_t Herd::Join(EnemyBase& brain, engine::Transform& self) {
    members.push_back({&brain, &self});
    return members.size() - 1;
}

void Herd::Leave(std::size_t place) {
    members[place] = {nullptr, nullptr};
    ++holes;
}

void Herd::Compact() {
    std::size_t kept = 0;
    for (const Member& m : members)
        if (m.brain) {
            m.brain->herdPlace = kept;
            members[kept++] = m;
        }
    members.resize(kept);
    holes = 0;
}

// SameRotation and Nlerp for two rotations about the vertical alone (x and z zero), summed in
// the same order less the zero terms, so the result is the same to the bit. False when it
// already faces along `look`.
inline bool TurnAboutVertical(Quaternion& q, const Quaternion& look, float t) {
    const float sign = q.y * look.y + q.w * look.w < 0 ? -1.0f : 1.0f;
    if (std::fabs(q.y - sign * look.y) + std::fabs(q.w - sign * look.w) < 1e-6f) return false;
    const float y = q.y + (sign * look.y - q.y) * t, w = q.w + (sign * look.w - q.w) * t;
    const float inv = 1.0f / std::sqrt(y * y + w * w);
    q = {0, y * inv, 0, w * inv};
    return true;
}

inline void HerdMove::Walk(float dt) {
    const float dx = targetX - position.x;
    const float dz = targetZ - position.z;
    const float left = std::sqrt(dx * dx + dz * dz);
    turned = false;
    // Standing on the target there is no direction to look along: keep the heading.
    if (left > 1e-6f) {
        const Quaternion look = LookAlong(dx, dz, left);
        const float t = std::min(dt * kTurnRate, 1.0f);
        if (rotation.x == 0 && rotation.z == 0) {
            // Upright, as a living animal nearly always is: the same sums on the two
            // components that are not zero, to the bit.
            turned = TurnAboutVertical(rotation, look, t);
        } else if (!SameRotation(rotation, look)) {
            // Once it faces the target the turn gives back the same rotation: skip it.
            rotation = Nlerp(rotation, look, t);
            turned = true;
        }
    }
    if (speed <= 0) return;
    const float step = speed * dt;
    position =
        step >= left ? Vector3(targetX, position.y, targetZ) : position + Vector3(dx, 0, dz) * (step / left);
}

void Herd::Run(float dt) {
    if (holes) Compact();
    if (engine::Time::timeScale() < 0.01f) return;  // paused: nobody decides or moves
    const std::size_t n = members.size();           // one that joins now waits for the next frame
    HerdMove move;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) EnemyBase::Prefetch(members[i + kAhead].brain);
        if (i + kAhead / 2 < n) {
            // A transform's pose and its parent link may lie on two lines.
            const char* self = reinterpret_cast<const char*>(members[i + kAhead / 2].self);
            __builtin_prefetch(self);
            __builtin_prefetch(self + 64);
        }
        EnemyBase* brain = members[i].brain;
        if (!brain || !brain->Think(dt, move)) continue;
        move.Walk(dt);
        engine::Transform& self = *move.self;
        if (move.turned) {
            if (move.local)
                self.SetLocalRotation(move.rotation);
            else
                self.SetRotation(move.rotation);
        }
        if (move.speed <= 0) continue;
        if (move.local)
            self.SetLocalPosition(move.position);
        else
            self.SetPosition(move.position);
    }
}

void Herd::RunChecks(float fixedDt) {
    if (holes) Compact();
    const std::size_t n = members.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) EnemyBase::Prefetch(members[i + kAhead].brain);
        if (EnemyBase* brain = members[i].brain) brain->Check(fixedDt);
    }
}
