/*
 * Builds the hall with its three stands, puts the cars, the hunter and the weapons on them, and
 * sets up the camera. BuildGarageRoom collects the results in a GarageRoom for the pages to drive.
 * One camera is shared by two components: Menu2Controller moves it between the view points, and
 * the orbit, created switched off, takes it over in the car view. The cars, their offers and their
 * looks are matched by index alone.
 */
#include "content/garage/GarageRoom.h"

#include "content/characters/DriverFigure.h"
#include "content/common/Parts.h"
#include "content/garage/CarPaints.h"
#include "content/garage/Showroom.h"
#include "content/garage/WeaponModels.h"
#include "content/vehicles/Cars.h"
#include "garage/AvailableBeards.h"
#include "garage/AvailableClothes.h"
#include "garage/AvailableColors.h"
#include "garage/AvailableGlasses.h"
#include "garage/AvailableHats.h"
#include "garage/CarLocker.h"
#include "garage/Menu2Controller.h"
#include "garage/RotatePlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/WorldText.h"
#include "vehicle/MouseOrbitImproved.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The props and models are placed relative to these three points, but the view points in
// BuildGarageRoom are written in world coordinates. Moving a stand means aiming its view again.
const Vector3 kCarStand{0, 0, 0};
const Vector3 kFigureStand{-7, 0, 3};
const Vector3 kWeaponStand{7, 0, 3};

void BuildHall(engine::Scene& scene) {
    AddShowroomLight(scene, {0.16f, 0.17f, 0.2f, 1}, {55, 25, 0});

    GameObject& hall = scene.CreateObject("Hall");
    const Color floor{0.32f, 0.33f, 0.35f}, wall{0.55f, 0.55f, 0.57f}, trim{0.85f, 0.55f, 0.15f};
    // The cars stand on their wheels on a real floor, parked as in a level.
    GameObject& ground = AddPart(hall, "Floor", PrimitiveType::Cube, {0, -0.05f, 2}, {34, 0.1f, 30}, floor);
    ground.AddComponent<engine::BoxCollider>();
    AddPart(hall, "BackWall", PrimitiveType::Cube, {0, 4, 13}, {34, 8, 0.3f}, wall);
    AddPart(hall, "LeftWall", PrimitiveType::Cube, {-13, 4, 2}, {0.3f, 8, 30}, wall);
    AddPart(hall, "RightWall", PrimitiveType::Cube, {13, 4, 2}, {0.3f, 8, 30}, wall);
    AddPart(hall, "Stripe", PrimitiveType::Cube, {0, 1.0f, 12.8f}, {34, 0.25f, 0.1f}, trim);
    AddPart(hall, "Ceiling", PrimitiveType::Cube, {0, 8, 2}, {34, 0.2f, 30}, {0.25f, 0.25f, 0.27f});
    // Strip lights under the ceiling: drawn as they are, bright whatever the sun does.
    for (float x : {-10.0f, -5.5f, 5.5f, 10.0f}) {  // clear of the title over the middle
        GameObject& lamp =
            AddPart(hall, "Lamp", PrimitiveType::Cube, {x, 7.8f, 2}, {0.5f, 0.08f, 18}, Color::white());
        auto* r = lamp.GetComponent<engine::MeshRenderer>();
        r->material().unlit = true;
    }
    AddPart(hall, "CarStand", PrimitiveType::Cylinder, kCarStand + Vector3{0, 0.04f, 0}, {7, 0.04f, 7},
            {0.2f, 0.2f, 0.22f});
    // A little wider and lower than the stand, so it shows only as a rim.
    AddPart(hall, "StandRing", PrimitiveType::Cylinder, kCarStand + Vector3{0, 0.03f, 0}, {7.3f, 0.03f, 7.3f},
            trim);
    AddPart(hall, "FigureStand", PrimitiveType::Cylinder, kFigureStand + Vector3{0, 0.05f, 0},
            {1.8f, 0.05f, 1.8f}, {0.2f, 0.2f, 0.22f});
    AddPart(hall, "WeaponTable", PrimitiveType::Cube, kWeaponStand + Vector3{0, 0.5f, 0}, {2.6f, 1, 0.9f},
            {0.35f, 0.24f, 0.14f});
    // The stand's z of 3 plus 9.7 puts the board at 12.7, just in front of the back wall, whose
    // face is at 12.85.
    AddPart(hall, "RackBoard", PrimitiveType::Cube, kWeaponStand + Vector3{0, 2.2f, 9.7f}, {5, 2.2f, 0.1f},
            {0.3f, 0.2f, 0.12f});
    // Rifles hung on the board, for the look of a gun room.
    for (int i = 0; i < 3; ++i) {
        // Gives heights of 2.8, 2.2 and 1.6, all within the board, which reaches from 1.1 to 3.3.
        const float y = 2.8f - i * 0.6f;
        // The stock spans -1.9 to -0.7 from the stand's centre and the barrel -0.7 to 1.9, so the
        // two meet without a gap. Changing one length means shifting the other part.
        AddPart(hall, "RackStock", PrimitiveType::Cube, kWeaponStand + Vector3{-1.3f, y, 9.6f},
                {1.2f, 0.18f, 0.08f}, {0.45f, 0.3f, 0.15f});
        AddPart(hall, "RackBarrel", PrimitiveType::Cube, kWeaponStand + Vector3{0.6f, y + 0.04f, 9.6f},
                {2.6f, 0.06f, 0.06f}, {0.12f, 0.12f, 0.13f});
    }
}

