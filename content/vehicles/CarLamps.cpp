/*
 * Gives a car its lamps as dull parts with hidden glowing boxes, and leaves the switching to
 * components. BuildCarLamps adds CarLights first and fills in its materials and button colours,
 * then creates the parts and stores a pointer to each in the matching CarLights field. Positions
 * are fixed numbers that fit the body built in Cars.cpp, whose ends lie at z 2.2 and -2.2, so a
 * new body size has to be carried over here.
 */
#include "content/vehicles/CarLamps.h"

#include <memory>

#include "content/common/Parts.h"
#include "platform/audio/Audio.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/CarLights.h"
#include "vehicle/CarSignals.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

std::shared_ptr<engine::Material> Glowing(const Color& c) {
    auto m = std::make_shared<engine::Material>(c);
    m->unlit = true;  // a lamp shines in the dark
    return m;
}

// A lit lamp's halo: a larger see-through box round the lamp, shown only while it shines.
GameObject& Glow(GameObject& car, const std::string& name, const Vector3& at, const Vector3& size,
                 const Color& c) {
    GameObject& glow = AddPart(car, name, PrimitiveType::Cube, at, size, c);
    // The unlit material replaces the part's own, so the halo does not darken with the scene; the
    // alpha in c keeps it see-through.
    glow.GetComponent<engine::MeshRenderer>()->sharedMaterial = Glowing(c);
    glow.SetActive(false);
    return glow;
}

}  // namespace

void BuildCarLamps(GameObject& car) {
    const Color off{0.32f, 0.3f, 0.28f}, white{1, 0.96f, 0.8f}, amber{1, 0.55f, 0.05f};
    auto& lights = car.AddComponent<CarLights>();
    lights.delay = 0.8f;
    lights.lightOnMaterial = Glowing(white);
    lights.lightOnMaterialPovorot = Glowing(amber);
    lights.lightOffMaterial = std::make_shared<engine::Material>(off);
    // Equal to the alpha of kUnlit in CarDash.cpp, which the buttons start with, so change the two
    // together.
    lights.alphaBtnOff = 0.55f;
    lights.alphaBtnOn = 0.95f;
    lights.leftLightColor = lights.rightLightColor = amber;
    lights.emergencyLightColor = {1, 0.2f, 0.1f, 1};
    lights.frontLightColor = {0.55f, 0.8f, 1, 1};
    if (auto* audio = engine::Audio::Current()) lights.horn = audio->Clip("horn");

    lights.frontLight =
        &AddPart(car, "HeadlampBar", PrimitiveType::Cube, {0, 1.22f, 2.22f}, {1.5f, 0.08f, 0.05f}, off);
    const Color beam{1, 0.95f, 0.75f, 0.18f};
    // A beam 8 long centred at z 6.2 runs from 2.2, the front of the body, to 10.2.
    lights.spotlight1 = &Glow(car, "BeamL", {-0.65f, 0.9f, 6.2f}, {1.6f, 0.35f, 8}, beam);
    lights.spotlight2 = &Glow(car, "BeamR", {0.65f, 0.9f, 6.2f}, {1.6f, 0.35f, 8}, beam);
    // Each row holds the addresses of the two CarLights fields it fills, so the loop can create a
    // lamp and its glow and wire both.
    const struct {
        const char* name;
        Vector3 at;
        engine::Ref<GameObject>* lamp;
        engine::Ref<GameObject>* glow;
    } indicators[] = {
        {"IndicatorFL", {-0.9f, 0.78f, 2.22f}, &lights.frontLeftLight, &lights.frontLeftLightSprite},
        {"IndicatorFR", {0.9f, 0.78f, 2.22f}, &lights.frontRightLight, &lights.frontRightLightSprite},
        {"IndicatorBL", {-0.9f, 0.78f, -2.22f}, &lights.backLeftLight, &lights.backLeftLightSprite},
        {"IndicatorBR", {0.9f, 0.78f, -2.22f}, &lights.backRightLight, &lights.backRightLightSprite},
    };
    const Color amberHalo{1, 0.6f, 0.1f, 0.45f};
    for (const auto& i : indicators) {
        *i.lamp = &AddPart(car, i.name, PrimitiveType::Cube, i.at, {0.16f, 0.1f, 0.06f}, off);
        *i.glow = &Glow(car, std::string(i.name) + "Glow", i.at, {0.34f, 0.24f, 0.16f}, amberHalo);
    }
    lights.stopLight =
        &AddPart(car, "BrakeLamp", PrimitiveType::Cube, {0, 1.32f, -2.22f}, {1.2f, 0.08f, 0.05f}, off);
    const Color redHalo{1, 0.1f, 0.05f, 0.45f};
    // These halos sit over the tail lamps of Cars.cpp, not over the bar above: each spans 0.44 to
    // 0.86 from the middle, and a tail lamp spans 0.70 to 0.86.
    lights.stopLightSprite = {&Glow(car, "BrakeGlowL", {-0.65f, 1.0f, -2.24f}, {0.42f, 0.26f, 0.1f}, redHalo),
                              &Glow(car, "BrakeGlowR", {0.65f, 1.0f, -2.24f}, {0.42f, 0.26f, 0.1f}, redHalo)};
    lights.rearLight =
        &AddPart(car, "ReverseLamp", PrimitiveType::Cube, {0, 0.6f, -2.36f}, {0.5f, 0.1f, 0.05f}, off);
    lights.rearLightSprite = {
        &Glow(car, "ReverseGlow", {0, 0.6f, -2.38f}, {0.7f, 0.22f, 0.1f}, {1, 1, 0.9f, 0.45f})};
    car.AddComponent<CarSignals>().lights = &lights;
}

}  // namespace content
