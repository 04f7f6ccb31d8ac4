/*
 * Builds the world of the single-screen garage: a stage, the cars, a dressed figure, a weapon rack
 * and an orbiting camera. BuildClassicGarageRoom runs the builders in turn and gathers the cars
 * and the controller components in the ClassicParts it returns. The cars come first because
 * GarageController is handed their list; the two shop components come before the figure and the
 * rack, whose builders fill them. A car's place in the list is its identity throughout: it picks
 * the offer and becomes carId and the carNum of its paint and timer.
 */
#include <fmt/format.h>

#include "content/characters/DriverFigure.h"
#include "content/characters/Outfit.h"
#include "content/common/Parts.h"
#include "content/garage/CarPaints.h"
#include "content/garage/ClassicGarage.h"
#include "content/garage/Showroom.h"
#include "content/garage/WeaponModels.h"
#include "content/vehicles/Cars.h"
#include "garage/CarLocked.h"
#include "garage/ColorSetting.h"
#include "garage/CustomTps.h"
#include "garage/CustomWeapon.h"
#include "garage/DailyBonus.h"
#include "garage/GarageController.h"
#include "garage/GarageGUIController.h"
#include "garage/PersonBeard.h"
#include "garage/PersonCloth.h"
#include "garage/PersonGlasses.h"
#include "garage/PersonHat.h"
#include "garage/SelectedObjectIndex.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PlayerMoney.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The mat, the figure and the weapon rack are all placed from this point, so changing it moves the
// three together.
const Vector3 kFigureSpot{-3.1f, 0.1f, -0.6f};

void BuildStage(engine::Scene& scene) {
    AddShowroomLight(scene, {0.12f, 0.14f, 0.17f, 1}, {50, 30, 0});
    GameObject& stage = scene.CreateObject("Stage");
    // The cars stand on their wheels on a real floor, as in a level.
    AddPart(stage, "Floor", PrimitiveType::Cube, {0, -0.05f, 0}, {40, 0.1f, 40}, {0.28f, 0.29f, 0.3f})
        .AddComponent<engine::BoxCollider>();
    AddPart(stage, "Turntable", PrimitiveType::Cylinder, {0, 0.04f, 0}, {6.4f, 0.04f, 6.4f},
            {0.2f, 0.2f, 0.22f});
    // Slightly wider and lower than the turntable, 6.7 against 6.4 across, so only a thin coloured
    // rim shows round it.
    AddPart(stage, "TurntableRing", PrimitiveType::Cylinder, {0, 0.03f, 0}, {6.7f, 0.03f, 6.7f},
            {0.85f, 0.55f, 0.15f});
    AddPart(stage, "FigureMat", PrimitiveType::Cylinder, kFigureSpot, {1.6f, 0.04f, 1.6f},
            {0.2f, 0.2f, 0.22f});
}

// Each car's five colours: the factory paint and one more open, two for a video, and the
// last opens by itself a day after the player first sees it.
constexpr ColorState kStates[kClassicColours] = {ColorState::Opened, ColorState::Opened,
                                                 ColorState::ClosedByAds, ColorState::ClosedByAds,
                                                 ColorState::ClosedByTime};

// Gives one car its recolourable parts, its list of colours and the countdown for the timed one.
// carNum must be a valid index into CarOffers, because the offer is fetched by plain indexing.
void AddClassicPaint(GameObject& car, int carNum) {
    std::vector<engine::Ref<GameObject>> parts;
    // Only renderers with a material of their own that has the mask colour are collected, so
    // glass, tyres or other parts without that property are left out of repainting. HasOwnMaterial
    // is asked first, and material() is not reached when it says no.
    for (auto* r : car.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->HasOwnMaterial() && r->material().HasProperty(engine::Material::kMaskColor))
            parts.push_back(&r->gameObject());
    auto& paint = car.AddComponent<ColorSetting>();
    paint.carNum = carNum;
    paint.colorName = std::string(engine::Material::kMaskColor);
    paint.colorableParts = parts;
    paint.btnOpacity = 1;
    const auto& colours = CarOffers()[static_cast<size_t>(carNum)].colours;
    // Stops at the shorter of the two lists. An offer with three colours would give entries 0 to
    // 2, with the states Opened, Opened and ClosedByAds.
    for (int k = 0; k < kClassicColours && static_cast<size_t>(k) < colours.size(); ++k) {
        CarColorClass entry;
        entry.carColors = colours[static_cast<size_t>(k)];
        entry.colorState = kStates[k];
        paint.carColorEntity.push_back(entry);
    }
    auto& timer = car.AddComponent<DailyBonus>();
    timer.carNum = carNum;
    // The last slot, index 4 of the five, is the one kStates marks ClosedByTime. Reordering the
    // states means changing this index too.
    timer.colorNum = kClassicColours - 1;
}

