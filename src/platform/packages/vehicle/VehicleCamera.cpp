#include "platform/packages/vehicle/VehicleCamera.h"

#include "platform/render/Camera.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ViewBlockers.h"

namespace engine {

namespace {

// The share of the way to close this frame for a sharpness in 1/s, whatever the frame rate.
float Closing(float sharpness, float dt) {
    return 1 - std::exp(-sharpness * dt);
}

float Heading(const Transform& t) {
    Vector3 f = t.forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

}  // namespace

const NameTable* VehicleCamera::Names() const {
    static const auto table = NameTable::Of<VehicleCamera>([](auto& t) {
        t.Message("SwitchMode", &VehicleCamera::SwitchMode);
        t.Message("SetChaseMode", &VehicleCamera::SetChaseMode);
        t.Message("SetCockpitMode", &VehicleCamera::SetCockpitMode);
    });
    return &table;
}

void VehicleCamera::SetChaseMode() {
    if (mode != Mode::Chase) placed = false;  // back behind the car at once
    mode = Mode::Chase;
}

void VehicleCamera::SetCockpitMode() {
    mode = Mode::Cockpit;
}

void VehicleCamera::SwitchMode() {
    if (mode == Mode::Chase)
        SetCockpitMode();
    else
        SetChaseMode();
}

void VehicleCamera::LateUpdate() {
    Transform* car = target.get();
    if (!car) return;
    if (mode == Mode::Cockpit)
        Cockpit(*car);
    else
        Chase(*car, Time::deltaTime());
    if (auto* lens = GetComponent<Camera>()) lens->fieldOfView = fieldOfView;
}

void VehicleCamera::Cockpit(Transform& car) {
    fieldOfView = cockpitFieldOfView;
    transform().SetPositionAndRotation(car.TransformPoint(cockpitOffset), car.rotation());
}

void VehicleCamera::Chase(Transform& car, float dt) {
    fieldOfView = chaseFieldOfView;
    const float heading = Heading(car);
    yaw = placed ? yaw + Mathf::DeltaAngle(yaw, heading) * Closing(turnSharpness, dt) : heading;
    const Vector3 behind = Quaternion::Euler(0, yaw, 0) * Vector3::back();
    const Vector3 wanted = car.position() + behind * distance + Vector3::up() * height;
    follow = placed ? Vector3::Lerp(follow, wanted, Closing(followSharpness, dt)) : wanted;
    Vector3 at = follow;

    Physics* physics = Physics::Current();
    const Vector3 look = car.position() + Vector3::up() * lookHeight;
    Physics::Query query;
    if (Rigidbody* rb = car.gameObject().GetComponent<Rigidbody>()) query.ignore = rb->body();
    if (physics) {
        // Never under the ground: look down from above the camera (no higher than just over
        // the car, so a branch overhead does not count) and lift it clear.
        Vector3 above(at.x, std::max(at.y, look.y) + 1, at.z);
        query.maxDistance = above.y - at.y + 50;
        if (auto ground = physics->Cast(above, Vector3::down(), query))
            at.y = std::max(at.y, ground->point.y + clearance);
    }
    // Nor in a tree's crown. A crown near the line (seen from where the camera would be)
    // eases it down towards the car's height, under the branches, and back up once past, so a
    // row of trees going by does not jerk it about.
    const bool crowned = ViewBlockers::Reach(look, at, clearance + crownMargin) < 1;
    const float ease = Closing(pullSharpness, dt);
    dip = placed ? dip + ((crowned ? 1.f : 0.f) - dip) * ease : (crowned ? 1.f : 0.f);
    at.y += (std::max(std::min(at.y, look.y), at.y - height) - at.y) * dip;
    // Nothing between the car and the lens: a wall, a bank or a crown pulls the camera in at
    // once, and it eases back out once the way is clear.
    float hard = ViewBlockers::Reach(look, at, clearance);
    Vector3 toCamera = at - look;
    query.maxDistance = toCamera.magnitude();
    if (physics && query.maxDistance > 1e-3f) {
        if (auto hit = physics->Cast(look, toCamera, query))
            hard = std::min(hard, std::max(0.f, hit->distance - clearance) / query.maxDistance);
    }
    pull = placed ? std::min(hard, pull + (1 - pull) * ease) : hard;
    placed = true;
    at = look + toCamera * pull;
    Vector3 view = look - at;
    if (view.sqrMagnitude() < 1e-6f) view = car.forward();
    transform().SetPositionAndRotation(at, Quaternion::LookRotation(view));
}

}  // namespace engine
