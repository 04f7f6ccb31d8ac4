// The drivetrain and driver aids of a 4x4 over a VehicleBody: an engine with a torque curve,
// an automatic gearbox, all-wheel drive, brakes, a handbrake and steering that narrows with
// speed. Rolling resistance, engine braking and air drag slow a car left to coast.
//
// Call Update once per fixed step, before the world steps.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class VehicleBody;

struct DriverInput {
    float throttle = 0;      // -1..1: forward drive; backwards brakes, then reverses once stopped
    float brake = 0;         // 0..1 brake pedal
    bool handbrake = false;  // locks the rear wheels
    float steer = 0;         // -1..1, positive right
};

struct DrivetrainSettings {
    std::vector<glm::vec2> torqueCurve{
        {800, 200},  {1500, 290}, {2200, 330},
        {3200, 320}, {4200, 270}, {5000, 210}};  // (rpm, N m) at full throttle: a 3 l diesel
    float idleRpm = 800;                         // engine speed with the clutch open
    float launchRpm = 2000;                      // engine speed the clutch slips at when pulling away
    float redlineRpm = 5000;                     // the limiter cuts drive above this
    std::vector<float> gearRatios{3.6f, 2.1f, 1.4f, 1.0f, 0.8f};  // first gear first
    float reverseRatio = 3.4f;
    float finalDrive = 3.5f;   // axle ratio
    float efficiency = 0.85f;  // share of engine torque that reaches the tyres
    float upshiftRpm = 4200;
    float downshiftRpm = 1700;
    float shiftTime = 0.2f;           // seconds without drive while changing gear
    float maxBrakeForce = 4500;       // newtons per wheel at full pedal
    float handbrakeForce = 7000;      // newtons per rear wheel
    float engineBrakeTorque = 100;    // N m of drag at redline with the throttle shut (or the engine off)
    float maxSteerAngle = 33;         // degrees at a standstill
    float highSpeedSteerAngle = 9;    // degrees at steerNarrowSpeed and above
    float steerNarrowSpeed = 110;     // km/h
    float steerRate = 160;            // degrees per second the wheels turn
    float rollingResistance = 0.05f;  // share of the car's weight that resists rolling (dirt tracks)
    float dragArea = 1.1f;            // drag coefficient times frontal area, m^2
    float airDensity = 1.225f;        // kg/m^3
    float stopSpeed = 1.5f;           // km/h below which the car counts as stopped for reversing
};

class VehicleDynamics {
public:
    DrivetrainSettings settings;

    VehicleDynamics() = default;
    explicit VehicleDynamics(const DrivetrainSettings& s) : settings(s) {}

    void StartEngine() { engineRunning = true; }
    void KillEngine() { engineRunning = false; }
    bool EngineRunning() const { return engineRunning; }

    // Turns the driver's input into wheel forces and steering for the next step.
    void Update(VehicleBody& body, const DriverInput& input, float dt);

    float Rpm() const { return rpm; }            // for the gauge; 0 with the engine off
    int Gear() const { return gear; }            // 1.. forward, -1 reverse
    float SpeedKmh() const { return speedKmh; }  // signed: negative while reversing
    bool MovingForward() const { return speedKmh >= 0; }
    float SteerAngle() const { return steerAngle; }  // degrees at the front wheels, positive right

    float EngineTorque(float rpm) const;  // full-throttle N m from the curve

private:
    float GearRatio() const;
    float WheelRpm(float speedMs, float wheelRadius) const;  // engine rpm the wheels turn it at
    void ChooseGear(float speedMs, float wheelRadius, float dt);

    // Run-time state.
    bool engineRunning = true;
    int gear = 1;
    float shiftTimer = 0;  // seconds left of a gear change
    float rpm = 0;
    float speedKmh = 0;
    float steerAngle = 0;
};

}  // namespace engine
