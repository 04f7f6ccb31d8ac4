#include "content/vehicles/CarDash.h"

#include <fmt/format.h>

#include "content/common/Ui.h"
#include "platform/engine/Engine.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "vehicle/CamFixTo.h"
#include "vehicle/CarDashboard.h"
#include "vehicle/DriverCamera.h"
#include "vehicle/Speedometr.h"
#include "vehicle/Tachometr.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Ref;

namespace {

const Color kUnlit{1, 1, 1, 0.55f};  // how CarLights shows a button whose light is off

// A dial with its scale marks and a needle that turns about its foot in the middle.
GameObject& BuildDial(GameObject& display, const std::string& name, const std::string& unit, float x,
                      int marks) {
    GameObject& dial = AddBox(display, name, {0.5f, 0}, {x, 76}, {150, 150}, {0.04f, 0.05f, 0.04f, 0.7f});
    for (int i = 0; i <= marks; ++i) {
        // Marks on the needle's sweep: from the left (-90) round over the top to straight down (180).
        GameObject& mark = AddBox(dial, fmt::format("Mark {}", i), {0.5f, 0.5f}, {0, 0}, {4, 16},
                                  {1, 1, 1, i == marks ? 0.9f : 0.45f});
        auto* rt = mark.GetComponent<engine::RectTransform>();
        rt->pivot = {0.5f, -3.2f};  // a tick on the rim, turned about the dial's middle
        mark.transform().SetLocalEulerAngles(
            {0, 0, 90 - 270.f * static_cast<float>(i) / static_cast<float>(marks)});
    }
    // In the quarter the needle never sweeps: between straight down and the left.
    AddLabel(dial, "Unit", unit, {0.5f, 0.5f}, {-34, -40}, {64, 22}, 15, engine::TextAnchor::MiddleCenter,
             {0.85f, 0.85f, 0.75f, 1});
    GameObject& needle = AddBox(dial, "Needle", {0.5f, 0.5f}, {0, 0}, {6, 62}, {1, 0.35f, 0.1f, 1});
    needle.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.05f};
    AddBox(dial, "Hub", {0.5f, 0.5f}, {0, 0}, {16, 16}, {0.9f, 0.9f, 0.9f, 1});
    return needle;
}

template <class Fn>
engine::Image& LightButton(GameObject& display, const std::string& name, const std::string& caption, float x,
                           Ref<CarDashboard> dash, Fn fn) {
    engine::Button& b = AddButton(display, name, caption, {0.5f, 1}, {x, -20}, {88, 64}, [dash, fn] {
        if (dash) (dash.get()->*fn)();
    });
    auto* image = b.GetComponent<engine::Image>();
    image->color = kUnlit;
    return *image;
}

}  // namespace

void BuildCarDash(GameObject& display, GameObject& camera) {
    auto& dash = display.AddComponent<CarDashboard>();
    Ref<CarDashboard> d(&dash);
    dash.btnLeftLight = &LightButton(display, "LeftLightBtn", "<<", -150, d, &CarDashboard::OnLeftLight);
    dash.btnEmergencyLight =
        &LightButton(display, "HazardBtn", "/!\\", -54, d, &CarDashboard::EmergencyLight);
    dash.btnRightLight = &LightButton(display, "RightLightBtn", ">>", 42, d, &CarDashboard::OnRightLight);
    dash.btnFrontLight = &LightButton(display, "HeadlightBtn", "Lights", 138, d, &CarDashboard::FrontLight);
    LightButton(display, "HornBtn", "Horn", 234, d, &CarDashboard::Horn);
    LightButton(display, "CameraBtn", "View", 330, d, &CarDashboard::SwitchCamera);
    // The captions read dark on the white of an unlit button.
    for (const char* name :
         {"LeftLightBtn", "HazardBtn", "RightLightBtn", "HeadlightBtn", "HornBtn", "CameraBtn"})
        if (engine::Transform* b = display.transform().Find(name))
            if (engine::Transform* caption = b->Find("Label"))
                if (auto* text = caption->gameObject().GetComponent<engine::Text>())
                    text->color = {0.05f, 0.05f, 0.05f, 1};

    GameObject& speed = BuildDial(display, "Speedometer", "km/h", -170, 6);
    dash.speedometr = &speed.AddComponent<Speedometr>();
    GameObject& revs = BuildDial(display, "Tachometer", "rpm", 170, 8);
    dash.tachometr = &revs.AddComponent<Tachometr>();

    dash.chaseCamera = camera.GetComponent<engine::VehicleCamera>();
    camera.AddComponent<CamFixTo>().SetEnabled(false);
    camera.AddComponent<DriverCamera>().SetEnabled(false);
}

}  // namespace content
