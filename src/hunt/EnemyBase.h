// What Enemy3 and Enemy2 share: an animal that wanders between random points of its world
// square, panics when the walker comes near, dies from hits, lies as a pickup until the
// walker touches it, and comes back when the spawner returns it. The two differ only in how
// often they look for the walker, what a shot does to them and who pays for the corpse.
//
// Per frame it decides, turns and moves; per fixed step it checks the walker's distance. The
// level's Herd runs both for all its animals in one pass, and itself does the frame's work of
// an animal that only counts down, walks and turns; everything they touch is cached in Awake
// and Start, and what is read each frame lies together. Whatever changes what the
// herd keeps of the animal (its clip, a flinch, its health, the walker) tells the herd.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "hunt/EnemyFields.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/StdCompat.h"

namespace engine {
class Animation;
class Rigidbody;
struct HitInfo;
}  // namespace engine
class StrikeTarget;
class Herd;
struct HerdMove;

class EnemyBase : public engine::Behaviour, protected EnemyFields {
public:
    static constexpr std::string_view playerTag = "PlayerFPS";  // the walking hunter's colliders

    // A weapon hit, by the message "OnHit": takes the record's damage.
    void OnHit(const engine::HitInfo& hit);
    // The corpse is collected: pays through the level, counts the kill, hides the markers
    // and switches the animal off until the spawner brings it back.
    void GetAnimal();
    // Called by the spawner once the object is active again: full health, upright, at the
    // spawn point farthest from the walker.
    void Resurrection();
    bool Dead() const { return hp <= 0; }
    // The level it strikes in: the authored controller, else the newer one's `Instance`.
    StrikeTarget* Level() const;
    Animal Species() const { return animal; }
    int Award() const { return moneyAward; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    ~EnemyBase() override;
    void OnTriggerEnter(engine::Collider& other) override;
    const engine::NameTable* Names() const override;

    // The frame's whole logic, run by the herd while the game is not paused: decides, and
    // fills `move` when it turns or walks this frame (the herd turns and steps it).
    bool Think(float dt, HerdMove& move);
    // What follows the think-time countdown: a clip that ended is played again, the body made
    // kinematic or not, and `move` filled when it turns or walks.
    bool Act(HerdMove& move);
    // The distance check, run by the herd at every fixed step for Enemy2 and every 0.1 s for
    // Enemy3 (the herd counts that down): the walker's distance and the test damage. `local`:
    // its parent stands at the origin unturned, as the herd knows.
    void Check(bool local);
    // The check once the walker's squared distance is known: the herd works that out itself
    // and calls this only when the check has something to do.
    void Look(float sqrDistance);
    // Under no parent, or one that stands at the origin unturned: the local pose is the world pose.
    static bool PoseIsLocal(const engine::Transform& t) {
        const engine::Transform* parent = t.parent();
        return !parent || (!parent->parent() && parent->localPosition() == engine::Vector3::zero() &&
                           parent->localRotation() == engine::Quaternion::identity() &&
                           parent->localScale() == engine::Vector3::one());
    }
    // The squared distance from `mine` to the walker, as the check takes it.
    static float SqrDistance(const engine::Vector3& mine, const engine::Transform& walker) {
        const engine::Vector3 his = PoseIsLocal(walker) ? walker.localPosition() : walker.position();
        return (mine - his).sqrMagnitude();
    }
    // How the clip player is to pose at that distance: bit 0 holds the pose, bit 1 steps it.
    // Past the rifle's reach an animal is a few pixels tall: its legs need not move. Past 80
    // its legs are a few dozen pixels long: posed on one frame in four, nobody sees it.
    static uint8_t PoseFor(float sqrDistance) {
        const bool hold = !(sqrDistance < 300.0f * 300.0f), step = !(sqrDistance < 80.0f * 80.0f);
        return static_cast<uint8_t>(hold | step << 1);
    }
    static constexpr float kDistanceCheck = 0.1f;  // Enemy3's seconds between distance checks
    // Asks for the line the frame reads, some members ahead of its turn.
    static void PrefetchHot(const EnemyBase* brain) { engine::PrefetchForWrite(&brain->hp); }
    // Asks for the lines the distance check reads.
    static void PrefetchCheck(const EnemyBase* brain) {
        PrefetchHot(brain);
        engine::Prefetch(&brain->myTransform);
        engine::Prefetch(&brain->sqrMaxRange);
    }
    // Asks for the lines the whole frame logic reads, and the distance check.
    static void Prefetch(const EnemyBase* brain) {
        PrefetchCheck(brain);
        engine::Prefetch(&brain->currentKind);
        engine::Prefetch(&brain->rb);
    }

    // The controller of a level that runs another one than the newer controller.
    void SetLevel(engine::Behaviour* controller);

    // ---- run time ----
    // Laid out without a byte of padding, in five 64-byte lines: the handles and the clip
    // first, then what the distance check reads, together on the last line of the record
    // (myTransform to sqrMaxRange), then the flags.
    float flinch = 0;  // seconds left of the jolt a hit that did not kill gives it
    engine::Ref<engine::Rigidbody> rb;

private:
    // What only some animals need: the controller a level authors, and where Myself stood
    // before the jolt of a hit. Made when first needed.
    struct Rare {
        engine::Ref<engine::Behaviour> level;
        engine::Vector3 restPosition;  // Myself's place on the root, kept while it flinches
    };
    std::unique_ptr<Rare> rare;
    Rare& Rares();

public:
    engine::ClipName currentAnimation;               // the clip now chosen
    engine::Ref<engine::Animation> anim;             // the clip player on Myself
    engine::Transform* myTransform = nullptr;        // own transform: lives exactly as long as this
    engine::Ref<engine::Transform> playerTransform;  // the walking hunter's, from the level controller

private:
    friend class Herd;
    Herd* herd = nullptr;  // the engine's, from Start; it outlives the scenes
    static constexpr std::size_t kOutOfHerd = ~std::size_t(0);
    std::size_t herdPlace = kOutOfHerd;  // its place in the herd while it is in it

public:
    float sqrMaxRange = 0;                      // maxRange squared, from Start
    float timeToCalcDistance = kDistanceCheck;  // Enemy3's next check, kept while out of the herd
    enum class ClipKind : uint8_t { Idle, Walk, Run, Other };
    ClipKind currentKind = ClipKind::Idle;  // what the chosen clip makes the animal do
    bool currentLoops = false;              // the chosen clip loops, so it never ends by itself
    bool panic = false;                     // a panic run blocks further panics until the next decision
    bool started = false;                   // set 5 s after start: only then is an idle animal made kinematic
    bool getAnimal = false;                 // the corpse has been collected

protected:
    // Enemy2 checks the walker at every fixed step, Enemy3 every 0.1 s.
    explicit EnemyBase(bool distanceCheckEveryStep) : everyStep(distanceCheckEveryStep) {}

    void Panic(float _timethink);
    // Integer damage with the pickup sphere of 1.5 for every species.
    void ApplyDamageCore(int damage);
    // Steps 1 to 3 of collection: the award, the respawn and the kill count.
    virtual void Collect() = 0;
    bool PlayerWithin(float sqrDistance) const;  // strictly closer than that, squared
    float SqrDistanceToPlayer() const;           // infinite without a walker

private:
    void JoinHerd();
    void LeaveHerd();
    void RefreshHerd();  // tells the herd what it keeps of this animal changed
    engine::Routine StartRoutine();
    void Decide();
    void SetClip(const engine::ClipName& name);
    engine::Vector3 RandomTarget() const;
    void Die(float pickupRadius);
    void Flinch();
    void Attack(float _timethink);
    void CloserAttack(float _timethink);

    const bool everyStep;
    bool begun = false;  // Start has run: from then on it is in the herd while live
};
