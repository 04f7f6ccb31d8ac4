/*
 * Assembles the forest race and wires its parts together. BuildRaceForest makes the world first,
 * because the gates, markers, pickups, finish and start are all placed as fractions of its track.
 * The builders then add the course, the cars, the ghost and the camera, and the HUD comes after
 * the camera because it is built from it. Last, a RaceSession is given pointers to these objects,
 * so they have to exist by then. The scene name and the countdown are shared constants, which
 * keeps session and ghost in step.
 */
#include "content/race/RaceLevel.h"

#include <fmt/format.h>

#include "content/common/Parts.h"
#include "content/garage/CarPaints.h"
#include "content/levels/World.h"
#include "content/markers/MiniMapLayer.h"
#include "content/race/RaceCourse.h"
#include "content/race/RaceHud.h"
#include "content/vehicles/Cars.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/WorldText.h"
#include "race/FadeOut.h"
#include "race/FinishTrigger.h"
#include "race/GUIController.h"
#include "race/GameCarList.h"
#include "race/GhostCar.h"
#include "race/RaceSession.h"
#include "race/Timer.h"
#include "race/soundPlayer.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

constexpr const char* kScene = "race_forest";
constexpr int kGates = 8;
constexpr int kMarkers = 12;
constexpr int kPickups = 6;
constexpr float kTimeLimit = 210;   // seconds: a lap with time for a spin or two
constexpr float kCountdown = 4;     // seconds the car waits on the start
constexpr float kFinishAt = 0.97f;  // of the loop: the finish stands a little before the start

// A garage car for racing: driven from the start, with a body collider the gates know
// ("CarCollider") and a cab collider the pickups know ("Player").
engine::Template RaceCarTemplate(int index) {
    // The builder lambda holds its own copy of the base template, so it can still run after this
    // function has returned.
    engine::Template base = PaintedCarTemplate(index);
    return {base.name, [base](GameObject& car) {
                base.build(car);
                // The boxes are stacked without overlap: the body is centred at 0.9 and 0.7 high,
                // so it spans 0.55 to 1.25, and the cab centred at 1.6 spans 1.25 to 1.95.
                GameObject& body = AddAnchor(car, "CarCollider", {0, 0.9f, 0});
                body.tag = "CarCollider";
                body.AddComponent<engine::BoxCollider>().size = {1.8f, 0.7f, 4.4f};
                GameObject& cab = AddAnchor(car, "PlayerCollider", {0, 1.6f, -0.3f});
                cab.tag = "Player";
                cab.AddComponent<engine::BoxCollider>().size = {1.7f, 0.7f, 2.6f};
                if (auto* drive = car.GetComponent<engine::DriveController>()) drive->controlEnabled = true;
            }};
}

GameCarList& BuildCars(engine::Scene& scene, const CourseSpot& start) {
    GameObject& point = scene.CreateObject("StartPoint");
    point.transform().SetPosition(start.at + Vector3{0, 0.3f, 0});
    point.transform().SetEulerAngles({0, start.yaw, 0});
    GameObject& cars = scene.CreateObject("Cars");
    for (size_t i = 0; i < CarLooks().size(); ++i) {
        GameObject& car =
            engine::Instantiate(RaceCarTemplate(static_cast<int>(i)), start.at + Vector3{0, 0.3f, 0});
        car.transform().SetParent(&cars.transform(), true);
    }
    // Added after the loop, so the cars already hang under this object, in CarLooks order, when
    // the list is created.
    return cars.AddComponent<GameCarList>();
}

// The ghost: the shape of a car in see-through light, on no physics at all.
void BuildGhost(engine::Scene& scene, float startDelay) {
    GameObject& ghost = scene.CreateObject("Ghost");
    const Color glass{0.7f, 0.85f, 1, 0.32f};
    for (auto [name, at, size] : {std::tuple{"Body", Vector3{0, 0.9f, 0}, Vector3{1.8f, 0.7f, 4.4f}},
                                  std::tuple{"Cabin", Vector3{0, 1.6f, -0.3f}, Vector3{1.7f, 0.7f, 2.4f}}}) {
        GameObject& part = AddPart(ghost, name, PrimitiveType::Cube, at, size, glass);
        // Each part gets a material of its own, so switching off lighting here cannot change a
        // material that other objects share.
        auto m = std::make_shared<engine::Material>(glass);
        m->unlit = true;
        part.GetComponent<engine::MeshRenderer>()->sharedMaterial = m;
    }
    auto& replay = ghost.AddComponent<GhostCar>();
    replay.ghostKey = RaceSession::GhostKey(kScene);
    replay.startDelay = startDelay;
}

