// What Enemy3 and Enemy2 share: an animal that wanders between random points of its world
// square, panics when the walker comes near, dies from hits, lies as a pickup until the
// walker touches it, and comes back when the spawner returns it. The two differ only in how
// often they look for the walker, what a shot does to them and who pays for the corpse.
//
// Per frame it decides, turns and moves; per fixed step it checks the walker's distance.
// Both are kept lean: everything they touch is cached in Awake and Start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hunt/EnemyFields.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Animation;
class Rigidbody;
struct HitInfo;
}  // namespace engine
class StrikeTarget;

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
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    const engine::NameTable* Names() const override;

    // ---- run time ----
    enum class ClipKind : uint8_t { Idle, Walk, Run, Other };
    std::string currentAnimation;            // the clip now chosen
    ClipKind currentKind = ClipKind::Idle;   // what the chosen clip makes the animal do
    bool currentLoops = false;               // the chosen clip loops, so it never ends by itself
    engine::Ref<engine::Behaviour> level;    // authored by levels that run another controller
    engine::Ref<engine::GameObject> player;  // the walking hunter, from the level controller
    engine::Ref<engine::Transform> playerTransform;
    engine::Transform* myTransform = nullptr;  // own transform: lives exactly as long as this
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Animation> anim;  // the clip player on Myself
    float sqrMaxRange = 0;                // maxRange squared, from Start
    float timeToCalcDistance = 0.1f;      // Enemy3: seconds to the next distance check
    bool panic = false;                   // a panic run blocks further panics until the next decision
    float flinch = 0;                     // seconds left of the jolt a hit that did not kill gives it
    engine::Vector3 restPosition;         // Myself's place on the root, kept while it flinches
    bool started = false;                 // set 5 s after start: only then is an idle animal made kinematic
    bool getAnimal = false;               // the corpse has been collected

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
    engine::Routine StartRoutine();
    void Decide();
    void SetClip(const std::string& name);
    engine::Vector3 RandomTarget() const;
    void Die(float pickupRadius);
    void Flinch();
    void Attack(float _timethink);
    void CloserAttack(float _timethink);

    const bool everyStep;
};
