#include "hunt/Herd.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "hunt/EnemyBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StdCompat.h"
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

// Members lie all over the heap: their records and transforms are asked for this many places
// early.
constexpr std::size_t kAhead = 8;
// The pass over the poses does less for each: its transforms are asked for further ahead.
constexpr std::size_t kPosesAhead = 16;
constexpr float kTurnRate = 5;
// Members decided on before their walks are worked, and those written: see Herd::Run.
constexpr std::size_t kBlock = 64;  // the turn covers frame time x 5 of what is left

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

uint8_t Herd::BitsOf(const EnemyBase& brain) {
    uint8_t bits = 0;
    switch (brain.currentKind) {
        case EnemyBase::ClipKind::Idle:
            break;
        case EnemyBase::ClipKind::Walk:
            bits |= kWalks;
            break;
        case EnemyBase::ClipKind::Run:
            bits |= kRuns;
            break;
        case EnemyBase::ClipKind::Other:
            bits |= kTurns;
            break;
    }
    // A body is told each frame whether it is kinematic, and a clip that ends is looked at.
    if (brain.flinch > 0 || brain.rb.RawUnchecked() || (!brain.currentLoops && brain.anim.RawUnchecked()))
        bits |= kFull;
    if (brain.hp > 0 && brain.playerTransform) bits |= kLooks;
    if (brain.everyStep) bits |= kEveryStep;
    return bits;
}

std::size_t Herd::Join(EnemyBase& brain, engine::Transform& self) {
    brains.push_back(&brain);
    selves.push_back(&self);
    bits.push_back(BitsOf(brain));
    checkIn.push_back(brain.timeToCalcDistance);
    shownPose.push_back(kPoseUnknown);
    return brains.size() - 1;
}

void Herd::Leave(std::size_t place) {
    brains[place]->timeToCalcDistance = checkIn[place];  // its checks count on from there when it comes back
    brains[place] = nullptr;
    selves[place] = nullptr;
    bits[place] = 0;
    ++holes;
}

void Herd::Refresh(std::size_t place) {
    bits[place] = BitsOf(*brains[place]);
    shownPose[place] = kPoseUnknown;  // what it was told may have been overridden meanwhile
}

bool Herd::PoseChanged(std::size_t place, bool hold, bool step) {
    const uint8_t pose = static_cast<uint8_t>(hold | step << 1);
    if (shownPose[place] == pose) return false;
    shownPose[place] = pose;
    return true;
}

void Herd::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < brains.size(); ++i)
        if (brains[i]) {
            brains[i]->herdPlace = kept;
            brains[kept] = brains[i];
            selves[kept] = selves[i];
            bits[kept] = bits[i];
            checkIn[kept] = checkIn[i];
            shownPose[kept] = shownPose[i];
            ++kept;
        }
    brains.resize(kept);
    selves.resize(kept);
    bits.resize(kept);
    checkIn.resize(kept);
    shownPose.resize(kept);
    holes = 0;
}

namespace {

// `c ? a : b` in bits, so the compiler keeps it free of a jump: the walk's choices follow no
// pattern from one animal to the next.
inline float Pick(bool c, float a, float b) {
    const uint32_t mask = 0u - static_cast<uint32_t>(c);
    return engine::BitCast<float>((engine::BitCast<uint32_t>(a) & mask) |
                                  (engine::BitCast<uint32_t>(b) & ~mask));
}

}  // namespace

inline void HerdMove::Aim() {
    const float dx = targetX - position.x;
    const float dz = targetZ - position.z;
    left = std::sqrt(dx * dx + dz * dz);
    // Standing on the target there is no direction to look along: the heading is kept.
    if (left > 1e-6f) look = LookAlong(dx, dz, left);
}

inline bool HerdMove::Face(float t) {
    turned = false;
    // Standing on the target there is no direction to look along: the heading is kept.
    if (left <= 1e-6f) return false;
    if (rotation.x == 0 && rotation.z == 0) {
        // Upright, as a living animal nearly always is: the look taken along the shorter arc
        // here, and the turn, if it does not face along it already, left to TurnUpright.
        const float sign = rotation.y * look.y + rotation.w * look.w < 0 ? -1.0f : 1.0f;
        look.y *= sign;
        look.w *= sign;
        return std::fabs(rotation.y - look.y) + std::fabs(rotation.w - look.w) >= 1e-6f;
    }
    if (!SameRotation(rotation, look)) {
        // Once it faces the target the turn gives back the same rotation: skip it.
        rotation = Nlerp(rotation, look, t);
        turned = true;
    }
    return false;
}

