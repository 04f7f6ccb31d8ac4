#include "hunt/Herd.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "hunt/EnemyBase.h"
#include "hunt/HerdLanes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StdCompat.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

using engine::Quaternion;
using engine::Vector3;
using herd_lanes::F4;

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
constexpr std::size_t kAhead = 16;
constexpr std::size_t kFullAhead = 8;
constexpr std::size_t kBodyAhead = 4;  // their bodies and poses, read from the records asked for
// The pass over the poses does less for each: its transforms are asked for further ahead.
constexpr std::size_t kPosesAhead = 16;
// Members decided on before their walks are worked, and those written: see Herd::Run.
constexpr std::size_t kBlock = HerdBlock::kSize;

// Asks for the body's line that the frame logic sets (whether it is kinematic), and its
// life, which says whether it is there.
inline void PrefetchBody(const EnemyBase& brain) {
    engine::Prefetch(brain.rb.LifeUnchecked().get());
    if (const engine::Rigidbody* body = brain.rb.RawUnchecked()) engine::PrefetchForWrite(&body->isKinematic);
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
    if (const engine::Transform* his = brain.playerTransform.get()) {
        if (!walker) {
            // The last walker is gone (a new level): those that looked for him look again.
            for (uint8_t& b : this->bits)
                b &= ~kHerdWalker;
            walker = brain.playerTransform;
        }
        if (walker.get() == his) bits |= kHerdWalker;
    }
    return bits;
}

std::size_t Herd::Join(EnemyBase& brain, engine::Transform& self) {
    brains.push_back(&brain);
    selves.push_back(&self);
    bits.push_back(BitsOf(brain));
    checkIn.push_back(brain.timeToCalcDistance);
    shownPose.push_back(kPoseUnknown);
    sqrRange.push_back(brain.sqrMaxRange);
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
    sqrRange[place] = brains[place]->sqrMaxRange;
    shownPose[place] = kPoseUnknown;  // what it was told may have been overridden meanwhile
}

bool Herd::PoseChanged(std::size_t place, uint8_t pose) {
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
            sqrRange[kept] = sqrRange[i];
            ++kept;
        }
    brains.resize(kept);
    selves.resize(kept);
    bits.resize(kept);
    checkIn.resize(kept);
    shownPose.resize(kept);
    sqrRange.resize(kept);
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
    seenParentLocal = EnemyBase::PoseIsLocal(self);
    return seenParentLocal;
}

// EnemyBase::Act for an animal without a body whose clip loops: the same pose read, the same
// target and speed.
inline void Herd::Move(EnemyBase& brain, uint8_t what, engine::Transform& self, std::size_t j) {
    const engine::Transform* parent = self.parent();
    const bool local =
        !parent || (parent == seenParent ? seenParentLocal : LookAtParent(self, parent->ChangeStamp()));
    const Vector3 position = local ? self.localPosition() : self.position();
    const Quaternion rotation = local ? self.localRotation() : self.rotation();
    moves.local[j] = local;
    moves.px[j] = position.x;
    moves.py[j] = position.y;
    moves.pz[j] = position.z;
    moves.rx[j] = rotation.x;
    moves.ry[j] = rotation.y;
    moves.rz[j] = rotation.z;
    moves.rw[j] = rotation.w;
    brain.targetPosition.y = position.y;
    moves.tx[j] = brain.targetPosition.x;
    moves.tz[j] = brain.targetPosition.z;
    moves.speed[j] = Pick(what & kWalks, brain.walkSpeed, Pick(what & kRuns, brain.runSpeed, 0.0f));
}

void Herd::Run(float dt) {
    if (holes) Compact();
    if (engine::Time::timeScale() < 0.01f) return;  // paused: nobody decides or moves
    seenParent = nullptr;                           // parents may have come and gone since
    const std::size_t n = brains.size();            // one that joins now waits for the next frame
    // A block at a time, small enough that its transforms are still at hand when written.
    for (std::size_t from = 0; from < n; from += kBlock) {
        const std::size_t to = std::min(n, from + kBlock);
        const std::size_t count = Decide(dt, from, to, n);
        moves.Walk(dt, count);
        for (std::size_t j = 0; j < count; ++j)
            if (!brains[moves.place[j]]) moves.self[j] = nullptr;  // switched off since: left be
        moves.Write(count);
    }
}

