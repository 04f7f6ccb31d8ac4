#include "content/hunt/HuntLevels.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/animals/Animals.h"
#include "content/common/Ui.h"
#include "content/hunt/LevelParts.h"
#include "content/hunt/PlayerRig.h"
#include "content/levels/World.h"
#include "content/markers/Pickups.h"
#include "content/vehicles/Cars.h"
#include "garage/SelectedObjectIndex.h"
#include "hunt/GameController3.h"
#include "hunt/MiniMap.h"
#include "hunt/SpawnPoint.h"
#include "hunt/SpawnPoints.h"
#include "hunt/StopTrigger.h"
#include "hunt/StopTriggerTps.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "progress/PlayerMoney.h"
#include "progress/PlayerMoney2.h"
#include "progress/PrefKeys.h"
#include "services/SocialInstance.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

void BuildCarSpawnPoint(engine::Scene& scene, const WorldLayout& w, GameController3& controller) {
    GameObject& point = AddCarSpawnPoint(scene, w, controller.miniMap.get());
    point.AddComponent<SelectedObjectIndex>();  // "SelectedCarIndex", the garage's choice
    point.AddComponent<SpawnPoint>().cars = GarageCars();
}

// How many animals of each kind fit on `room` spawn points: all the plan asks for when they
// fit, otherwise shared out a kind at a time, so every kind keeps a place.
std::vector<int> AnimalsPerKind(const LevelPlan& plan, size_t room) {
    std::vector<int> count(plan.species.size(), 0);
    for (int k = 0; k < plan.perSpecies; ++k)
        for (int& c : count)
            if (room > 0) {
                ++c;
                --room;
            }
    return count;
}

void BuildAnimals(engine::Scene& scene, const LevelPlan& plan, const WorldLayout& w,
                  GameController3& controller) {
    GameObject& spawner = scene.CreateObject("SpawnPoints");
    for (size_t i = 0; i < w.animalSpawns.size(); ++i) {
        GameObject& p = scene.CreateObject(fmt::format("Point {}", i + 1), &spawner.transform());
        p.transform().SetPosition(w.animalSpawns[i]);
    }
    // The spawner gives every animal a point of its own: never more animals than points.
    const std::vector<int> perKind = AnimalsPerKind(plan, w.animalSpawns.size());
    const size_t planned = plan.species.size() * static_cast<size_t>(std::max(0, plan.perSpecies));
    if (w.animalSpawns.size() < planned)
        engine::Debug::LogWarning(fmt::format("{}: {} animal spawn points for {} animals; {} left out",
                                              plan.scene, w.animalSpawns.size(), planned,
                                              planned - w.animalSpawns.size()));
    GameObject& animals = scene.CreateObject("Animals");
    size_t n = 0;
    for (size_t s = 0; s < plan.species.size(); ++s)
        for (int k = 1; k <= perKind[s]; ++k, ++n) {
            const Animal a = plan.species[s];
            // One in three keeps the older behaviour, which a shot does not frighten: most of a
            // herd bolts at the bang, a few stand, so a hunter who missed still has a target.
            AnimalBrain brain = (n % 3 == 2) ? AnimalBrain::Enemy3 : AnimalBrain::Enemy2;
            GameObject& animal = engine::Instantiate(AnimalTemplate(a, brain), w.animalSpawns[n]);
            animal.name = fmt::format("{} {}", AnimalName(a), k);
            animal.transform().SetParent(&animals.transform(), true);
            AddMapIcon(animal);
        }
    auto& points = spawner.AddComponent<SpawnPoints>();
    points.animals = &animals.transform();
    // A first-timer steps out of his car among rabbits and deer, not beside a bear.
    points.keepClearOf = w.carStart;
    points.keepClearRadius = 80;
    controller.animalSpawnPoints = &points;
}