// The chase camera, which is also the announcer: its sound, and the praise and the count
// floating ahead of it.
GameObject& BuildCamera(engine::Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.fieldOfView = 60;
    cam.nearClipPlane = 0.3f;
    cam.farClipPlane = 450;
    // Starts from a mask with all bits set and takes the minimap's layer out, so the map's markers
    // stay out of the chase view.
    cam.cullingMask = ExcludeMiniMap(~0);
    camera.AddComponent<engine::VehicleCamera>();
    auto& sound = camera.AddComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    // Without an audio system the clip stays unset and the scene still builds.
    if (auto* audio = engine::Audio::Current()) sound.clip = audio->Clip("coin");
    camera.AddComponent<soundPlayer>();
    // The texts hang from this anchor and so move with the camera; Award, 0.5 above it, ends up
    // 1.4 above and 9 ahead of the camera.
    GameObject& main = AddAnchor(camera, "MAIN", {0, 0.9f, 9});
    auto text = [&](const char* name, Vector3 at, float size, Color c) {
        GameObject& o = AddAnchor(main, name, at);
        auto& t = o.AddComponent<engine::WorldText>();
        t.fontSize = size;
        t.color = c;
        o.AddComponent<FadeOut>();
    };
    text("Award", {0, 0.5f, 0}, 64, {1, 0.86f, 0.35f, 1});
    text("chepointCounter", {0, -0.4f, 0}, 36, Color::white());
    // The car list asks for the camera rig by this name.
    scene.CreateObject("Camera");
    return camera;
}

}  // namespace

void BuildRaceForest(engine::Scene& scene) {
    WorldLayout w = BuildForestWorld(scene);
    std::vector<CourseSpot> gates, markers, pickups;
    // Dividing by kGates + 1 keeps gates off both ends: the first stands at 0.97 * 1/9, about
    // 0.108 of the loop, the last at 0.97 * 8/9, about 0.862.
    for (int i = 0; i < kGates; ++i)
        gates.push_back(SpotAlong(w.track, kFinishAt * static_cast<float>(i + 1) / (kGates + 1)));
    // The 0.7 shifts each marker within its twelfth of the course, from about 0.057 to 0.946 of
    // the loop, so none falls on the start or the finish.
    for (int i = 0; i < kMarkers; ++i)
        markers.push_back(SpotAlong(w.track, kFinishAt * (static_cast<float>(i) + 0.7f) / kMarkers));
    // Half a step in puts each pickup in the middle of its sixth, from about 0.081 to 0.889 of the
    // loop.
    for (int i = 0; i < kPickups; ++i)
        pickups.push_back(SpotAlong(w.track, kFinishAt * (static_cast<float>(i) + 0.5f) / kPickups));
    BuildGates(scene, gates);
    BuildFinish(scene, SpotAlong(w.track, kFinishAt), kGates);
    BuildMarkers(scene, markers);
    BuildPickups(scene, pickups);
    GameCarList& cars = BuildCars(scene, SpotAlong(w.track, 0));
    BuildGhost(scene, kCountdown);
    GameObject& camera = BuildCamera(scene);
    RaceHudParts hud = BuildRaceHud(scene, camera, kScene, kTimeLimit);

    auto& session = hud.gui->gameObject().AddComponent<RaceSession>();
    session.course = kScene;
    session.gui = hud.gui;
    session.timer = hud.timer->GetComponent<Timer>();
    // Looked up by name, so BuildFinish must have run and its object must be called "Finish".
    session.finish = engine::Engine::Current().Find("Finish")->GetComponent<FinishTrigger>();
    session.cars = &cars;
    session.finishPanel = hud.finishPanel;
    session.resultTxt = hud.resultTxt;
    // The same value as the ghost's startDelay; change both together or the ghost leaves before or
    // after the player.
    session.holdSeconds = kCountdown;
    session.chaseCamera = camera.GetComponent<engine::VehicleCamera>();

    GameObject& ambience = scene.CreateObject("Ambience");
    auto& src = ambience.AddComponent<engine::AudioSource>();
    if (auto* audio = engine::Audio::Current()) src.clip = audio->Clip("ambient");
    src.loop = true;
    src.volume = 0.35f;
}

}  // namespace content
