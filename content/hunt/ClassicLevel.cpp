/*
 * Builds the older hunting level from an empty scene: ground, controller, map, cameras, hunter,
 * display, animals, walls and money packs. GameController2 is the hub, and most steps either fill
 * its fields or need fields filled before. The cameras and hunter must be set before the display
 * is built, and the display before the map views and the animals, which refer to it. Once built,
 * the level runs through the components and listeners wired here.
 */
#include "content/hunt/ClassicLevel.h"

#include <fmt/format.h>

#include <vector>

#include "content/animals/Animals.h"
#include "content/characters/DriverFigure.h"
#include "content/hunt/ClassicAward.h"
#include "content/hunt/ClassicHud.h"
#include "content/hunt/LevelParts.h"
#include "content/hunt/PlayerRig.h"
#include "content/levels/World.h"
#include "content/markers/MiniMapRig.h"
#include "content/markers/Pickups.h"
#include "content/vehicles/Cars.h"
#include "hunt/EnemyBase.h"
#include "hunt/GUIController2.h"
#include "hunt/GameController2.h"
#include "hunt/MiniMap.h"
#include "hunt/SpawnPoints.h"
#include "hunt/Stats.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/character/Rifle.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/physics/BoxCollider.h"
#include "progress/PlayerMoney.h"
#include "progress/PrefKeys.h"
#include "services/SocialInstance.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// Serves both as the scene to load on a retry and as the source of the money packs' saved key, so
// changing it also changes where those packs are remembered.
constexpr const char* kScene = "hunt_classic";

// Game of both grounds: the forest's deer, wolves and bears beside the savanna's zebra,
// gazelle, lions and buffalo.
const Animal kSpecies[] = {Animal::rabbit, Animal::fox,     Animal::wolf, Animal::stag,    Animal::bear,
                           Animal::zebra,  Animal::gazelle, Animal::lion, Animal::buffalo, Animal::hyena};

// Creates the points, then the animals, then the component that links the two. Each animal gets an
// award record that reports to the same display and statistics.
void BuildAnimals(engine::Scene& scene, const WorldLayout& w, GameController2& controller,
                  GUIController2& display, Stats& stats, MiniMap& map) {
    GameObject& spawner = scene.CreateObject("SpawnPoints");
    for (size_t i = 0; i < w.animalSpawns.size(); ++i)
        scene.CreateObject(fmt::format("Point {}", i + 1), &spawner.transform())
            .transform()
            .SetPosition(w.animalSpawns[i]);
    GameObject& animals = scene.CreateObject("Animals");
    size_t n = 0;
    // Two of each kind while the points last: every animal starts on a point of its own.
    for (int round = 1; round <= 2; ++round)
        for (Animal a : kSpecies) {
            // Leaves only the inner loop, but n never falls, so the next round stops at once too.
            // Ten species need 20 points for both rounds; with 13, the second ends after rabbit,
            // fox and wolf.
            if (n >= w.animalSpawns.size()) break;
            // Every third animal placed gets the other brain. In the first round that is wolf,
            // zebra and buffalo; in the second the count goes on from 10, so it is fox, bear and
            // lion.
            AnimalBrain brain = (n % 3 == 2) ? AnimalBrain::Enemy3 : AnimalBrain::Enemy2;
            GameObject& animal = engine::Instantiate(AnimalTemplate(a, brain), w.animalSpawns[n++]);
            animal.name = fmt::format("{} {}", AnimalName(a), round);
            animal.transform().SetParent(&animals.transform(), true);
            // The animals look for the newer controller unless told otherwise: they find the
            // hunter, and strike him, through this one.
            if (auto* brainOf = animal.GetComponent<EnemyBase>()) brainOf->SetLevel(&controller);
            auto& award = animal.AddComponent<ClassicAward>();
            award.moneyAward = Species(a).moneyAward;
            award.display = &display;
            award.stats = &stats;
            AddMapIcon(animal, &map);
        }
    // The component comes after its child points and the animals are in place, so the awards can
    // only be given their link to it in a second pass. Passing true includes inactive animals.
    auto& points = spawner.AddComponent<SpawnPoints>();
    points.animals = &animals.transform();
    for (auto* award : animals.GetComponentsInChildren<ClassicAward>(true))
        award->spawnPoints = &points;
}