std::vector<engine::Ref<GameObject>> BuildCars(engine::Scene& scene) {
    std::vector<engine::Ref<GameObject>> cars =
        PlaceShowroomCars(scene, kCarStand + Vector3{0, 0.08f, 0}, 145);
    // Index i picks the car, its offer and its look, so the three lists must agree in order, and
    // the last two must be at least as long as the first.
    for (size_t i = 0; i < cars.size(); ++i) {
        GameObject& car = *cars[i];
        const CarOffer& offer = CarOffers()[i];
        auto& lock = car.AddComponent<CarLocker>();
        lock.carIndex = static_cast<int>(i);
        // Only a car with a price starts locked; a price of 0 leaves it open.
        lock.carLocked = offer.price > 0;
        lock.carPrice = offer.price;
        AddCarPaint(car, static_cast<int>(i));
        car.AddComponent<AvailableColors>();
        // The tag hangs on an anchor of the car itself, 2.6 above its origin, so it moves and
        // hides with the car.
        auto& tag = AddAnchor(car, "NameTag", {0, 2.6f, 0}).AddComponent<engine::WorldText>();
        tag.text = CarLooks()[i].name;
        tag.fontSize = 34;
    }
    return cars;
}

// Fills `outfit` for the caller as well as returning the figure. The figure is given no position
// here: its place and its turn of 200 degrees are set on the separate spawn point, which
// RotatePlayer receives.
GameObject& BuildFigure(engine::Scene& scene, Outfit& outfit) {
    GameObject& spawn = scene.CreateObject("FigureSpawn");
    spawn.transform().SetPosition(kFigureStand + Vector3{0, 0.1f, 0});
    spawn.transform().SetEulerAngles({0, 200, 0});
    GameObject& figure = scene.CreateObject("Hunter");
    BuildHunterModel(figure, {0.3f, 0.36f, 0.2f});
    outfit = DressFigure(figure);
    figure.AddComponent<AvailableHats>();
    figure.AddComponent<AvailableClothes>();
    figure.AddComponent<AvailableBeards>();
    figure.AddComponent<AvailableGlasses>();
    auto& turn = figure.AddComponent<RotatePlayer>();
    turn.spawnPoint = &spawn.transform();
    turn.speedRotate = 4;
    return figure;
}

std::vector<engine::Ref<GameObject>> BuildWeaponStand(engine::Scene& scene) {
    GameObject& stand = scene.CreateObject("WeaponStand");
    // Comes to {6.5, 1.2, 3}, which is 0.2 above the table, whose top is at 1.
    stand.transform().SetPosition(kWeaponStand + Vector3{-0.5f, 1.2f, 0});
    stand.transform().SetEulerAngles({0, 90, 0});  // the barrel points right, the stock left
    return BuildWeapons(stand, 1.4f);
}

// Makes an empty object that only marks where the camera stands and how it is turned. The position
// is set first because LookAt works out the direction from where the object is at that moment.
engine::Ref<engine::Transform> ViewPoint(engine::Scene& scene, const char* name, Vector3 at, Vector3 lookAt) {
    GameObject& p = scene.CreateObject(name);
    p.transform().SetPosition(at);
    p.transform().LookAt(lookAt);
    return &p.transform();
}

}  // namespace

GarageRoom BuildGarageRoom(engine::Scene& scene) {
    GarageRoom room;
    BuildHall(scene);
    room.cars = BuildCars(scene);
    room.figure = &BuildFigure(scene, room.outfit);
    room.weapons = BuildWeaponStand(scene);

    GameObject& camera = AddGarageCamera(scene);

    GameObject& views = scene.CreateObject("Views");
    auto& menu = views.AddComponent<Menu2Controller>();
    menu.cam = &camera.transform();
    menu.speedCam = 1.5f;
    menu.farPointView = ViewPoint(scene, "FarView", {0, 7, -26}, {0, 1, 2});
    menu.nearPointView = ViewPoint(scene, "NearView", {0, 3.4f, -12.5f}, {0, 1.3f, 3});
    // Used for both the car view and the orbit, so the orbit starts at the distance where the
    // glide ends: offsets of 3.7, 2.8 and 5.7 give about 7.35. Changing these two points keeps
    // both in step.
    const Vector3 carFrom{3.7f, 2.7f, -5.7f}, carAt{0, -0.1f, 0};  // the car above the paint panel
    menu.carPointView = ViewPoint(scene, "CarView", carFrom, carAt);
    // Camera and target share x = -5.9, so the view looks straight ahead and the hunter, at x =
    // -7, stands 1.1 left of the middle. The weapon view does the same from x = 7.76, with the
    // weapons' origin at 6.5.
    menu.tpsPointView = ViewPoint(scene, "TpsView", {-5.9f, 1.25f, -0.2f}, {-5.9f, 1.05f, 3});
    menu.weaponPointView = ViewPoint(scene, "WeaponView", {7.76f, 1.6f, 0.6f}, {7.76f, 1.2f, 3});
    room.menu = &menu;

    // The car view hands the camera to the orbit, which circles the car from that very spot.
    auto& orbit = AddCarOrbit(scene, camera,
                              {"CarOrbitTarget", carAt, Vector3::Distance(carFrom, carAt), 5.5f, 11, true});
    // Off until the car view is reached; switched on now, it would pull at the camera while
    // Menu2Controller is moving it.
    orbit.SetEnabled(false);
    room.orbit = &orbit;
    return room;
}

}  // namespace content
