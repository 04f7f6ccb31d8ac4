/*
 * Collects points and animals in Awake and pairs them at random in Start, using up the temporary
 * lists while the full ones stay for later respawns and scares. Allowed holds the rule about
 * dangerous animals near the car's start, which both the scatter and the choice of a return point
 * obey. A collected animal comes back through Resurrection, called directly or sent as a message.
 */
#include "hunt/SpawnPoints.h"

#include <utility>
#include <vector>

#include "hunt/AnimalStrike.h"
#include "hunt/Enemy2.h"
#include "hunt/EnemyBase.h"
#include "platform/engine/Engine.h"

namespace {
constexpr float kRespawnDelay = 5;      // seconds of game time from collection to return
constexpr float kShotScareRange = 100;  // world units around the walker that a shot frightens
}  // namespace

const engine::NameTable* SpawnPoints::Names() const {
    // Lets the message "Resurrection" reach the handler by name; renaming the string would cut off
    // its senders.
    static const auto table = engine::NameTable::Of<SpawnPoints>(
        [](auto& t) { t.Message("Resurrection", &SpawnPoints::ResurrectionMessage); });
    return &table;
}

void SpawnPoints::Awake() {
    for (engine::Transform* point : transform().Children()) {
        spawnPoints.emplace_back(point);
        spawnPointsTmp.emplace_back(point);
    }
    if (!animals) return;
    // Animals switched off now are never scattered, scared or listed.
    for (engine::Transform* animal : animals->Children()) {
        if (!animal->gameObject().activeInHierarchy()) continue;
        animalList.emplace_back(animal);
        animalListTmp.emplace_back(animal);
    }
}

void SpawnPoints::Start() {
    // Each animal on its own point; when the points run out the rest keep their places.
    std::vector<std::pair<engine::Transform*, engine::Transform*>> placed;  // animal, point
    // Each round removes one animal and one point, so no point is given out twice. With 5 animals
    // and 8 points it ends after 5 rounds, leaving 3 points unused.
    while (!animalListTmp.empty() && !spawnPointsTmp.empty()) {
        const int a = engine::Random::Range(0, static_cast<int>(animalListTmp.size()));
        const int p = engine::Random::Range(0, static_cast<int>(spawnPointsTmp.size()));
        if (animalListTmp[a] && spawnPointsTmp[p]) {
            animalListTmp[a]->SetPosition(spawnPointsTmp[p]->position());
            placed.emplace_back(animalListTmp[a].get(), spawnPointsTmp[p].get());
        }
        animalListTmp.erase(animalListTmp.begin() + a);
        spawnPointsTmp.erase(spawnPointsTmp.begin() + p);
    }
    // A dangerous animal that drew a point near the car's start trades places with a harmless
    // one that stands clear of it.
    for (auto& [animal, point] : placed) {
        if (Allowed(*point, animal->gameObject())) continue;
        for (auto& [other, otherPoint] : placed) {
            // Both must be allowed on their new points. This also rules out an animal trading with
            // itself, since its own point has just been refused.
            if (!Allowed(*point, other->gameObject()) || !Allowed(*otherPoint, animal->gameObject()))
                continue;
            // The bindings refer into the list, so later rounds see the traded points.
            std::swap(point, otherPoint);
            animal->SetPosition(point->position());
            other->SetPosition(otherPoint->position());
            break;
        }
    }
}

bool SpawnPoints::Allowed(const engine::Transform& point, const engine::GameObject& animal) const {
    // An animal counts as dangerous when it carries an AnimalStrike; all others may stand
    // anywhere.
    if (keepClearRadius <= 0 || !animal.GetComponent<AnimalStrike>()) return true;
    engine::Vector3 d = point.position() - keepClearOf;
    // Height is ignored. With a radius of 50, a point 30 and 40 units away along the two ground
    // axes is exactly 50 off and still allowed.
    d.y = 0;
    return d.magnitude() >= keepClearRadius;
}

engine::Vector3 SpawnPoints::GetFarSpawnPoint(const engine::Transform& player,
                                              const engine::GameObject& animal) const {
    const engine::Vector3 from = player.position();
    // Starting below zero lets even a point at distance 0 win. If no point is allowed, the
    // animal's present position is returned.
    float best = -1;
    engine::Vector3 result = animal.transform().position();
    for (const auto& point : spawnPoints) {
        if (!point || !Allowed(*point, animal)) continue;
        const float distance = (point->position() - from).magnitude();
        if (distance > best) {
            best = distance;
            result = point->position();
        }
    }
    return result;
}

engine::Vector3 SpawnPoints::GetFarSpawnPoint(const engine::Transform& player) const {
    const engine::Vector3 from = player.position();
    float best = 0;
    engine::Vector3 result;
    for (const auto& point : spawnPoints) {
        if (!point) continue;
        const float distance = (point->position() - from).magnitude();
        if (distance > best) {
            best = distance;
            result = point->position();
        }
    }
    return result;
}

void SpawnPoints::Resurrection(engine::GameObject& animal) {
    StartCoroutine(Respawn(engine::Ref<engine::GameObject>(&animal)));
}

void SpawnPoints::ResurrectionMessage(engine::Ref<engine::GameObject> animal) {
    if (animal) Resurrection(*animal);
}

// The reference is held by value because the routine outlives the call that started it. The animal
// may be gone after the wait, hence the second check.
engine::Routine SpawnPoints::Respawn(engine::Ref<engine::GameObject> animal) {
    co_await engine::WaitForSeconds(kRespawnDelay);
    if (!animal) co_return;
    animal->SetActive(true);
    if (auto* behaviour = animal->GetComponent<EnemyBase>()) behaviour->Resurrection();
}

void SpawnPoints::Scare() {
    for (const auto& animal : animalList)
        if (animal)
            if (auto* enemy = animal->gameObject().GetComponent<Enemy2>()) enemy->Scare(kShotScareRange);
}
