/*
 * Turns a CarLook into a template whose function assembles a whole car from simple shapes when it
 * is run on an empty root object. The order inside matters in one place: the door is built before
 * the anchors, because BuildAnchors stores its hinge. Parts are placed in the car's own space,
 * with the front towards positive z and the left side at negative x. The same wheel, body and door
 * positions are repeated as plain numbers in several functions, so moving one means moving its
 * neighbours. OnWater and OnDryGround are handed to the two puff trails to decide where each may
 * emit.
 */
#include "content/vehicles/Cars.h"

#include <algorithm>
#include <optional>

#include "content/common/Parts.h"
#include "content/vehicles/CarLamps.h"
#include "hunt/CarComponents.h"
#include "hunt/CarEntrance.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/EngineSound.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WaterVolume.h"
#include "platform/render/PuffTrail.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// A wheel's spray point under a water surface or just over one: spray rises from the surface.
std::optional<Vector3> OnWater(const Vector3& at) {
    // Depth is positive below the surface. A point 0.2 under is lifted by 0.2 to the surface, one
    // 0.3 above it stays where it is, and one 0.5 above it, or with no water there, gives nothing.
    std::optional<float> depth = engine::WaterVolume::DepthAt(at);
    if (!depth || *depth < -0.35f) return std::nullopt;
    return at + Vector3{0, std::max(*depth, 0.f), 0};
}

// The exact opposite of OnWater, so one point can never give both dust and spray; a point just
// above the water already counts as wet.
std::optional<Vector3> OnDryGround(const Vector3& at) {
    if (OnWater(at)) return std::nullopt;
    return at;
}

}  // namespace

const std::vector<CarLook>& CarLooks() {
    // Built once, on the first call, and kept until the program ends, so references into the list
    // stay valid. Fields a look leaves out keep the defaults from CarLook. A cabinLength below 2
    // is what makes a look a pickup in BuildBody.
    static const std::vector<CarLook> looks = {
        {.name = "Ranger",
         .paint = {0.25f, 0.42f, 0.22f},
         .trim = {0.15f, 0.15f, 0.15f},
         .cabinLength = 2.6f,
         .roofRack = true,
         .snorkel = true,
         .roundLamps = true},
        {.name = "Bison",
         .paint = {0.62f, 0.18f, 0.12f},
         .trim = {0.2f, 0.2f, 0.2f},
         .cabinLength = 1.6f,
         .roofRack = false,
         .bullBar = true},
        {.name = "Falcon",
         .paint = {0.85f, 0.78f, 0.55f},
         .trim = {0.3f, 0.25f, 0.2f},
         .cabinLength = 2.2f,
         .roofRack = true},
    };
    return looks;
}

