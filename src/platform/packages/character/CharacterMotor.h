// The walking hunter, on the hunter's root (its origin at the feet). A capsule body that the
// simulation moves stands on the terrain and colliders, falls when nothing is below and is
// stopped by walls. The "Horizontal" and "Vertical" axes (the move stick, WASD, the arrows,
// the pad's left stick) walk it relative to where it faces; "left shift", the pad's left
// stick button or the HUD's `sprint` run it. CharacterLook turns it.
//
// The capsule comes from the CapsuleCollider on the object (added if missing: 0.35 x 1.8)
// and the weight from its Rigidbody (added if missing, 75 kg); the Rigidbody's rotation is
// frozen, as facing is the look's business. Game code moving the transform teleports it.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/math/Vector3.h"
#include "platform/physics/CharacterBody.h"

namespace engine {

class Rigidbody;

class CharacterMotor : public Behaviour {
public:
    // Authored.
    float walkSpeed = 4;  // world units per second
    float runSpeed = 7;   // world units per second
    std::string runKey = "left shift";
    std::string runPadButton = "left stick";  // the stick pressed in
    float turnSpeedX = 3;                     // degrees of yaw per unit of look input
    float turnSpeedY = 3;                     // degrees of pitch per unit of look input
    float drawTime = 0.5f;                    // seconds from showing the rifle until it is raised
    CharacterDesc tuning;  // acceleration, slope limit; size and mass come from the components

    // Play state.
    bool movementEnabled = true;  // false: the axes do not move it (it still stands and falls)
    bool sprint = false;          // held by an on-screen run button
    bool weaponReady = false;     // the rifle is raised and may fire
    bool zooming = false;         // looking through the scope

    bool running() const;
    bool IsGrounded() const { return body && body->IsGrounded(); }
    Vector3 velocity() const;  // world units per second
    CharacterBody* characterBody() const { return body.get(); }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    // ---- run-time ----
    std::unique_ptr<CharacterBody> body;
    Ref<Rigidbody> rigidbody;
    float drawn = 0;  // seconds the rifle has been out
};

}  // namespace engine