// Every member's decisions in [from, to), then the pose of each that turns or walks, at the
// front of `moves`; returns how many do.
std::size_t Herd::Decide(float dt, std::size_t from, std::size_t to, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = from; i < to; ++i) {
        // One with its whole frame logic asks for five lines, the rest for one: the first are
        // asked for nearer their turn, so that no more are under way than the memory takes.
        if (i + kFullAhead < n && bits[i + kFullAhead] & kFull) EnemyBase::Prefetch(brains[i + kFullAhead]);
        if (i + kAhead < n && !(bits[i + kAhead] & kFull) && brains[i + kAhead])
            EnemyBase::PrefetchHot(brains[i + kAhead]);
        // The whole frame logic of one with a body tells the body whether it is kinematic,
        // and reads the pose of one that moves: asked for once its record, asked for
        // earlier, is at hand to say where the body is.
        if (i + kBodyAhead < n)
            if (const uint8_t ahead = bits[i + kBodyAhead]; ahead & kFull) {  // a left place has none
                PrefetchBody(*brains[i + kBodyAhead]);
                if (ahead & kMoves) selves[i + kBodyAhead]->PrefetchPose();
            }
        EnemyBase* brain = brains[i];
        if (!brain) continue;
        uint8_t what = bits[i];
        moves.place[count] = static_cast<uint32_t>(i);
        bool moved;
        if (what & kFull) {
            HerdMove move;
            moved = brain->Think(dt, move);
            if (moved) moves.Put(count, move);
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
                HerdMove move;
                moved = brain->Act(move);
                if (moved) moves.Put(count, move);
            } else {
                // Its pose is read in the next pass, over the movers alone: whether an animal
                // walks is as good as random from one to the next, and a jump on it would be
                // guessed wrong half the time.
                moved = what & kMoves;
                moves.unread[count] = true;
                moves.what[count] = what;
                moves.self[count] = selves[i];
            }
        }
        count += moved;
    }
    // The poses of those that move, their transforms asked for ahead. Nothing here moves a
    // transform, so the parent once looked at stands as it was for the whole pass.
    seenParent = nullptr;
    for (std::size_t j = 0; j < count; ++j) {
        if (j + kPosesAhead < count && moves.unread[j + kPosesAhead])
            moves.self[j + kPosesAhead]->PrefetchPose();
        if (!moves.unread[j]) continue;
        if (EnemyBase* brain = brains[moves.place[j]])
            Move(*brain, moves.what[j], *moves.self[j], j);
        else
            moves.Clear(j);  // switched off by another's decision: nothing to walk
    }
    return count;
}

void Herd::RunChecks(float fixedDt) {
    if (holes) Compact();
    seenParent = nullptr;
    const std::size_t n = brains.size();
    // The countdowns first, over the herd's own arrays, four at a time; then the checks that
    // came due, in order.
    due.resize(n);
    std::size_t count = 0, i = 0;
    const F4 step = F4::All(fixedDt), zero = F4::All(0), again = F4::All(EnemyBase::kDistanceCheck);
    for (; i + 4 <= n; i += 4) {
        const F4 looks = herd_lanes::HasBit(&bits[i], kLooks);  // alive, with a walker to look for
        const F4 counts = herd_lanes::AndNot(herd_lanes::HasBit(&bits[i], kEveryStep), looks);
        const F4 was = F4::LoadAny(&checkIn[i]);
        const F4 left = was - step;
        herd_lanes::Select(counts, herd_lanes::Select(herd_lanes::Less(zero, left), left, again), was)
            .StoreAny(&checkIn[i]);
        const int dueBits = herd_lanes::Bits(
            herd_lanes::And(looks, herd_lanes::Or(herd_lanes::Not(counts), herd_lanes::LessEq(left, zero))));
        for (std::size_t k = 0; k < 4; ++k) {
            due[count] = static_cast<uint32_t>(i + k);
            count += (dueBits >> k) & 1;
        }
    }
    for (; i < n; ++i) {
        const uint8_t what = bits[i];
        const bool looks = what & kLooks;
        const bool counts = looks && !(what & kEveryStep);
        const float left = checkIn[i] - fixedDt;
        checkIn[i] = counts ? (left > 0 ? left : EnemyBase::kDistanceCheck) : checkIn[i];
        due[count] = static_cast<uint32_t>(i);
        count += looks && (!counts || left <= 0);
    }
    const engine::Transform* his = walker.get();
    for (std::size_t k = 0; k < count; ++k) {
        if (k + kAhead < count) {
            const std::size_t a = due[k + kAhead];
            if (bits[a] & kHerdWalker)
                EnemyBase::PrefetchHot(brains[a]);
            else
                EnemyBase::PrefetchCheck(brains[a]);
            selves[a]->PrefetchPose();
        }
        const std::size_t i = due[k];
        const uint8_t what = bits[i];
        // One switched off or killed by an earlier check is left alone.
        if (!(what & kLooks)) continue;
        EnemyBase& brain = *brains[i];
        const bool local = IsLocal(*selves[i]);
        if (!(what & kHerdWalker)) {
            brain.Check(local);
            continue;
        }
        // The walker's distance from the herd's own arrays; the animal is only opened when
        // he frightens it, its pose is to change or a test hit waits. Without him (gone with
        // his level) the check has nothing to do.
        if (!his) continue;
        const engine::Transform& self = *selves[i];
        const float sqrDistance =
            EnemyBase::SqrDistance(local ? self.localPosition() : self.position(), *his);
        if (sqrDistance < sqrRange[i] || EnemyBase::PoseFor(sqrDistance) != shownPose[i] ||
            brain.testDamage > 0)
            brain.Look(sqrDistance);
    }
}