// The older levels have no edge triggers of their own: plain walls round the reserve keep
// the car and the hunter on its ground.
void BuildEdges(engine::Scene& scene, const WorldLayout& w) {
    int i = 0;
    // The walls have a collider and nothing to draw, so they stop movement without being seen.
    for (const EdgeWall& wall : EdgeWalls(w)) {
        GameObject& edge = scene.CreateObject(fmt::format("Edge {}", ++i));
        edge.transform().SetPosition(wall.at);
        edge.AddComponent<engine::BoxCollider>().size = wall.size;
    }
}

}  // namespace

void BuildHuntClassic(engine::Scene& scene) {
    WorldLayout w = BuildClassicWorld(scene);

    GameObject& gc = scene.CreateObject("GameController");
    auto& controller = gc.AddComponent<GameController2>();
    auto& wallet = gc.AddComponent<PlayerMoney>();
    wallet.withSound = true;  // the money packs ring; the animals' rewards pay quietly
    auto& coin = gc.AddComponent<engine::AudioSource>();
    coin.playOnAwake = false;
    // Without an audio system the source stays but has no clip, and the level still builds.
    if (auto* audio = engine::Audio::Current()) coin.clip = audio->Clip("coin");

    auto& stats = gc.AddComponent<Stats>();
    // Made early because the car's spawn point and every animal are given this map.
    markers::MiniMapRig map = markers::BuildMiniMap(scene);
    map.map->level = &controller;
    controller.carSpawnPoint = &AddCarSpawnPoint(scene, w, map.map.get()).transform();
    controller.playerCars = GarageCars();

    GameObject& tpsCamera = AddCamera(scene, "TpsCamera");
    GameObject& carCamera = AddCamera(scene, "CarCamera");
    carCamera.AddComponent<engine::VehicleCamera>();
    controller.playerTpsCamera = &tpsCamera;
    controller.playerCarCamera = &carCamera;
    // Three units to the side of the car's start along X; the driver figure is created at the same
    // place.
    const Vector3 walkerStart = w.carStart + Vector3{-3, 0, 0};
    GameObject& hunter = BuildHunter(scene, walkerStart, tpsCamera);
    controller.playerFirstPerson = &hunter;
    // A shot plays the sound and tells the controller. The listener tests both refs each time, so
    // either may be missing without stopping the other.
    if (auto* gun = hunter.GetComponent<engine::Rifle>())
        gun->onShot.AddListener(
            [level = engine::Ref<GameController2>(&controller),
             bang = engine::Ref<engine::AudioSource>(hunter.GetComponent<engine::AudioSource>())] {
                if (bang) bang->Play();
                if (level) level->PlayerShoot();
            });
    GameObject& driver = engine::Instantiate(DriverFigureTemplate(), walkerStart);
    driver.SetActive(false);  // the controller switches it on to board
    controller.playerDummyDriver = &driver;

    // The buttons copy the hunter and the car camera from the controller here, so both are
    // assigned above.
    GUIController2& display =
        BuildClassicHud(scene, controller, kScene, stats, {std::begin(kSpecies), std::end(kSpecies)});
    // These two panels exist only once BuildClassicHud has filled them in, and each gets its own
    // view of the one map.
    markers::AddMiniMapView(*controller.playerFpsGui, map);
    markers::AddMiniMapView(*controller.playerCarGui, map);
    BuildAnimals(scene, w, controller, display, stats, *map.map);
    BuildEdges(scene, w);
    std::vector<Vector3> packs;
    // Spreads up to three packs round the track, starting an eighth of the way in. With 24 points
    // they fall on 3, 11 and 19. The cap of three drops a fourth that rounding could add, as with
    // 8 points, and ends the loop when a track of one or two points makes the step 0. An empty
    // track gives no packs.
    for (size_t i = w.track.size() / 8; i < w.track.size() && packs.size() < 3; i += w.track.size() / 3)
        packs.push_back(w.track[i] + Vector3{-6, 0, 0});
    const std::string packKey = PrefKeys::MoneyPackOf(kScene);
    markers::PlaceMoneyPacks(scene, wallet, packs, 2500, packKey);
    scene.CreateObject("SocialInstance").AddComponent<SocialInstance>();
    GameObject& ambience = scene.CreateObject("Ambience");
    auto& src = ambience.AddComponent<engine::AudioSource>();
    if (auto* audio = engine::Audio::Current()) src.clip = audio->Clip("ambient");
    src.loop = true;
    src.volume = 0.35f;
}

}  // namespace content
