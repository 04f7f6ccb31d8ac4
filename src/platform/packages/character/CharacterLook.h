// Where the hunter looks, and the camera behind its shoulder. Look input: a drag on the
// right half of the screen (the touch area writes "CNMouseX"/"CNMouseY"), the mouse while
// its right button is held, or the pad's right stick. The yaw turns the hunter's root, the
// pitch only the camera, clamped so it never looks past straight up or down. The camera
// sits behind and above the right shoulder and is pulled in front of any collider or bank
// of ground between it and the hunter, so it never looks through them.
//
// Turn speeds are the motor's (CharacterInput sets them from the sensitivity). There is no
// camera component to set yet: the field of view for the renderer is kept in `fieldOfView`.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Transform;

class CharacterLook : public Behaviour {
public:
    // Authored.
    Ref<Transform> cameraTransform;    // the camera's object, moved in LateUpdate
    float minPitch = -70;              // degrees; negative looks up
    float startPitch = 8;              // degrees: the first view looks a little down over the ground ahead
    float maxPitch = 60;               // degrees; positive looks down
    Vector3 shoulder{0.45f, 1.6f, 0};  // the pivot the camera circles, in the hunter's frame
    float cameraDistance = 2.4f;       // world units behind the pivot
    float clearance = 0.2f;            // world units kept off walls and the ground
    std::string xAxis = "CNMouseX";    // look units this frame, right positive
    std::string yAxis = "CNMouseY";    // look units this frame, up positive
    float mouseUnitsPerPixel = 0.1f;   // the mouse counts like a drag on the touch area
    float stickUnitsPerSecond = 30;    // the right stick at full tilt

    // Run-time, for the renderer and the rifle.
    float fieldOfView = 60;  // degrees, vertical

    float yaw() const { return yawDegrees; }      // heading, degrees clockwise from +Z
    float pitch() const { return pitchDegrees; }  // degrees, positive looks down
    void SetLook(float yaw, float pitch);
    Vector3 AimOrigin() const;     // where the camera stands, after walls and the ground moved it
    Vector3 AimDirection() const;  // where the camera looks: through the crosshair

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    Vector2 LookInput();
    Vector3 Pivot() const;
    Vector3 CameraPosition() const;

    // ---- run-time ----
    float yawDegrees = 0;
    float pitchDegrees = 0;
    bool mouseHeld = false;
    Vector2 lastMouse;
};

}  // namespace engine
