// The 4x4's drive controller, on the car's root: a VehicleBody (four sprung wheels under a
// chassis) with VehicleDynamics (engine, gearbox, brakes, steering that narrows with speed).
//
// The car's solid colliders make the chassis and its Rigidbody's mass is the car's (none:
// a Rigidbody and the stock 4x4 body are added). Child objects named in `wheelNames` place
// the wheels and follow them for drawing; give them no colliders and put a tyre mesh that
// needs turning on its side in their own children, or turn the wheel object itself: its
// rotation at the start is kept on top of the wheel's.
//
// Each frame the player's devices fill `controls` (unless `readPlayerInput` is off and
// someone else fills them); they reach the car only while `controlEnabled`. An engine that
// is off gives no drive. Without engine or control the car rolls on and slows to a stop by
// rolling resistance, so a wait for 10 km/h ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/packages/vehicle/DriveControls.h"
#include "platform/physics/VehicleBody.h"
#include "platform/physics/VehicleDynamics.h"

namespace engine {

class Rigidbody;
class Transform;

class DriveController : public Behaviour {
public:
    // Authored by the car's builder.
    VehicleDesc chassis =
        VehicleDesc::FourByFour();  // suspension, wheel size, mass when there is no Rigidbody;
                                    // shapes and wheels give way to the car's own
    DrivetrainSettings drivetrain;  // engine, gears, brakes, steering
    std::vector<std::string> wheelNames{"WheelFL", "WheelFR", "WheelRL", "WheelRR"};  // child objects
    int steeredWheels = 2;        // the first this many of wheelNames steer
    bool readPlayerInput = true;  // false: the tutorial or a script fills `controls`
    std::string resetKey = "r";   // rights an overturned car while control is enabled
    float parkBelowKmh = 3;       // without control and slower than this, the brakes hold it
    float coastBrake = 0.15f;     // 0..1 brake while it rolls on without control
    float maxReverseKmh = 25;     // reversing, the drive gives out at this speed
    float holdStiffness = 8;      // 1/s: how hard a parked car is held where it stopped

    // Play state, set by the game.
    bool controlEnabled = true;  // the driver's input reaches the car only when set
    bool engineRunning = true;   // an off engine gives no drive; others may clear and set it
    DriveControls controls;      // this frame's pedals and wheel

    void StartEngine() { engineRunning = true; }
    void KillEngine() { engineRunning = false; }
    float CurrentSpeed() const;  // km/h over the ground, whichever way it is going
    float ForwardSpeed() const;  // km/h along the heading, negative reversing
    void ResetUpright();         // back on its wheels where it stands, if it is not (also the UI's button)
    bool Overturned() const;     // on its side or roof, or not on its wheels
    float Rpm() const { return drive.Rpm(); }  // engine speed, for the rev counter
    bool Reversing() const;                    // in reverse gear, or rolling backwards under drive
    bool Braking() const;  // the driver brakes (pedal, handbrake, or back while going ahead)
    int Gear() const { return drive.Gear(); }
    VehicleBody* vehicle() const { return body.get(); }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    const NameTable* Names() const override;

private:
    VehicleDesc Describe(Rigidbody& rb);
    void FindWheels(VehicleDesc& desc);
    bool Parked() const;
    void HoldParked();
    float ReverseThrottle(float throttle) const;

    // ---- run-time ----
    std::unique_ptr<VehicleBody> body;
    VehicleDynamics drive;
    Ref<Rigidbody> rigidbody;
    std::vector<Ref<Transform>> wheels;  // the drawn wheels, or empty
    std::vector<Quaternion> wheelTurn;   // each wheel object's rotation on the chassis at the start
    bool holding = false;                // parked and held at holdAt
    glm::vec3 holdAt{0};
};

}  // namespace engine
