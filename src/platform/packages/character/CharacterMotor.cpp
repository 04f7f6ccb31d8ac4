/*
 * Walks a capsule body through the physics world from input axes and times the raising of the
 * rifle. Awake builds the body from the object's components and registers it with Physics;
 * FixedUpdate then steers and steps it, while Update runs the separate draw timer. The body is
 * null before Awake and after OnDestroy, so the methods that use it check first.
 */
#include "platform/packages/character/CharacterMotor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/packages/character/CharacterInput.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void CharacterMotor::Awake() {
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb) {
        rb = &gameObject().AddComponent<Rigidbody>();
        rb->mass = 75;
    }
    rb->constraints |= Rigidbody::FreezeRotation;
    rigidbody = rb;
    CapsuleCollider* capsule = GetComponent<CapsuleCollider>();
    if (!capsule) {
        capsule = &gameObject().AddComponent<CapsuleCollider>();
        capsule->radius = 0.35f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
    }
    Vector3 scale = transform().lossyScale();
    CharacterDesc desc = tuning;
    desc.feet = transform().position().glm();
    desc.radius = capsule->radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
    // A capsule can't be shorter than its two round ends. Scaled by (2, 0.5, 1), the default 0.35
    // x 1.8 gets radius 0.7 and height 0.9, raised here to 1.4.
    desc.height = std::max(capsule->height * std::fabs(scale.y), 2 * desc.radius);
    if (std::fabs(capsule->center.y - capsule->height / 2) > 1e-3f)
        Debug::LogWarning(fmt::format(
            "CharacterMotor on '{}': the capsule stands on the object's origin; its center is ignored",
            name()));
    desc.mass = rb->mass;
    desc.layer = gameObject().layer;
    Physics& physics = Physics::Require();
    desc.userId = physics.NewUserId();
    body = std::make_unique<CharacterBody>(physics.world(), desc);
    // The callback captures this, so OnDestroy has to release the registration before the motor
    // goes away.
    physics.UseExternalBody(*rb, body->Handle(), desc.userId, [this](const BodyPose& pose) {
        if (body) body->Teleport(pose.position);
    });
}

bool CharacterMotor::running() const {
    return sprint || Input::GetKey(runKey) || Input::GetPadButton(runPadButton);
}

Vector3 CharacterMotor::velocity() const {
    return body ? Vector3(body->Velocity()) : Vector3();
}

void CharacterMotor::FixedUpdate() {
    if (!body) return;
    Vector3 wish;
    if (movementEnabled) {
        // Relative to where the hunter faces, on the level.
        Vector3 forward = transform().forward();
        // Dropping y and normalizing again keeps full walking speed when the object is pitched.
        forward = Vector3(forward.x, 0, forward.z).normalized();
        Vector3 right(forward.z, 0, -forward.x);
        wish = right * Input::GetAxis("Horizontal") + forward * Input::GetAxis("Vertical");
        // Both axes at 1 give a length of about 1.41, which would walk diagonally at 5.7 instead
        // of 4. Shorter input is left alone, so a half-tilted stick walks at half speed.
        if (wish.sqrMagnitude() > 1) wish = wish.normalized();
        wish *= running() ? runSpeed : walkSpeed;
    }
    // Runs with a zero wish too, so the body still gets its step while movement is disabled.
    body->SetDesiredVelocity(wish.glm());
    body->Update(Time::fixedDeltaTime());
}

void CharacterMotor::Update() {
    const CharacterInput* input = GetComponent<CharacterInput>();
    if (input && !input->showWeapon) {
        // Starting again from zero makes the next showing wait the full drawTime.
        drawn = 0;
        weaponReady = false;  // lowered at once
        return;
    }
    drawn = std::min(drawn + Time::deltaTime(), drawTime);
    weaponReady = drawn >= drawTime;
}

void CharacterMotor::OnDestroy() {
    if (!body) return;
    // The handle is read from the body, so the release must come before the reset.
    if (Physics* p = Physics::Current()) p->ReleaseExternalBody(body->Handle());
    body.reset();
}

}  // namespace engine