namespace {

const Color kGlass{0.12f, 0.16f, 0.2f};
const Color kTyre{0.08f, 0.08f, 0.08f};
const Color kRim{0.6f, 0.6f, 0.62f};
const Color kLamp{1.0f, 0.95f, 0.75f};
const Color kTail{0.75f, 0.08f, 0.05f};

void BuildWheel(GameObject& car, const std::string& name, const Vector3& at) {
    // The wheel object sits at the wheel's centre; the tyre lies on its side under it.
    GameObject& wheel = AddAnchor(car, name, at);
    AddPart(wheel, "Tyre", PrimitiveType::Cylinder, {}, {0.8f, 0.15f, 0.8f}, kTyre, {0, 0, 90});
    // The rim is slightly thicker than the tyre, 0.16 against 0.15, so that it shows on both faces
    // instead of being buried inside.
    AddPart(wheel, "Rim", PrimitiveType::Cylinder, {}, {0.45f, 0.16f, 0.45f}, kRim, {0, 0, 90});
}

void BuildBody(GameObject& car, const CarLook& look, const Color& paint) {
    AddPaintedPart(car, "Body", PrimitiveType::Cube, {0, 0.9f, 0}, {1.8f, 0.7f, 4.4f}, paint);
    const float cabZ = 0.8f - look.cabinLength / 2;  // the cab's front stands over the front axle
    AddPaintedPart(car, "Cabin", PrimitiveType::Cube, {0, 1.6f, cabZ}, {1.7f, 0.7f, look.cabinLength}, paint);
    // The front comes out at 0.8 for any cabin length and only the back moves: a length of 2.6
    // ends at -1.8, a length of 1.6 at -0.8. The door, hinged at a fixed place, relies on this.
    const float cabFront = cabZ + look.cabinLength / 2, cabBack = cabZ - look.cabinLength / 2;
    AddPart(car, "Windscreen", PrimitiveType::Cube, {0, 1.67f, cabFront + 0.01f}, {1.5f, 0.5f, 0.05f},
            kGlass);
    AddPart(car, "RearWindow", PrimitiveType::Cube, {0, 1.67f, cabBack - 0.01f}, {1.4f, 0.45f, 0.05f},
            kGlass);
    // One pane serves the whole right side, which has no door.
    AddPart(car, "WindowR", PrimitiveType::Cube, {0.86f, 1.67f, cabZ},
            {0.05f, 0.45f, look.cabinLength * 0.8f}, kGlass);
    // The left side's front is the door with its own window; behind it a rear side window.
    if (look.cabinLength > 2)
        AddPart(car, "WindowL", PrimitiveType::Cube, {-0.86f, 1.67f, cabBack + 0.55f}, {0.05f, 0.45f, 0.8f},
                kGlass);
    // A darker skirt along the sills and flared arches over the wheels.
    AddPart(car, "Sills", PrimitiveType::Cube, {0, 0.62f, 0}, {1.84f, 0.16f, 2.0f}, look.trim);
    // The arches share the wheels' z of 1.4 and -1.4 set in CarTemplate, so they must move
    // together.
    for (float z : {-1.4f, 1.4f})
        for (float x : {-0.9f, 0.9f})
            AddPart(car, "Arch", PrimitiveType::Cylinder, {x, 0.72f, z}, {1.0f, 0.12f, 1.0f}, look.trim,
                    {0, 0, 90});
    AddPart(car, "BumperF", PrimitiveType::Cube, {0, 0.62f, 2.25f}, {1.9f, 0.25f, 0.22f}, look.trim);
    AddPart(car, "BumperR", PrimitiveType::Cube, {0, 0.62f, -2.25f}, {1.9f, 0.25f, 0.22f}, look.trim);
    AddPart(car, "Grille", PrimitiveType::Cube, {0, 0.95f, 2.21f}, {1.0f, 0.35f, 0.05f}, look.trim);
    // The sign of x picks the side and its name. The factors spread the other parts from the same
    // value: tail lamps at 0.78 from the middle, mirrors at about 0.94, just clear of the cabin
    // side at 0.85.
    for (float x : {-0.65f, 0.65f}) {
        const char* lamp = x < 0 ? "LampL" : "LampR";
        if (look.roundLamps)
            AddPart(car, lamp, PrimitiveType::Cylinder, {x, 1.0f, 2.22f}, {0.24f, 0.03f, 0.24f}, kLamp,
                    {90, 0, 0});
        else
            AddPart(car, lamp, PrimitiveType::Cube, {x, 1.0f, 2.21f}, {0.3f, 0.18f, 0.05f}, kLamp);
        AddPart(car, x < 0 ? "TailL" : "TailR", PrimitiveType::Cube, {x * 1.2f, 1.0f, -2.21f},
                {0.16f, 0.25f, 0.05f}, kTail);
        AddPart(car, x < 0 ? "MirrorL" : "MirrorR", PrimitiveType::Cube, {x * 1.45f, 1.45f, cabFront - 0.1f},
                {0.12f, 0.14f, 0.05f}, look.trim);
    }
    if (look.bullBar) {
        for (float x : {-0.45f, 0.45f})
            AddPart(car, "BullBarPost", PrimitiveType::Cylinder, {x, 0.95f, 2.42f}, {0.06f, 0.33f, 0.06f},
                    kRim);
        AddPart(car, "BullBarTop", PrimitiveType::Cylinder, {0, 1.27f, 2.42f}, {0.06f, 0.48f, 0.06f}, kRim,
                {0, 0, 90});
    }
    if (look.snorkel) {
        AddPart(car, "Snorkel", PrimitiveType::Cylinder, {0.97f, 1.45f, cabFront - 0.05f},
                {0.09f, 0.45f, 0.09f}, kTyre);
        AddPart(car, "SnorkelHead", PrimitiveType::Cube, {0.97f, 1.95f, cabFront}, {0.14f, 0.1f, 0.2f},
                kTyre);
    }
    // The walls run from z -2.15 to -0.25, past the back of a 1.6 cab at -0.8, so no gap opens
    // between cab and bed.
    if (look.cabinLength < 2)  // the pickup's open bed: walls round it
        for (float x : {-0.87f, 0.87f})
            AddPart(car, "BedWall", PrimitiveType::Cube, {x, 1.35f, -1.2f}, {0.06f, 0.22f, 1.9f}, look.trim);
    if (look.roofRack)
        AddPart(car, "RoofRack", PrimitiveType::Cube, {0, 2.0f, cabZ}, {1.5f, 0.08f, look.cabinLength * 0.8f},
                look.trim);
    if (look.cabinLength < 2)
        AddPart(car, "Spare", PrimitiveType::Cylinder, {0, 1.45f, -1.6f}, {0.75f, 0.12f, 0.75f}, kTyre);
}

// The driver's door on the left: hinged at its front edge, yaw 0 shut, yaw 60 open outwards.
GameObject& BuildDoor(GameObject& car, const Color& paint) {
    // The hinge is an empty anchor, and the panel hangs behind it by half its own length, so
    // turning the anchor swings the door about its front edge. At yaw 60 the rear edge, 1.1 behind
    // the hinge, ends about 0.95 further out to the left and 0.55 behind it.
    GameObject& hinge = AddAnchor(car, "DoorHinge", {-0.91f, 1.25f, 1.0f});
    AddPaintedPart(hinge, "DoorPanel", PrimitiveType::Cube, {0, 0, -0.55f}, {0.06f, 0.8f, 1.1f}, paint);
    AddPart(hinge, "DoorWindow", PrimitiveType::Cube, {-0.01f, 0.4f, -0.55f}, {0.06f, 0.4f, 0.9f}, kGlass);
    return hinge;
}

void BuildAnchors(GameObject& car, GameObject& door) {
    auto& anchors = car.AddComponent<CarComponents>();
    anchors.seatPoint = &AddAnchor(car, "SeatPoint", {-0.4f, 0.15f, 0.35f}).transform();
    anchors.seatPoint2 = &AddAnchor(car, "SeatPoint2", {-0.55f, 0.3f, 0.35f}).transform();
    // Yaw 90 faces positive x, so someone standing here on the left looks at the car.
    anchors.openDoorPoint = &AddAnchor(car, "OpenDoorPoint", {-1.55f, 0.0f, 0.45f}, {0, 90, 0}).transform();
    anchors.door = &door.transform();
    AddAnchor(car, "DriverEye", {-0.4f, 1.78f, 0.25f});  // the driver's-seat view
    // The entrance: where the walker waits while driving (one unit above his feet) and the
    // trigger that offers the enter button when he stands by the door.
    GameObject& entrance = AddAnchor(car, "CarEntrance", {-2.0f, 1.0f, 0.45f});
    entrance.AddComponent<CarEntrance>();
    auto& zone = entrance.AddComponent<engine::BoxCollider>();
    // As a trigger the box only detects the walker and does not block him or the car.
    zone.isTrigger = true;
    // Around the entrance this covers x from -3.1 to -0.9, where the body's left side begins, and
    // heights 0 to 2.
    zone.size = {2.2f, 2.0f, 3.0f};
    anchors.doorTrigger = &entrance;
}

}  // namespace

