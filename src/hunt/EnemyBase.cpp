#include "hunt/EnemyBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hunt/GameController3.h"
#include "hunt/Herd.h"
#include "hunt/SpawnPoints.h"
#include "platform/animation/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/packages/character/HitInfo.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/system/Analytics.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kFlinchSeconds = 0.25f;
constexpr float kSettleTime = 5;  // seconds before an idle animal may be made kinematic

void SendEvent(std::string_view prefix, Animal animal) {
    if (auto* analytics = engine::Engine::Current().GetService<engine::Analytics>())
        analytics->CustomEvent(std::string(prefix) + std::string(AnimalName(animal)));
}

}  // namespace

const engine::NameTable* EnemyBase::Names() const {
    static const auto table = engine::NameTable::Of<EnemyBase>([](auto& t) {
        t.Message("OnHit", &EnemyBase::OnHit);
        t.Message("Attack", &EnemyBase::Attack);
        t.Message("CloserAttack", &EnemyBase::CloserAttack);
    });
    return &table;
}

void EnemyBase::Awake() {
    myTransform = &transform();
    rb = GetComponent<engine::Rigidbody>();
    if (Myself) anim = Myself->gameObject().GetComponent<engine::Animation>();
}

StrikeTarget* EnemyBase::Level() const {
    if (rare && rare->level) return dynamic_cast<StrikeTarget*>(rare->level.get());
    return GameController3::Instance.get();
}

void EnemyBase::SetLevel(engine::Behaviour* controller) {
    Rares().level = controller;
}

EnemyBase::Rare& EnemyBase::Rares() {
    if (!rare) rare = std::make_unique<Rare>();
    return *rare;
}

void EnemyBase::Start() {
    herd = &Herd::Of(engine::Engine::Current());
    begun = true;
    JoinHerd();
    StartCoroutine(StartRoutine());
}

// Its first frame logic comes at its first Update time, as a behaviour's would.
void EnemyBase::OnEnable() {
    if (begun) JoinHerd();
}

void EnemyBase::OnDisable() {
    LeaveHerd();
}

EnemyBase::~EnemyBase() {
    LeaveHerd();
}

void EnemyBase::JoinHerd() {
    if (herdPlace == kOutOfHerd) herdPlace = herd->Join(*this, *myTransform);
}

void EnemyBase::LeaveHerd() {
    if (herdPlace == kOutOfHerd) return;
    herd->Leave(herdPlace);
    herdPlace = kOutOfHerd;
}

void EnemyBase::RefreshHerd() {
    if (herdPlace != kOutOfHerd) herd->Refresh(herdPlace);
}

engine::Routine EnemyBase::StartRoutine() {
    if (StrikeTarget* l = Level(); l && l->Player()) {
        playerTransform = &l->Player()->transform();
    }
    sqrMaxRange = static_cast<float>(maxRange) * static_cast<float>(maxRange);
    RefreshHerd();  // it has a walker to look for now
    co_await engine::WaitForSeconds(kSettleTime);
    started = true;
}

// A hit that does not kill: the body jerks back from the bullet for a quarter second.
void EnemyBase::Flinch() {
    engine::Transform* body = Myself.get();
    if (!body) return;
    if (flinch <= 0) Rares().restPosition = body->localPosition();
    flinch = kFlinchSeconds;
    RefreshHerd();
}

// The frame's decisions; a moving animal hands its pose to the herd to be turned and
// stepped with the others.
bool EnemyBase::Think(float dt, HerdMove& move) {
    if (hp <= 0) return false;
    if (flinch > 0)
        if (engine::Transform* body = Myself.get()) {
            flinch = std::max(0.f, flinch - dt);
            const float jolt = std::sin(3.14159f * flinch / kFlinchSeconds) * 0.15f;
            body->SetLocalPosition(rare->restPosition + engine::Vector3(0, 0.05f, -1) * jolt);
            if (flinch <= 0) RefreshHerd();  // the jolt is over: the herd may walk it itself
        }
    if (timethink <= 0)
        Decide();
    else
        timethink -= dt;
    return Act(move);
}

