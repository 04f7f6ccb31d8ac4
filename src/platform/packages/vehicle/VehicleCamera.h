// The driving camera, on the camera's object. Chase: it follows behind and above the car,
// smoothly, turning after the car's heading, and is lifted clear of the ground and pulled
// in front of anything between it and the car. Cockpit: it sits in the driver's seat and
// looks where the car looks. It moves in LateUpdate, after the car has moved.
//
// There is no camera component to set yet: the field of view for the renderer is kept in
// `fieldOfView`.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/math/Vector3.h"

namespace engine {

class Transform;

class VehicleCamera : public Behaviour {
public:
    enum class Mode { Chase, Cockpit };

    // Authored.
    Ref<Transform> target;  // the car's root
    Mode mode = Mode::Chase;
    float distance = 7;                         // world units behind the car
    float height = 2.6f;                        // world units above the car's origin
    float lookHeight = 1.2f;                    // the point looked at, above the car's origin
    float followSharpness = 5;                  // 1/s: how quickly it closes on where it should be
    float turnSharpness = 3;                    // 1/s: how quickly it swings round after the heading
    float clearance = 0.6f;                     // world units kept above the ground and off walls
    Vector3 cockpitOffset{-0.35f, 1.6f, 0.3f};  // the driver's eyes, in the car's frame
    float chaseFieldOfView = 60;                // degrees, vertical
    float cockpitFieldOfView = 70;

    // Run-time, for the renderer.
    float fieldOfView = 60;  // degrees, vertical

    void SetChaseMode();
    void SetCockpitMode();
    void SwitchMode();  // chase <-> cockpit (the camera button)

    void LateUpdate() override;
    const NameTable* Names() const override;

private:
    void Chase(Transform& car, float dt);
    void Cockpit(Transform& car);

    // ---- run-time ----
    bool placed = false;  // snaps to its place the first time, then follows smoothly
    float yaw = 0;        // the heading it sits behind, degrees
};

}  // namespace engine
