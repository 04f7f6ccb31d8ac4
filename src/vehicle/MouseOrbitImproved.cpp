/*
 * Turns touches, the right mouse button and the wheel into yaw, pitch and distance, and places the
 * camera from those three values every frame. Update first runs the hold or the slow turn, then
 * applies input, then clamps, and calls Place last, so the transform gets only clamped pitch and
 * distance. Drags, pinches and the wheel restart the hold through ManualFor, and the slow turn
 * pauses while it lasts.
 */
#include "vehicle/MouseOrbitImproved.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

using engine::Input;
using engine::Vector2;
using engine::Vector3;

void MouseOrbitImproved::Start() {
    initAngles = transform().eulerAngles();
    x = initAngles.y + initXAngle;
    y = initAngles.x;
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->constraints |= engine::Rigidbody::FreezeRotation;
    cam = GetComponent<engine::Camera>();
}

void MouseOrbitImproved::OnEnable() {
    // Zero angles mean Start has not stored them yet; returning keeps x and y from being
    // overwritten with zeros.
    if (initAngles == Vector3::zero()) return;
    x = initAngles.y;
    y = initAngles.x;
}

void MouseOrbitImproved::MoveToInitPoint() {
    isManualRotate = false;
    autoRotate = true;
    cameraSpeed = 0.5f;
}

void MouseOrbitImproved::ManualFor() {
    isManualRotate = true;
    // startTime serves as a running clock that Update advances; with a delay of 5, a hold begun at
    // 20 lasts until the clock passes 25.
    startTime = engine::Time::timeSinceLevelLoad();
    endTime = startTime + delay;
}

void MouseOrbitImproved::Drag(Vector2 delta) {
    x += delta.x * xSpeed * 0.02f;
    y -= delta.y * ySpeed * 0.02f;
    ManualFor();
}

void MouseOrbitImproved::Pinch() {
    const engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    curDist = (a.position - b.position).magnitude();
    // The length of the relative movement has no sign, so the direction comes from comparing
    // finger distances.
    const float d = (a.deltaPosition - b.deltaPosition).magnitude();
    // Fingers moving apart take the camera away from the car.
    distance += (curDist > lastDist ? 1 : -1) * d * pinchSpeed / 10;
    lastDist = curDist;
    ManualFor();
}

void MouseOrbitImproved::Update() {
    if (!target || !cam) return;
    if (isManualRotate) {
        startTime += engine::Time::deltaTime();
        if (startTime > endTime) isManualRotate = false;
    } else if (autoRotate) {
        x += xSpeed * cameraSpeed * engine::Time::deltaTime();
    }

    const int touches = Input::touchCount();
    if (touches == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Moved) {
        Drag(Input::GetTouch(0).deltaPosition);
    } else if (touches >= 2 && (Input::GetTouch(0).phase == engine::TouchPhase::Moved ||
                                Input::GetTouch(1).phase == engine::TouchPhase::Moved)) {
        Pinch();
    }
    // On a desktop the right button drags too (the left one is touch 0), and the wheel zooms.
    const Vector2 mouse{Input::mousePosition().x, Input::mousePosition().y};
    if (Input::GetMouseButton(1)) {
        // The first frame of a press only records the position, so a stale lastMouse cannot make
        // the view jump.
        if (mouseDragging && mouse != lastMouse) Drag(mouse - lastMouse);
        mouseDragging = true;
        lastMouse = mouse;
    } else {
        mouseDragging = false;
    }
    if (const float wheel = Input::mouseScrollDelta().y; wheel != 0 && pinchSpeed > 0) {
        distance -= wheel * pinchSpeed * 0.1f;
        ManualFor();
    }
    // A pinch never takes the camera into the car or out of the showroom.
    distance = engine::Mathf::Clamp(distance, minDistance, maxDistance);

    if (y < -360) y += 360;
    if (y > 360) y -= 360;
    y = engine::Mathf::Clamp(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    Place();
}

void MouseOrbitImproved::Place() {
    const engine::Quaternion rotation = engine::Quaternion::Euler(y, x, 0);
    transform().SetRotation(rotation);
    // Stepping back along the rotated z axis keeps the target in the middle of the view; at zero
    // yaw and pitch and distance 1.5 the camera sits 1.5 behind it on z.
    transform().SetPosition(target->position() + rotation * Vector3{0, 0, -distance});
}

void MouseOrbitImproved::DumpState(DumpFields& out) const {
    out.emplace_back("distance", std::to_string(distance));
    out.emplace_back("isManualRotate", isManualRotate ? "true" : "false");
    out.emplace_back("autoRotate", autoRotate ? "true" : "false");
}
