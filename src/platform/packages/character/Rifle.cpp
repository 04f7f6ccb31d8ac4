#include "platform/packages/character/Rifle.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/packages/character/CharacterInput.h"
#include "platform/packages/character/CharacterLook.h"
#include "platform/packages/character/CharacterMotor.h"
#include "platform/packages/character/HitInfo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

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
    const CharacterLook* look = GetComponent<CharacterLook>();
    Vector3 origin = look ? look->AimOrigin() : transform().position() + Vector3::up() * 1.6f;
    Vector3 direction = (look ? look->AimDirection() : transform().forward()).normalized();
    // The camera stands behind the hunter: start the bullet level with the hunter, so a
    // bush between the lens and the shoulder does not stop it.
    float behind = Vector3::Dot(transform().position() - origin, direction);
    if (behind > 0) origin += direction * behind;
    Physics::Query query;
    query.maxDistance = range;
    query.layerMask = layerMask;
    query.hitTriggers = false;
    if (const Rigidbody* rb = GetComponent<Rigidbody>()) query.ignore = rb->body();
    auto hit = physics->Cast(origin, direction, query);
    if (!hit || !hit->collider) {
        onShot.Invoke();  // a miss is heard as well as a hit
        return true;
    }
    lastHit = hit;

    HitInfo info(damage);
    info.point = hit->point;
    info.normal = hit->normal;
    info.distance = hit->distance + std::max(0.f, behind);
    // The struck part, or the nearest object above it that takes hits (an animal's body
    // under its root).
    Ref<Collider> struck = hit->collider;
    for (Transform* t = &struck->transform(); t; t = t->parent())
        if (t->gameObject().SendMessage("OnHit", info) > 0) break;
    onShot.Invoke();  // after the hit: an animal struck dead does not first bolt from the bang
    return true;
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

void Rifle::Update() {
    const CharacterInput* input = GetComponent<CharacterInput>();
    const bool shown = !input || input->showWeapon;
    if (GameObject* m = model.get(); m && m->activeSelf() != shown) m->SetActive(shown);
    const CharacterMotor* motor = GetComponent<CharacterMotor>();
    if (zooming() && motor && !motor->weaponReady) Unzoom();

    if ((mouseFires && Input::GetMouseButtonDown(0)) || Input::GetPadButtonDown("right trigger")) Fire();
    if (Input::GetPadButtonDown("left trigger") || (!zoomKey.empty() && Input::GetKeyDown(zoomKey)))
        ToggleZoom();
}

}  // namespace engine