std::vector<engine::Ref<GameObject>> BuildCars(engine::Scene& scene) {
    // From here on the position in this list stands for the car, so the list must keep the order
    // of CarOffers.
    std::vector<engine::Ref<GameObject>> cars = PlaceShowroomCars(scene, {0, 0.08f, 0}, 150);
    for (size_t i = 0; i < cars.size(); ++i) {
        GameObject& car = *cars[i];
        car.name = fmt::format("Car{}", i);
        auto& record = car.AddComponent<CarLocked>();
        record.carId = static_cast<int>(i);
        record.carPrice = CarOffers()[i].price;
        // The lock follows from the price: a car priced 0 starts open, and one priced 500 starts
        // locked.
        record.carLocked = record.carPrice > 0;
        AddClassicPaint(car, static_cast<int>(i));
        // The garage switches on the car it shows; a car never shown starts no countdown.
        car.SetActive(false);
    }
    return cars;
}

// The hunter beside the car, wearing the stored outfit; the shop previews on him.
void BuildFigure(engine::Scene& scene, CustomTps& tps) {
    GameObject& figure = scene.CreateObject("Hunter");
    figure.transform().SetPosition(kFigureSpot);
    figure.transform().SetEulerAngles({0, 200, 0});
    BuildHunterModel(figure, {0.3f, 0.36f, 0.2f});
    Outfit outfit = DressFigure(figure);
    // DressFigure has to run before this, since the shop's lists are taken from the four records
    // it returns.
    tps.hats = outfit.hat->items;
    tps.beards = outfit.beard->items;
    tps.glasses = outfit.glasses->items;
    tps.clothes = outfit.cloth->clothes;
    tps.clothRenderer = outfit.cloth->clothRenderer;
    tps.sleeves = outfit.cloth->sleeves;
    // Item 0 of each category is free; the others cost more the further down the list.
    auto prices = [](size_t n, int step) {
        // The price is the index times the step, so three items at step 400 cost 0, 400 and 800.
        // An empty category gives an empty price list.
        std::vector<int> p(n);
        for (size_t i = 0; i < n; ++i)
            p[i] = static_cast<int>(i) * step;
        return p;
    };
    // Sized from the lists assigned above, so this must stay after them; price i then belongs to
    // item i.
    tps.priceHats = prices(tps.hats.size(), 400);
    tps.priceBeards = prices(tps.beards.size(), 250);
    tps.priceGlasses = prices(tps.glasses.size(), 300);
    tps.priceClothes = prices(tps.clothes.size(), 600);
}

void BuildWeaponRack(engine::Scene& scene, GameObject& main, CustomWeapon& shop) {
    GameObject& rack = scene.CreateObject("WeaponRack");
    // The offset is added to the figure's spot and comes to {-4.2, 1.2, -0.4}, beside him and
    // above the floor.
    rack.transform().SetPosition(kFigureSpot + Vector3{-1.1f, 1.1f, 0.2f});
    rack.transform().SetEulerAngles({0, 120, 0});
    shop.weapons = BuildWeapons(rack, 1.1f);
    // Both lists grow by one entry per weapon look, so one index serves for price and lock alike.
    // As with the cars, a price of 0 means open from the start.
    for (const WeaponLook& w : WeaponLooks()) {
        shop.price.push_back(w.price);
        shop.locked.push_back(w.price > 0);
    }
    // The newer garage's weapon choice, which the levels arm the hunter with.
    auto& choice = main.AddComponent<SelectedObjectIndex>();
    choice.key = kWeaponChoiceKey;
    // The choice component sits on the controller object; the shop is only pointed at it.
    shop.sharedChoice = &choice;
}

}  // namespace

ClassicParts BuildClassicGarageRoom(engine::Scene& scene) {
    ClassicParts parts;
    BuildStage(scene);
    parts.cars = BuildCars(scene);

    GameObject& main = scene.CreateObject("GarageController");
    main.tag = "MAIN";
    parts.main = &main;
    main.AddComponent<PlayerMoney>().withSound = true;
    parts.gui = &main.AddComponent<GarageGUIController>();
    auto& controller = main.AddComponent<GarageController>();
    controller.cars = parts.cars;
    parts.controller = &controller;
    parts.tps = &main.AddComponent<CustomTps>();
    parts.weapon = &main.AddComponent<CustomWeapon>();
    // The builder writes into the component created just above, so the order of these calls
    // matters.
    BuildFigure(scene, *parts.tps);
    BuildWeaponRack(scene, main, *parts.weapon);

    GameObject& camera = AddGarageCamera(scene);
    // This spot lies about 10.1 from the orbit's centre (offsets 2.9, 2.8 and 9.3), close to the
    // distance of 10 given to the orbit below. The look target is that same centre, so change the
    // three together to avoid a jump when the orbit takes hold.
    camera.transform().SetPosition({2.5f, 3.2f, -8.5f});
    camera.transform().LookAt({-0.4f, 0.4f, 0.8f});
    // The turntable: a drag turns the view round the car; left alone it slowly circles.
    AddCarOrbit(scene, camera, {"TurntableCentre", {-0.4f, 0.4f, 0.8f}, 10, 6.5f, 12, false});
    return parts;
}

}  // namespace content
