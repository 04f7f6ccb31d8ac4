#include "platform/packages/character/Rifle.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/packages/character/CharacterInput.h"
#include "platform/packages/character/CharacterLook.h"
#include "platform/packages/character/CharacterMotor.h"
#include "platform/packages/character/HitInfo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiSystem.h"

namespace engine {

const NameTable* Rifle::Names() const {
    static const auto table = NameTable::Of<Rifle>([](auto& t) {
        t.Message("Fire", &Rifle::FireMessage);
        t.Message("Zoom", &Rifle::Zoom);
        t.Message("Unzoom", &Rifle::Unzoom);
        t.Message("ToggleZoom", &Rifle::ToggleZoom);
    });
    return &table;
}

void Rifle::DumpState(DumpFields& out) const {
    auto vec = [](Vector3 v) { return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", v.x, v.y, v.z); };
    out.emplace_back("shotsFired", std::to_string(shotsFired));
    out.emplace_back("zooming", zooming() ? "true" : "false");
    if (const CharacterLook* look = GetComponent<CharacterLook>()) {
        out.emplace_back("aimOrigin", vec(look->AimOrigin()));
        out.emplace_back("aimDirection", vec(look->AimDirection()));
    }
    if (lastHit) {
        out.emplace_back("lastHitPoint", vec(lastHit->point));
        out.emplace_back("lastHitName", lastHit->collider ? lastHit->collider->name() : "");
    }
}

bool Rifle::zooming() const {
    const CharacterMotor* motor = GetComponent<CharacterMotor>();
    return motor && motor->zooming;
}

bool Rifle::Fire() {
    const CharacterMotor* motor = GetComponent<CharacterMotor>();
    if (motor && !motor->weaponReady) return false;
    const double now = Engine::Current().time().time;
    if (now + 1e-6 < nextShot) return false;
    nextShot = now + fireInterval;
    ++shotsFired;
    lastHit.reset();

    Physics* physics = Physics::Current();
    if (!physics) {
        onShot.Invoke();
        return true;
    }
    Physics::Query query;
    query.maxDistance = range;
    query.layerMask = layerMask;
    query.hitTriggers = false;
    if (const Rigidbody* rb = GetComponent<Rigidbody>()) query.ignore = rb->body();
    // The crosshair marks the point the shot strikes: a ray from the camera through it finds
    // the point, then the bullet flies from the muzzle to it.
    const Vector3 target = AimPoint(*physics, query);
    const Vector3 from = Muzzle();
    const Vector3 path = target - from;
    query.maxDistance = path.magnitude() + 0.05f;
    auto hit = query.maxDistance > 0.06f ? physics->Cast(from, path.normalized(), query) : std::nullopt;
    if (!hit || !hit->collider) {
        onShot.Invoke();  // a miss is heard as well as a hit
        return true;
    }
    lastHit = hit;

    HitInfo info(damage);
    info.point = hit->point;
    info.normal = hit->normal;
    info.distance = hit->distance;
    // The struck part, or the nearest object above it that takes hits (an animal's body
    // under its root).
    Ref<Collider> struck = hit->collider;
    for (Transform* t = &struck->transform(); t; t = t->parent())
        if (t->gameObject().SendMessage("OnHit", info) > 0) break;
    onShot.Invoke();  // after the hit: an animal struck dead does not first bolt from the bang
    return true;
}

Vector3 Rifle::Muzzle() const {
    return transform().position() + Quaternion::Euler(0, transform().eulerAngles().y, 0) * muzzleOffset;
}

Vector3 Rifle::AimPoint(Physics& physics, Physics::Query query) const {
    const CharacterLook* look = GetComponent<CharacterLook>();
    Vector3 origin = look ? look->AimOrigin() : transform().position() + Vector3::up() * 1.6f;
    Vector3 direction = (look ? look->AimDirection() : transform().forward()).normalized();
    // The camera stands behind the hunter: what lies between the lens and his shoulder (a
    // bush the camera was pulled past) is not what the crosshair marks.
    const float behind = std::max(0.f, Vector3::Dot(transform().position() - origin, direction));
    origin += direction * behind;
    query.maxDistance = std::max(0.f, range - behind);
    if (auto hit = physics.Cast(origin, direction, query)) return hit->point;
    return origin + direction * query.maxDistance;
}

void Rifle::SetFieldOfView(float degrees) {
    if (CharacterLook* look = GetComponent<CharacterLook>()) look->fieldOfView = degrees;
}

void Rifle::Zoom() {
    CharacterMotor* motor = GetComponent<CharacterMotor>();
    if (motor && !motor->weaponReady) return;
    if (motor) motor->zooming = true;
    SetFieldOfView(zoomFieldOfView);
}

void Rifle::Unzoom() {
    if (CharacterMotor* motor = GetComponent<CharacterMotor>()) motor->zooming = false;
    SetFieldOfView(normalFieldOfView);
}

void Rifle::ToggleZoom() {
    if (zooming())
        Unzoom();
    else
        Zoom();
}

// A real mouse's left click in the world. A finger standing in for the mouse does not fire
// (a tap to look around is not a shot), and neither does a click on a button.
bool Rifle::MouseFiresNow() const {
    if (!mouseFires || !Input::GetMouseButtonDown(0) || Input::mouseIsTouch()) return false;
    UiSystem* ui = UiSystem::Current();
    if (!ui) return true;
    const Vector3 m = Input::mousePosition();
    const UiSystem::Hit over = ui->Raycast(Vector2(m.x, m.y));
    return !over.button && !over.slider;
}

void Rifle::Update() {
    const CharacterInput* input = GetComponent<CharacterInput>();
    const bool shown = !input || input->showWeapon;
    if (GameObject* m = model.get(); m && m->activeSelf() != shown) m->SetActive(shown);
    const CharacterMotor* motor = GetComponent<CharacterMotor>();
    if (zooming() && motor && !motor->weaponReady) Unzoom();

    const bool keyFires = !fireKey.empty() && Input::GetKeyDown(fireKey);
    if (MouseFiresNow() || keyFires || Input::GetPadButtonDown("right trigger")) Fire();
    if (Input::GetPadButtonDown("left trigger") || (!zoomKey.empty() && Input::GetKeyDown(zoomKey)))
        ToggleZoom();
}

}  // namespace engine