bool EnemyBase::Act(HerdMove& move) {
    // Clips that do not loop are started again. A looping clip never stops by itself, so
    // only a clip that ends needs the player asked.
    if (!currentLoops)
        if (engine::Animation* clips = anim.get(); clips && !clips->isPlaying())
            clips->CrossFade(currentAnimation);

    engine::Rigidbody* body = rb.get();
    if (currentKind == ClipKind::Idle) {
        if (started && body) body->isKinematic = true;
        return false;
    }
    if (body) body->isKinematic = false;

    // The herd's parent normally stands at the origin unturned: then the local pose is the
    // world pose and the parent's math can be skipped.
    engine::Transform& self = *myTransform;
    move.self = &self;
    move.local = PoseIsLocal(self);
    move.position = move.local ? self.localPosition() : self.position();
    move.rotation = move.local ? self.localRotation() : self.rotation();
    targetPosition.y = move.position.y;
    move.targetX = targetPosition.x;
    move.targetZ = targetPosition.z;
    move.speed = currentKind == ClipKind::Walk ? walkSpeed : currentKind == ClipKind::Run ? runSpeed : 0;
    return true;
}

void EnemyBase::Check(bool local) {
    // The walker's transform goes with his object; he is only inactive while driving, and
    // then the controller keeps him at the car, so a car that comes close frightens too.
    if (hp <= 0) return;
    const engine::Transform* walker = playerTransform.get();
    if (!walker) return;
    const Vector3 mine = local ? myTransform->localPosition() : myTransform->position();
    Look(SqrDistance(mine, *walker));
}

void EnemyBase::Look(float sqrDistance) {
    if (hp <= 0) return;
    if (sqrDistance < sqrMaxRange) Panic(timethinkClosePanic);
    const uint8_t pose = PoseFor(sqrDistance);
    // The clip player lies elsewhere on the heap: it is only told when that changes.
    if (herd->PoseChanged(herdPlace, pose))
        if (engine::Animation* clips = anim.get()) {
            clips->holdPose = pose & 1;
            clips->stepPose = pose & 2;
        }
    if (testDamage > 0) {
        ApplyDamageCore(testDamage);
        testDamage = 0;
    }
}

bool EnemyBase::PlayerWithin(float sqrDistance) const {
    return SqrDistanceToPlayer() < sqrDistance;
}

float EnemyBase::SqrDistanceToPlayer() const {
    const engine::Transform* walker = playerTransform.get();
    if (!walker) return std::numeric_limits<float>::infinity();
    const Vector3 mine = PoseIsLocal(*myTransform) ? myTransform->localPosition() : myTransform->position();
    const Vector3 his = PoseIsLocal(*walker) ? walker->localPosition() : walker->position();
    return (mine - his).sqrMagnitude();
}

Vector3 EnemyBase::RandomTarget() const {
    const int x = engine::Random::Range(minWorldX, maxWorldX);
    const int z = engine::Random::Range(minWorldZ, maxWorldZ);
    return {static_cast<float>(x), 50, static_cast<float>(z)};
}

void EnemyBase::SetClip(const engine::ClipName& name) {
    currentAnimation = name;
    // Names are compared once here, not every frame.
    if (name == idle1AnimName || name == idle2AnimName)
        currentKind = ClipKind::Idle;
    else if (name == walkAnimName)
        currentKind = ClipKind::Walk;
    else if (name == runAnimName)
        currentKind = ClipKind::Run;
    else
        currentKind = ClipKind::Other;
    currentLoops = false;
    if (engine::Animation* clips = anim.get()) {
        const engine::AnimationState* state = clips->CrossFade(currentAnimation);
        currentLoops = state && state->clip->wrapMode == engine::WrapMode::Loop;
    }
    RefreshHerd();
}

