// The driving display's side of the car: its light buttons, horn, speed and rev gauges and
// the camera switch (chase / driver's seat). The car a level spawns is found when it shows
// up (the active car with CarLights), so the same display serves every level with a car.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

class CarLights;
class CamFixTo;
class DriverCamera;
class Speedometr;
class Tachometr;

namespace engine {
class VehicleCamera;
}

class CarDashboard : public engine::Behaviour {
public:
    // Authored with the display; any may be empty.
    engine::Ref<engine::Image> btnLeftLight, btnRightLight, btnEmergencyLight, btnFrontLight;
    engine::Ref<Speedometr> speedometr;
    engine::Ref<Tachometr> tachometr;
    engine::Ref<engine::VehicleCamera> chaseCamera;  // on the driving camera, with CamFixTo and DriverCamera
    // The car's parts in the way of the driver's-seat view.
    std::vector<std::string> hiddenInSeat{"Cabin", "Windscreen", "RoofRack", "WindowR", "DoorHinge"};

    void OnLeftLight();
    void OnRightLight();
    void EmergencyLight();
    void FrontLight();
    void Horn();
    void SwitchCamera();  // chase <-> driver's seat
    bool InSeat() const { return inSeat; }
    CarLights* Lights() const { return lights.get(); }

    void Update() override;

private:
    void Bind();
    void Seat(bool on);

    // ---- run time ----
    engine::Ref<CarLights> lights;  // the car being driven
    bool inSeat = false;
};
