#include "platform/packages/character/CharacterLook.h"

#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/packages/character/CharacterMotor.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ViewBlockers.h"

namespace engine {

void CharacterLook::Awake() {
    yawDegrees = transform().eulerAngles().y;
    pitchDegrees = std::clamp(startPitch, minPitch, maxPitch);
}

void CharacterLook::SetLook(float yaw, float pitch) {
    yawDegrees = Mathf::Repeat(yaw, 360);
    pitchDegrees = std::clamp(pitch, minPitch, maxPitch);
    transform().SetRotation(Quaternion::Euler(0, yawDegrees, 0));
}

Vector2 CharacterLook::LookInput() {
    Vector2 look(Input::GetAxis(xAxis), Input::GetAxis(yAxis));
    // Desktop: the mouse looks while the right button is held.
    if (Input::GetMouseButton(1)) {
        Vector3 m = Input::mousePosition();
        Vector2 now(m.x, m.y);
        if (mouseHeld) look = look + (now - lastMouse) * mouseUnitsPerPixel;
        lastMouse = now;
        mouseHeld = true;
    } else {
        mouseHeld = false;
    }
    return look + Input::GetStick(Stick::Right) * (stickUnitsPerSecond * Time::deltaTime());
}

void CharacterLook::Update() {
    Vector2 look = LookInput();
    const CharacterMotor* motor = GetComponent<CharacterMotor>();
    float turnX = motor ? motor->turnSpeedX : 3.f;
    float turnY = motor ? motor->turnSpeedY : 3.f;
    // Through the scope the same drag turns less, so aiming stays steady.
    float scope = std::clamp(fieldOfView / 60.f, 0.1f, 1.f);
    if (look.x != 0 || look.y != 0)
        SetLook(yawDegrees + look.x * turnX * scope, pitchDegrees - look.y * turnY * scope);
}

Vector3 CharacterLook::Pivot() const {
    return transform().position() + Quaternion::Euler(0, yawDegrees, 0) * shoulder;
}

// From the look itself rather than the camera's transform, which only follows in
// LateUpdate: a shot in the frame of a turn goes where the player now looks. It is the very
// place the camera is put, so a camera lifted over a bank still aims through the crosshair.
Vector3 CharacterLook::AimOrigin() const {
    return CameraPosition();
}

Vector3 CharacterLook::AimDirection() const {
    return Quaternion::Euler(pitchDegrees, yawDegrees, 0) * Vector3::forward();
}

Vector3 CharacterLook::CameraPosition() const {
    Vector3 pivot = Pivot();
    const Vector3 direction = AimDirection();
    Physics* physics = Physics::Current();
    if (!physics) return pivot + direction * -cameraDistance;
    Physics::Query query;
    if (const Rigidbody* rb = GetComponent<Rigidbody>()) query.ignore = rb->body();
    query.hitTriggers = false;
    // A ball the size of the lens swept from his head out to the shoulder pivot, then back
    // from there, stops at the first tree, rock, car or bank of ground.
    const Vector3 head = transform().position() + Vector3::up() * shoulder.y;
    const Vector3 out = pivot - head;
    query.maxDistance = out.magnitude();
    if (auto hit =
            query.maxDistance > 1e-3f ? physics->SphereCast(head, clearance, out, query) : std::nullopt)
        pivot = head + out.normalized() * hit->distance;
    Vector3 at = pivot + direction * -cameraDistance;
    query.maxDistance = cameraDistance;
    if (auto hit = physics->SphereCast(pivot, clearance, at - pivot, query))
        at = pivot + (at - pivot).normalized() * hit->distance;
    // And the ground under it stays under it.
    query.maxDistance = pivot.y - at.y + 50;
    if (auto ground = physics->Cast(Vector3(at.x, std::max(at.y, pivot.y), at.z), Vector3::down(), query))
        at.y = std::max(at.y, ground->point.y + clearance);
    // Nor in a tree's crown: in along the line from the pivot before it would enter one.
    return pivot + (at - pivot) * ViewBlockers::Reach(pivot, at, clearance);
}

void CharacterLook::LateUpdate() {
    Transform* cam = cameraTransform.get();
    if (!cam) return;
    cam->SetPositionAndRotation(CameraPosition(), Quaternion::Euler(pitchDegrees, yawDegrees, 0));
    if (auto* lens = cam->gameObject().GetComponent<Camera>())
        lens->fieldOfView = fieldOfView;  // the scope narrows it
}

}  // namespace engine