void EnemyBase::Decide() {
    targetPosition = RandomTarget();
    timethink = engine::Random::Range(2.1f, 10.0f);
    if (!anims.empty()) SetClip(anims[engine::Random::Range(0, static_cast<int>(anims.size()))]);
    panic = false;
}

void EnemyBase::Panic(float _timethink) {
    if (panic) return;
    panic = true;
    targetPosition = RandomTarget();
    timethink = _timethink;
    SetClip(runAnimName);
}

void EnemyBase::Attack(float _timethink) {
    if (playerTransform) targetPosition = playerTransform->position();
    timethink = _timethink;
    SetClip(runAnimName);
}

void EnemyBase::CloserAttack(float _timethink) {
    if (playerTransform) targetPosition = playerTransform->position();
    timethink = _timethink;
    SetClip(attackAnimName);
    if (StrikeTarget* l = Level()) l->PlayerDamaged();
}

void EnemyBase::OnHit(const engine::HitInfo& hit) {
    if (hp <= 0) return;
    hp -= hit.damage;
    if (hp > 0) {
        Flinch();
        return;
    }
    // Stags and bears lie bigger than the rest.
    Die(animal == Animal::stag || animal == Animal::bear ? 1.5f : 1.0f);
}

void EnemyBase::ApplyDamageCore(int damage) {
    if (hp <= 0) return;
    hp -= static_cast<float>(damage);
    if (hp > 0) return;
    Die(1.5f);
}

void EnemyBase::Die(float pickupRadius) {
    if (flinch > 0 && Myself) Myself->SetLocalPosition(rare->restPosition);  // down where it stood
    flinch = 0;
    if (engine::Animation* clips = anim.get()) {
        clips->holdPose = clips->stepPose = false;  // however far, the fall is seen through to the end
        clips->CrossFade(deathAnimName);
    }
    if (engine::Rigidbody* body = rb.get()) {
        // Limp: the corpse falls over where it stands.
        body->isKinematic = false;
        body->drag = 10;
        body->constraints = engine::Rigidbody::None;
    }
    // The sphere is added at death, so a living animal has no pickup area.
    auto& pickup = gameObject().AddComponent<engine::SphereCollider>();
    pickup.isTrigger = true;
    pickup.radius = pickupRadius;
    RefreshHerd();  // no more distance checks, and the clip player was told to pose
    SendEvent("Player Kill Animal ", animal);
}

void EnemyBase::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(playerTag) || getAnimal || hp > 0) return;
    getAnimal = true;
    GetAnimal();
}

void EnemyBase::GetAnimal() {
    Collect();
    // The map icon answers "OnDead" by hiding its markers.
    gameObject().SendMessage("OnDead");
    SendEvent("Player Get Animal ", animal);
    gameObject().SetActive(false);
}

void EnemyBase::Resurrection() {
    getAnimal = false;
    if (GameController3::Instance && GameController3::Instance->animalSpawnPoints && playerTransform)
        myTransform->SetPosition(
            GameController3::Instance->animalSpawnPoints->GetFarSpawnPoint(*playerTransform, gameObject()));
    hp = 100;
    // The corpse may have rolled over: stand it up on its old heading.
    myTransform->SetRotation(Quaternion::Euler(0, myTransform->eulerAngles().y, 0));
    if (engine::Rigidbody* body = rb.get()) {
        // Upright again: it may still turn about the vertical.
        body->isKinematic = false;
        body->drag = 1;
        body->constraints = engine::Rigidbody::FreezeRotationX | engine::Rigidbody::FreezeRotationZ;
    }
    if (!anims.empty()) SetClip(anims[engine::Random::Range(0, static_cast<int>(anims.size()))]);
    // The map icon answers "Resurrection" by showing its markers again.
    gameObject().SendMessage("Resurrection");
    panic = false;
    if (auto* pickup = GetComponent<engine::SphereCollider>()) engine::Destroy(*pickup);
    RefreshHerd();  // alive again
}
