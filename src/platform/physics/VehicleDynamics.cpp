/*
 * Turns one step of driver input into drive, brake and steering for each wheel, plus air drag on
 * the whole body. Update settles the pedals and the gear first, because engine speed, wheel force
 * and engine braking are all worked out through that gear's ratio. Gear, shift timer and steering
 * angle carry over between calls, so gear changes and steering spread over several steps.
 */
#include "platform/physics/VehicleDynamics.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/VehicleBody.h"

namespace engine {

namespace {
float Sign(float v) {
    return v > 0 ? 1.f : (v < 0 ? -1.f : 0.f);
}
}  // namespace

// Interpolates between curve points, which must be sorted by rising rpm, and holds the end values
// outside them. With the default curve, 1850 rpm lies halfway from 1500 to 2200, giving 310 N m.
float VehicleDynamics::EngineTorque(float atRpm) const {
    const auto& curve = settings.torqueCurve;
    if (curve.empty()) return 0;
    if (atRpm <= curve.front().x) return curve.front().y;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (atRpm <= curve[i].x) {
            float t = (atRpm - curve[i - 1].x) / std::max(1.f, curve[i].x - curve[i - 1].x);
            return curve[i - 1].y + t * (curve[i].y - curve[i - 1].y);
        }
    }
    return curve.back().y;
}

float VehicleDynamics::GearRatio() const {
    if (gear < 0) return settings.reverseRatio;
    if (settings.gearRatios.empty()) return 1;
    return settings.gearRatios[std::size_t(std::clamp(gear, 1, int(settings.gearRatios.size())) - 1)];
}

float VehicleDynamics::WheelRpm(float speedMs, float wheelRadius) const {
    float wheelTurns = std::abs(speedMs) / wheelRadius;  // radians per second
    // At 10 m/s on 0.4 m wheels, first gear gives 25 * 3.6 * 3.5 = 315 rad/s, about 3008 rpm.
    return wheelTurns * GearRatio() * settings.finalDrive * 60.f / (2 * glm::pi<float>());
}

void VehicleDynamics::ChooseGear(float speedMs, float wheelRadius, float dt) {
    if (shiftTimer > 0) shiftTimer -= dt;
    if (gear < 1 || shiftTimer > 0) return;
    float turning = WheelRpm(speedMs, wheelRadius);
    int top = int(settings.gearRatios.size());
    // The two thresholds must lie further apart than a ratio step, or the box would hunt: shifting
    // up from first at 4200 rpm lands at 2450, still above 1700.
    if (turning > settings.upshiftRpm && gear < top) {
        ++gear;
        shiftTimer = settings.shiftTime;
    } else if (turning < settings.downshiftRpm && gear > 1) {
        --gear;  // a downshift needs no pause: the box blips it in
    }
}

void VehicleDynamics::Update(VehicleBody& body, const DriverInput& input, float dt) {
    const DrivetrainSettings& s = settings;
    const float v = body.ForwardSpeed();
    const float radius = body.Desc().wheelRadius;
    const int wheels = body.WheelCount();
    if (wheels == 0) return;
    speedKmh = v * 3.6f;

    float throttle = std::clamp(input.throttle, -1.f, 1.f);
    float brake = std::clamp(input.brake, 0.f, 1.f);
    float steer = std::clamp(input.steer, -1.f, 1.f);

    // The same pedal drives or brakes depending on which way the car is rolling.
    float drive = 0;
    if (throttle > 0) {
        if (speedKmh < -s.stopSpeed) {
            brake = std::max(brake, throttle);
        } else {
            drive = throttle;
            if (gear < 1) gear = 1;
        }
    } else if (throttle < 0) {
        if (speedKmh > s.stopSpeed) {
            brake = std::max(brake, -throttle);
        } else {
            drive = throttle;
            gear = -1;
        }
    }
    // The wheel loop depends on this: a driven wheel gets no brake force, so a pedal pressed along
    // with the throttle would be lost.
    if (brake > 0) drive = 0;  // the brake pedal wins
    ChooseGear(v, radius, dt);

    const float turning = WheelRpm(v, radius);
    const float toWheels = GearRatio() * s.finalDrive / radius;  // engine N m -> tyre newtons
    float driveForce = 0;
    if (engineRunning) {
        // The slipping clutch keeps the engine turning at a standstill: half throttle gives 800 +
        // 0.5 * 1200 = 1400 rpm.
        float clutchRpm = s.idleRpm + std::abs(drive) * (s.launchRpm - s.idleRpm);
        rpm = std::min(std::max(turning, clutchRpm), s.redlineRpm);
        if (drive != 0 && shiftTimer <= 0 && turning < s.redlineRpm)
            driveForce = EngineTorque(rpm) * std::abs(drive) * toWheels * s.efficiency * Sign(drive);
    } else {
        rpm = 0;
    }

    // Resistances go through the brakes, so they stop the car and never push it back.
    const float weight = body.Desc().mass * 9.81f;
    float rolling = s.rollingResistance * weight / float(wheels);
    float engineBrake = 0;
    // This also holds during a gear change and at the limiter, where drive is cut.
    if (driveForce == 0 && turning >= s.idleRpm)  // in gear with the throttle shut, or a dead engine
        engineBrake = s.engineBrakeTorque * std::min(1.f, turning / s.redlineRpm) * toWheels / float(wheels);

    for (int i = 0; i < wheels; ++i) {
        bool rear = !body.Desc().wheels[std::size_t(i)].steered;
        bool held = rear && input.handbrake;
        if (driveForce != 0 && !held) {
            // The brakes are released here, so rolling resistance comes off the drive instead. A
            // wheel held by the handbrake loses its share; the others get no more.
            body.SetDriveForce(i, driveForce / float(wheels) - Sign(v) * rolling);
            body.SetBrakeForce(i, 0);
        } else {
            body.SetDriveForce(i, 0);
            body.SetBrakeForce(
                i, rolling + engineBrake + brake * s.maxBrakeForce + (held ? s.handbrakeForce : 0));
        }
    }

    // Steering narrows with speed, and the wheels take time to turn.
    float narrowing = std::min(1.f, std::abs(speedKmh) / std::max(1.f, s.steerNarrowSpeed));
    // At 55 km/h the narrowing is 0.5, so the limit is 33 - 24 * 0.5 = 21 degrees.
    float limit = s.maxSteerAngle + (s.highSpeedSteerAngle - s.maxSteerAngle) * narrowing;
    float target = steer * limit;
    float step = s.steerRate * dt;
    steerAngle += std::clamp(target - steerAngle, -step, step);
    for (int i = 0; i < wheels; ++i)
        body.SetSteering(i, body.Desc().wheels[std::size_t(i)].steered ? steerAngle : 0.f);

    glm::vec3 velocity = body.Velocity();
    float speed = glm::length(velocity);
    // Speed times velocity grows with the square of speed and keeps the direction: about 606 N at
    // 30 m/s.
    if (speed > 0.01f) body.AddForce(-0.5f * s.airDensity * s.dragArea * speed * velocity);
}

}  // namespace engine
