/*
 * Connects one display to whichever car is active. Update calls Bind while there is no active car,
 * and Bind hands the display's buttons and gauges to the one it finds; the button handlers then
 * just forward to it. Seat switches between the two views, and its choice outlives a change of
 * car.
 */
#include "vehicle/CarDashboard.h"

#include "platform/engine/Engine.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "vehicle/CamFixTo.h"
#include "vehicle/CarLights.h"
#include "vehicle/CarSignals.h"
#include "vehicle/DriverCamera.h"
#include "vehicle/Speedometr.h"
#include "vehicle/Tachometr.h"

void CarDashboard::Update() {
    if (!lights || !lights->gameObject().activeInHierarchy()) Bind();
}

void CarDashboard::Bind() {
    // Cleared first, so a search that finds no active car leaves nothing bound and Update tries
    // again next frame.
    lights = nullptr;
    for (CarLights* l : engine::Engine::Current().FindObjectsOfType<CarLights>())
        if (l->gameObject().activeInHierarchy()) {
            lights = l;
            break;
        }
    if (!lights) return;
    lights->btnLeftLight = btnLeftLight;
    lights->btnRightLight = btnRightLight;
    lights->btnEmergencyLight = btnEmergencyLight;
    lights->btnFrontLight = btnFrontLight;
    engine::GameObject& car = lights->gameObject();
    if (speedometr) speedometr->SetCar(&car);
    if (auto* signals = car.GetComponent<CarSignals>()) signals->tachometr = tachometr;
    // The new car has its own eye point and parts to hide, so the seat view is set up again for
    // it.
    if (inSeat) Seat(true);
}

void CarDashboard::OnLeftLight() {
    if (lights) lights->OnLeftLight();
}

void CarDashboard::OnRightLight() {
    if (lights) lights->OnRightLight();
}

void CarDashboard::EmergencyLight() {
    if (lights) lights->EmergencyLight();
}

void CarDashboard::FrontLight() {
    if (lights) lights->FrontLight();
}

void CarDashboard::Horn() {
    if (lights) lights->Horn();
}

void CarDashboard::SwitchCamera() {
    Seat(!inSeat);
}

void CarDashboard::Seat(bool on) {
    inSeat = on;
    if (!chaseCamera) return;
    engine::GameObject& cam = chaseCamera->gameObject();
    auto* fix = cam.GetComponent<CamFixTo>();
    auto* seat = cam.GetComponent<DriverCamera>();
    // Must come before the list is cleared below: the driver camera still needs the old parts to
    // show them again.
    if (seat) seat->SetEnabled(false);  // shows the parts of the car it hid
    if (fix && lights) {
        engine::Transform* eye = lights->transform().Find("DriverEye");
        // A car without a DriverEye is viewed from its own origin.
        fix->target = eye ? eye : &lights->transform();
    }
    if (seat && lights) {
        seat->meshes.clear();
        for (const std::string& part : hiddenInSeat)
            if (engine::Transform* t = lights->transform().Find(part))
                seat->meshes.emplace_back(&t->gameObject());
    }
    chaseCamera->SetEnabled(!on);
    if (fix) fix->SetEnabled(on);
    if (seat) seat->SetEnabled(on);
}