// Invisible walls on the world's edge: the car is stopped dead with a warning, the walker's
// edge switches itself off when he reaches it. The warning belongs to the driving display,
// so it is gone while the hunter walks.
void BuildEdges(engine::Scene& scene, const WorldLayout& w, GameObject& carGui) {
    GameObject& warning =
        AddBox(carGui, "BlockBack", {0.5f, 1}, {0, -140}, {620, 64}, {0.5f, 0.1f, 0.05f, 0.8f});
    AddLabel(warning, "Text", "The hunting ground ends here", {0.5f, 0.5f}, {0, 0}, {600, 60}, 28);
    warning.SetActive(false);
    int i = 0;
    for (const EdgeWall& wall : EdgeWalls(w)) {
        GameObject& edge = scene.CreateObject(fmt::format("Edge {}", ++i));
        edge.transform().SetPosition(wall.at);
        auto& box = edge.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = wall.size;
        edge.AddComponent<StopTrigger>().blockBack = &warning;
        GameObject& walkerEdge = scene.CreateObject(fmt::format("Walker Edge {}", i));
        walkerEdge.transform().SetPosition(wall.at);
        auto& walkerBox = walkerEdge.AddComponent<engine::BoxCollider>();
        walkerBox.isTrigger = true;
        walkerBox.size = wall.size;
        walkerEdge.AddComponent<StopTriggerTps>();
    }
}

// The level's own way to the game services; the process-wide ones live from the splash.
void BuildServices(engine::Scene& scene) {
    GameObject& social = scene.CreateObject("SocialInstance");
    social.AddComponent<SocialInstance>();
}

void BuildAmbience(engine::Scene& scene, const char* clip) {
    GameObject& o = scene.CreateObject("Ambience");
    auto& src = o.AddComponent<engine::AudioSource>();
    if (auto* audio = engine::Audio::Current()) src.clip = audio->Clip(clip);
    src.loop = true;
    src.volume = 0.35f;
}

}  // namespace

void BuildHuntLevel(engine::Scene& scene, const LevelPlan& plan) {
    WorldLayout w = plan.world(scene);
    PlayerRigSettings settings;
    settings.walkerStart = w.carStart + Vector3{-3, 0, 0};
    settings.species = plan.species;
    settings.pointsFor = StatisticsPoints;
    settings.retryScene = plan.scene;
    PlayerRig rig = BuildPlayerRig(scene, settings);
    GameObject& gc = rig.controller->gameObject();
    auto& oldWallet = gc.AddComponent<PlayerMoney>();  // money packs pay through it
    // Both wallets show the one stored balance on the one money text.
    if (auto* wallet = gc.GetComponent<PlayerMoney2>()) oldWallet.moneyTxt = wallet->moneyTxt;

    BuildCarSpawnPoint(scene, w, *rig.controller);
    BuildAnimals(scene, plan, w, *rig.controller);
    BuildEdges(scene, w, *rig.controller->playerCarGui);
    std::vector<Vector3> packs;
    for (size_t i = 0; i < w.track.size() && packs.size() < 4; i += std::max<size_t>(1, w.track.size() / 4))
        packs.push_back(w.track[i] + Vector3{6, 0, 0});
    markers::PlaceMoneyPacks(scene, oldWallet, packs, 2500, plan.moneyPackKey);
    if (!w.herdSpots.empty())
        markers::PlaceConsumable(scene, plan.scene + "_trophy", w.herdSpots.front() + Vector3{4, 0, 4});
    BuildServices(scene);
    BuildAmbience(scene, "ambient");
}

void BuildHuntForest(engine::Scene& scene) {
    BuildHuntLevel(scene,
                   {"hunt_forest",
                    {Animal::rabbit, Animal::fox, Animal::wolf, Animal::stag, Animal::bear},
                    3,
                    BuildForestWorld,
                    std::string(PrefKeys::MoneyPack)});  // the first level's packs: stored files hold it
}

void BuildHuntSavanna(engine::Scene& scene) {
    BuildHuntLevel(scene, {"hunt_savanna",
                           {Animal::elephant, Animal::hippopotamus, Animal::lion, Animal::rhinoceros,
                            Animal::zebra, Animal::gazelle, Animal::hyena, Animal::buffalo, Animal::giraffe,
                            Animal::cheetah, Animal::leopard},
                           2,
                           BuildSavannaWorld,
                           PrefKeys::MoneyPackOf("hunt_savanna")});
}

}  // namespace content
