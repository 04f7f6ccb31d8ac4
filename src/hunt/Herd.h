// The level's animals, walked in ordered passes each frame and each fixed step rather than one
// engine call per animal: with ten thousand of them the calls, the scattered objects and the
// branches between one animal's arithmetic and the next cost more than the arithmetic. The
// herd keeps, beside each member, what it needs to know without opening the animal: what its
// clip makes it do, whether anything (a flinch, a body, a clip that ends) needs the animal's
// whole frame logic, the countdown to its next look for the walker and how near he may come.
// The animal tells the herd whenever one of those changes. An animal joins at its Start,
// leaves while it is switched off, and keeps its place in the order it joined.
//
// A frame takes the members a batch at a time: their decisions in order, then the poses of
// those that move, then each of the walk's sums over the whole batch in turn, then the writes.
// Short loops of like work let the square roots and divisions of many animals overlap, and
// no jump hangs on which animals walk or still turn, which is as good as random from one to
// the next (see HerdBlock). A fixed step counts every member's check down first, then checks
// those due: the herd works out the walker's distance itself, and opens the animal only when
// that distance asks something of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hunt/HerdBlock.h"
#include "platform/engine/Object.h"
#include "platform/engine/Service.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine
class EnemyBase;

class Herd : public engine::Service {
public:
    // The engine's herd, made with its fixed-step half on first use.
    static Herd& Of(engine::Engine& engine);

    engine::ServicePhase Phase() const override { return engine::ServicePhase::Update; }
    void Run(float dt) override;    // every member's frame logic, after the behaviours' Update
    void RunChecks(float fixedDt);  // every member's fixed-step logic, after the behaviours' FixedUpdate

    // Returns the member's place, which it gives back to Leave and Refresh.
    std::size_t Join(EnemyBase& brain, engine::Transform& self);
    void Leave(std::size_t place);
    // The member's clip, flinch, health or walker changed: what the herd keeps is read again.
    void Refresh(std::size_t place);
    // At a distance check: whether the member's clip player is to be told the pose flags
    // (EnemyBase::PoseFor), as it was not told so last (the herd then takes it as told).
    bool PoseChanged(std::size_t place, uint8_t pose);
    std::size_t Size() const { return brains.size() - holes; }

private:
    // What the herd knows of a member without opening it.
    enum Bits : uint8_t {
        kWalks = 1,       // walk clip: steps at the walk speed
        kRuns = 2,        // run clip: steps at the run speed
        kTurns = 4,       // another clip that is not idle: turns on the spot
        kFull = 8,        // needs the animal's whole frame logic (flinch, body, a clip that ends)
        kLooks = 16,      // alive with a walker: its distance checks count down
        kEveryStep = 32,  // looks for the walker at every fixed step rather than every 0.1 s
        kHerdWalker = 64  // its walker is the herd's: the herd works out his distance itself
    };
    static constexpr uint8_t kMoves = kWalks | kRuns | kTurns;
    static constexpr uint8_t kPoseUnknown = 0xff;
    uint8_t BitsOf(const EnemyBase& brain);
    void Compact();
    bool IsLocal(const engine::Transform& self);
    bool LookAtParent(const engine::Transform& self, uint64_t stamp);  // IsLocal when the parent changed
    void Move(EnemyBase& brain, uint8_t what, engine::Transform& self, std::size_t j);
    std::size_t Decide(float dt, std::size_t from, std::size_t to, std::size_t n);

    // One entry each per member, in the order they joined; a left place holds a null brain
    // and no bits until compacted. Each pass reads only the arrays it needs.
    std::vector<EnemyBase*> brains;
    std::vector<engine::Transform*> selves;  // read ahead of the brain, to have it in cache when it moves
    std::vector<uint8_t> bits;
    std::vector<float> checkIn;      // seconds to the next distance check, while kLooks
    std::vector<uint8_t> shownPose;  // the clip player's hold and step flags as last set, or kPoseUnknown
    std::vector<float> sqrRange;     // the squared distance below which the walker frightens it
    HerdBlock moves;            // one block's members that turn or walk this frame, in order, at the front
    std::vector<uint32_t> due;  // the members whose distance check comes at this step
    std::size_t holes = 0;
    // The herd's parent, last seen standing at the origin unturned (or not), and when.
    engine::Ref<engine::Transform> walker;  // the members' walker, as the first to look found him
    const engine::Transform* seenParent = nullptr;
    uint64_t seenParentStamp = 0;
    bool seenParentLocal = false;
};
