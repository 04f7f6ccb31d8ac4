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
    float crownMargin = 1.5f;                   // world units off a tree's crown it starts to duck under it
    float pullSharpness = 4;                    // 1/s: how quickly it ducks, rises and eases back out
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
    Vector3 follow;       // where it follows to, before anything pulls it in
    float dip = 0;        // 0..1: how far it has ducked from its height down to the car's, eased
    float pull = 1;       // share of the way out from the car it stands: in at once, out eased
};

}  // namespace engine