// Nlerp for two rotations about the vertical alone (x and z zero), summed in the same order
// less the zero terms, so the result is the same to the bit.
inline void HerdMove::TurnUpright(float t) {
    const float y = rotation.y + (look.y - rotation.y) * t, w = rotation.w + (look.w - rotation.w) * t;
    const float inv = 1.0f / std::sqrt(y * y + w * w);
    rotation = {0, y * inv, 0, w * inv};
    turned = true;
}

inline void HerdMove::Step(float dt) {
    if (speed <= 0) return;
    const float dx = targetX - position.x;
    const float dz = targetZ - position.z;
    const float step = speed * dt;
    const bool arrives = step >= left;
    const float along = step / left;
    position.x = arrives ? targetX : position.x + dx * along;
    position.y = arrives ? position.y : position.y + 0.0f * along;  // as the vector sum: -0 becomes 0
    position.z = arrives ? targetZ : position.z + dz * along;
}

namespace {

inline bool PoseIsLocal(const engine::Transform& t) {
    const engine::Transform* parent = t.parent();
    return !parent ||
           (!parent->parent() && parent->localPosition() == Vector3::zero() &&
            parent->localRotation() == Quaternion::identity() && parent->localScale() == Vector3::one());
}

// A move with nothing to walk: the passes leave it be and nothing is written.
inline void ClearMove(HerdMove& move) {
    move.self = nullptr;
    move.position = Vector3::zero();
    move.rotation = Quaternion::identity();
    move.targetX = move.targetZ = move.speed = 0;
    move.local = move.turned = false;
}

// One that steps under a parent at the origin writes its rotation with its position whether it
// turned or not: an unturned rotation is written as it was, and which animals still turn is
// as good as random from one to the next, where a wrong guess costs more than the write.
void Write(const HerdMove& move) {
    engine::Transform& self = *move.self;
    if (move.speed > 0) {
        if (move.local)
            self.SetLocalPositionAndRotation(move.position, move.rotation);
        else if (move.turned)
            self.SetPositionAndRotation(move.position, move.rotation);
        else
            self.SetPosition(move.position);  // a world rotation written back may lose a bit
    } else if (move.turned) {
        if (move.local)
            self.SetLocalRotation(move.rotation);
        else
            self.SetRotation(move.rotation);
    }
}

}  // namespace

// The herd's animals share one parent: whether it stands at the origin unturned is asked
// again only when it or its chain has changed.
inline bool Herd::IsLocal(const engine::Transform& self) {
    const engine::Transform* parent = self.parent();
    if (!parent) return true;
    const uint64_t stamp = parent->ChangeStamp();
    if (parent != seenParent || stamp != seenParentStamp) return LookAtParent(self, stamp);
    return seenParentLocal;
}

bool Herd::LookAtParent(const engine::Transform& self, uint64_t stamp) {
    seenParent = self.parent();
    seenParentStamp = stamp;
    seenParentLocal = PoseIsLocal(self);
    return seenParentLocal;
}

// EnemyBase::Act for an animal without a body whose clip loops: the same pose read, the same
// target and speed.
inline void Herd::Move(EnemyBase& brain, uint8_t what, engine::Transform& self, HerdMove& move) {
    move.self = &self;
    const engine::Transform* parent = self.parent();
    move.local =
        !parent || (parent == seenParent ? seenParentLocal : LookAtParent(self, parent->ChangeStamp()));
    move.position = move.local ? self.localPosition() : self.position();
    move.rotation = move.local ? self.localRotation() : self.rotation();
    brain.targetPosition.y = move.position.y;
    move.targetX = brain.targetPosition.x;
    move.targetZ = brain.targetPosition.z;
    move.speed = Pick(what & kWalks, brain.walkSpeed, Pick(what & kRuns, brain.runSpeed, 0.0f));
}