engine::Template CarTemplate(const CarLook& look) {
    return CarTemplate(look, look.paint);
}

engine::Template CarTemplate(const CarLook& look, const Color& paint) {
    // The look and paint are captured by copy, because the function may run long after the
    // caller's references are gone.
    return {look.name, [look, paint](GameObject& car) {
                car.tag = "Player";
                BuildBody(car, look, paint);
                GameObject& door = BuildDoor(car, paint);
                BuildWheel(car, "WheelFL", {-0.85f, 0.4f, 1.4f});
                BuildWheel(car, "WheelFR", {0.85f, 0.4f, 1.4f});
                BuildWheel(car, "WheelRL", {-0.85f, 0.4f, -1.4f});
                BuildWheel(car, "WheelRR", {0.85f, 0.4f, -1.4f});
                BuildAnchors(car, door);
                // Dust from the rear wheels once the car gets going, and spray off all four
                // where they run through water.
                auto& dust = car.AddComponent<engine::PuffTrail>();
                for (float x : {-0.85f, 0.85f})
                    dust.emitters.push_back(
                        &AddAnchor(car, x < 0 ? "DustL" : "DustR", {x, 0.2f, -1.9f}).transform());
                // Asked for each emitter's position: an empty answer means no puff there, so a
                // rear wheel in water raises no dust.
                dust.emitAt = OnDryGround;
                auto& spray = car.AddComponent<engine::PuffTrail>();
                // The spray needs its own trail with its own settings, while the dust above keeps
                // the PuffTrail defaults.
                spray.color = {0.86f, 0.92f, 0.96f, 0.5f};
                spray.minSpeed = 1.5f;
                spray.fullSpeed = 10;
                spray.rate = 12;
                spray.life = 0.7f;
                spray.startSize = 0.5f;
                spray.endSize = 2.2f;
                spray.rise = 1.6f;
                spray.poolSize = 48;
                // The points lie low and a little outside the wheel centres, 0.95 against 0.85;
                // OnWater lifts them to the surface when they are under it.
                for (Vector3 at : {Vector3{-0.95f, 0.1f, 1.4f}, Vector3{0.95f, 0.1f, 1.4f},
                                   Vector3{-0.95f, 0.1f, -1.4f}, Vector3{0.95f, 0.1f, -1.4f}})
                    spray.emitters.push_back(&AddAnchor(car, "Spray", at).transform());
                spray.emitAt = OnWater;
                car.AddComponent<engine::Rigidbody>().mass = 1500;
                // Nobody drives it until the driver is seated.
                car.AddComponent<engine::DriveController>().controlEnabled = false;
                car.AddComponent<engine::EngineSound>();
                // The lamps take nothing from the look, so every car gets the same set at the same
                // places.
                BuildCarLamps(car);
            }};
}

}  // namespace content
