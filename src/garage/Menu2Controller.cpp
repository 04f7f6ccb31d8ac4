/*
 * Moves the camera in two stages: a request starts a delayed coroutine that sets the target, and
 * Update then eases a working pose towards it until it is within the threshold, when the camera
 * snaps onto the point and that view's events fire. The moves share one working pose, target and
 * speed, so a new request restarts from where the camera stands.
 */
#include "garage/Menu2Controller.h"

#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/packages/character/CharacterInput.h"
#include "vehicle/MouseOrbitImproved.h"

using engine::Quaternion;
using engine::Vector3;

void Menu2Controller::Start() {
    // Kept because speedCam grows during a move; MoveTo goes back to this value.
    initSpeedCam = speedCam;
    // Must come before the near view is asked for, since MoveTo takes the camera's pose as the
    // start of the glide.
    if (cam && farPointView) cam->SetPositionAndRotation(farPointView->position(), farPointView->rotation());
    SetNearView();
}

void Menu2Controller::SetNearView() {
    MoveTo(nearPointView);
}
void Menu2Controller::SetCarView() {
    MoveTo(carPointView);
}
void Menu2Controller::SetTpsView() {
    MoveTo(tpsPointView);
}
void Menu2Controller::SetWeaponView() {
    MoveTo(weaponPointView);
}

void Menu2Controller::MoveTo(const engine::Ref<engine::Transform>& point) {
    // Drops a request still waiting out its delay. A move already under way goes on towards its
    // old target until the new one is set.
    StopAllCoroutines();
    StartCoroutine(SwitchTarget(point));
    if (cam) {
        tmpPos = cam->position();
        tmpRot = cam->rotation();
    }
    speedCam = initSpeedCam;
}

engine::Routine Menu2Controller::SwitchTarget(engine::Ref<engine::Transform> point) {
    co_await engine::WaitForSeconds(0.1f);
    target = point;
    moveToView = true;
}

void Menu2Controller::MoveCarCamToInitPos() {
    if (auto* orbit = engine::Engine::Current().FindObjectOfType<MouseOrbitImproved>(true))
        orbit->MoveToInitPoint();
}

void Menu2Controller::Update() {
    if (!moveToView) return;
    if (!target || !cam) {
        moveToView = false;
        return;
    }
    speedCam += engine::Time::deltaTime();
    // With speedCam at 1 and a frame of 0.02 s, the first step covers 0.02 * 1.02 = 0.0204 of the
    // remaining way. The limit of 1 keeps a long frame from overshooting.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * speedCam);
    tmpPos = Vector3::Slerp(tmpPos, target->position(), t);
    tmpRot = Quaternion::Slerp(tmpRot, target->rotation(), t);
    cam->SetPositionAndRotation(tmpPos, tmpRot);
    if (Arrived()) Arrive();
}

// Angles are compared the short way round: a rotation reading 359.99 degrees stands on a
// view of 0 degrees, and a move that never counted as arrived would never fire its view.
bool Menu2Controller::Arrived() const {
    if ((tmpPos - target->position()).sqrMagnitude() >= threshold * threshold) return false;
    const Vector3 a = tmpRot.eulerAngles(), b = target->rotation().eulerAngles();
    const float dx = engine::Mathf::DeltaAngle(a.x, b.x), dy = engine::Mathf::DeltaAngle(a.y, b.y),
                dz = engine::Mathf::DeltaAngle(a.z, b.z);
    // The three angles count together: 0.006 degrees off on each gives 0.000108, still above
    // 0.0001 for a threshold of 0.01.
    return dx * dx + dy * dy + dz * dz < threshold * threshold;
}

void Menu2Controller::Arrive() {
    moveToView = false;
    engine::Debug::Log("Stop");
    // The working pose is only near the point here, so the remainder is removed before the events
    // fire.
    cam->SetPositionAndRotation(target->position(), target->rotation());
    if (target == carPointView) {
        onCarView();
    } else if (target == nearPointView) {
        onNearView();
        if (auto* input = engine::Engine::Current().FindObjectOfType<engine::CharacterInput>())
            input->showWeapon = true;
    } else if (target == tpsPointView) {
        onTpsView();
    } else if (target == weaponPointView) {
        onWeaponView();
    }
}

void Menu2Controller::DumpState(DumpFields& out) const {
    out.emplace_back("moveToView", moveToView ? "true" : "false");
    const char* view = !target                     ? "none"
                       : target == nearPointView   ? "near"
                       : target == carPointView    ? "car"
                       : target == tpsPointView    ? "tps"
                       : target == weaponPointView ? "weapon"
                                                   : "far";
    out.emplace_back("target", view);
}
