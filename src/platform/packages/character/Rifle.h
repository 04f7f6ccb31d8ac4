// The hunter's rifle, on the hunter's root. Fire (the on-screen button's Fire(), a real left
// mouse click in the world, the fire key, the pad's right trigger, the "Fire" message) finds
// the point under the crosshair with a ray from the camera (up to `range`, past the hunter's
// own body and through trigger zones), flies the bullet from the muzzle to it, and sends "OnHit" with a
// HitInfo to the object struck, or to the nearest object above it that answers. A shot
// needs the rifle raised (the motor's weaponReady) and `fireInterval` since the last one.
// The scope (Zoom, ToggleZoom; the pad's left trigger, "z") narrows the field of view and
// sets the motor's zooming flag; lowering the rifle takes the eye off it.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventList.h"
#include "platform/engine/Object.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class GameObject;

class Rifle : public Behaviour {
public:
    // Authored.
    float damage = 50;                              // hit points a hit takes, sent with "OnHit"
    float range = 300;                              // world units
    float fireInterval = 1;                         // seconds between shots: the bolt is worked in between
    float normalFieldOfView = 60;                   // degrees
    float zoomFieldOfView = 20;                     // degrees through the scope
    int layerMask = Physics::DefaultRaycastLayers;  // layers a bullet can strike
    bool mouseFires = true;  // the left mouse button fires (desktop); the touch HUD turns it off
    std::string zoomKey = "z";
    std::string fireKey = "space";            // a key that fires, on foot
    Vector3 muzzleOffset{0.3f, 1.45f, 0.6f};  // where the bullet leaves, in the hunter's frame
    Ref<GameObject> model;                    // shown while the input's showWeapon is set; may be empty
    EventList<> onShot;  // a shot went off, whichever control fired it: the level hears the bang

    bool Fire();  // true when a shot went off
    void Zoom();
    void Unzoom();
    void ToggleZoom();
    bool zooming() const;

    // Run-time.
    int shotsFired = 0;
    std::optional<RaycastHit> lastHit;  // what the last shot struck, if anything

    void Update() override;
    const NameTable* Names() const override;
    void DumpState(DumpFields& out) const override;

private:
    void SetFieldOfView(float degrees);
    void FireMessage() { Fire(); }
    Vector3 Muzzle() const;
    Vector3 AimPoint(Physics& physics, Physics::Query query) const;  // what the crosshair marks
    bool MouseFiresNow() const;

    // ---- run-time ----
    double nextShot = 0;  // game time the bolt is back
};

}  // namespace engine