void Herd::Run(float dt) {
    if (holes) Compact();
    if (engine::Time::timeScale() < 0.01f) return;  // paused: nobody decides or moves
    seenParent = nullptr;                           // parents may have come and gone since
    const std::size_t n = brains.size();            // one that joins now waits for the next frame
    moves.resize(kBlock);
    // A block at a time, small enough that its transforms are still at hand when written.
    for (std::size_t from = 0; from < n; from += kBlock) {
        const std::size_t to = std::min(n, from + kBlock);
        const std::size_t count = Decide(dt, from, to, n);
        // Short loops rather than one long one: more animals' sums are under way at once.
        HerdMove* const first = moves.data();
        HerdMove* const last = first + count;
        for (HerdMove* move = first; move != last; ++move)
            move->Aim();
        // Which still turn, then the turns: which do is as good as random from one animal to
        // the next, and those that face their target already skip the square root.
        const float t = std::min(dt * kTurnRate, 1.0f);
        uint16_t turning[kBlock];
        std::size_t turns = 0;
        for (std::size_t j = 0; j < count; ++j) {
            turning[turns] = static_cast<uint16_t>(j);
            turns += first[j].Face(t);
        }
        for (std::size_t k = 0; k < turns; ++k)
            first[turning[k]].TurnUpright(t);
        for (HerdMove* move = first; move != last; ++move)
            move->Step(dt);
        for (HerdMove* move = first; move != last; ++move)
            if (brains[move->place]) Write(*move);  // unless it was switched off since
    }
}

// Every member's decisions in [from, to), then the pose of each that turns or walks, at the
// front of `moves`; returns how many do.
std::size_t Herd::Decide(float dt, std::size_t from, std::size_t to, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = from; i < to; ++i) {
        if (i + kAhead < n) {
            if (bits[i + kAhead] & kFull)
                EnemyBase::Prefetch(brains[i + kAhead]);
            else if (brains[i + kAhead])
                EnemyBase::PrefetchHot(brains[i + kAhead]);
        }
        EnemyBase* brain = brains[i];
        if (!brain) continue;
        uint8_t what = bits[i];
        HerdMove& move = moves[count];
        move.place = static_cast<uint32_t>(i);
        move.unread = false;  // filled here
        bool moved;
        if (what & kFull) {
            moved = brain->Think(dt, move);
        } else {
            // EnemyBase::Think for the rest: no flinch to play, so only the countdown and the walk.
            if (brain->hp <= 0) continue;
            if (brain->timethink <= 0) {
                brain->Decide();  // a new clip: the herd is told, unless the animal left meanwhile
                what = brains[i] == brain ? bits[i] : BitsOf(*brain);
            } else {
                brain->timethink -= dt;
            }
            if (what & kFull) {
                moved = brain->Act(move);
            } else {
                // Its pose is read in the next pass, over the movers alone: whether an animal
                // walks is as good as random from one to the next, and a jump on it would be
                // guessed wrong half the time.
                moved = what & kMoves;
                move.unread = true;
                move.what = what;
                move.self = selves[i];
            }
        }
        count += moved;
    }
    // The poses of those that move, their transforms asked for ahead. Nothing here moves a
    // transform, so the parent once looked at stands as it was for the whole pass.
    seenParent = nullptr;
    for (std::size_t j = 0; j < count; ++j) {
        if (j + kPosesAhead < count && moves[j + kPosesAhead].unread)
            moves[j + kPosesAhead].self->PrefetchPose();
        HerdMove& move = moves[j];
        if (!move.unread) continue;
        if (EnemyBase* brain = brains[move.place])
            Move(*brain, move.what, *move.self, move);
        else
            ClearMove(move);  // switched off by another's decision: nothing to walk
    }
    return count;
}

void Herd::RunChecks(float fixedDt) {
    if (holes) Compact();
    seenParent = nullptr;
    const std::size_t n = brains.size();
    // The countdowns first, over the herd's own arrays; then the checks that came due.
    due.resize(n);
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint8_t what = bits[i];
        const bool looks = what & kLooks;  // alive, with a walker to look for
        const bool counts = looks && !(what & kEveryStep);
        const float left = checkIn[i] - fixedDt;
        checkIn[i] = counts ? (left > 0 ? left : EnemyBase::kDistanceCheck) : checkIn[i];
        due[count] = static_cast<uint32_t>(i);
        count += looks && (!counts || left <= 0);
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (k + kAhead < count) {
            const std::size_t a = due[k + kAhead];
            EnemyBase::PrefetchCheck(brains[a]);
            selves[a]->PrefetchPose();
        }
        const std::size_t i = due[k];
        // One switched off or killed by an earlier check is left alone.
        if (bits[i] & kLooks) brains[i]->Check(IsLocal(*selves[i]));
    }
}
