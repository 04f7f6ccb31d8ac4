#include "platform/packages/vehicle/DriveController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

Transform* FindChild(Transform& root, const std::string& name) {
    for (Transform* child : root.Children()) {
        if (child->gameObject().name == name) return child;
        if (Transform* deeper = FindChild(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

const NameTable* DriveController::Names() const {
    static const auto table = NameTable::Of<DriveController>([](auto& t) {
        t.Message("StartEngine", &DriveController::StartEngine);
        t.Message("KillEngine", &DriveController::KillEngine);
        t.Message("ResetUpright", &DriveController::ResetUpright);
    });
    return &table;
}

void DriveController::Awake() {
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb) {
        rb = &gameObject().AddComponent<Rigidbody>();
        rb->mass = chassis.mass;
    }
    rigidbody = rb;
    VehicleDesc desc = Describe(*rb);
    Physics& physics = Physics::Require();
    desc.userId = physics.NewUserId();
    body = std::make_unique<VehicleBody>(physics.world(), desc);
    if (body->Chassis().IsNull()) {
        Debug::LogError(fmt::format("DriveController on '{}': the car could not be built", name()));
        body.reset();
        return;
    }
    drive.settings = drivetrain;
    // Game code moving the car (a respawn, a script's teleport) stops it where it is put.
    physics.UseExternalBody(*rb, body->Chassis(), desc.userId, [this](const BodyPose& pose) {
        if (body) body->Teleport(pose);
    });
}

VehicleDesc DriveController::Describe(Rigidbody& rb) {
    Physics& physics = Physics::Require();
    VehicleDesc desc = chassis;
    desc.chassisShapes = physics.ShapesOf(rb);
    if (desc.chassisShapes.empty()) {
        // The stock 4x4's body, as colliders, so rays and triggers find the car.
        for (const ShapeDesc& s : VehicleDesc::FourByFour().chassisShapes) {
            auto& box = gameObject().AddComponent<BoxCollider>();
            box.center = Vector3(s.center);
            box.size = Vector3(s.halfExtents * 2.f);
        }
        desc.chassisShapes = physics.ShapesOf(rb);
    }
    desc.mass = rb.mass;
    desc.pose = {transform().position().glm(), transform().rotation().glm()};
    desc.layer = gameObject().layer;
    FindWheels(desc);
    return desc;
}

void DriveController::FindWheels(VehicleDesc& desc) {
    wheels.clear();
    wheelTurn.clear();
    std::vector<Transform*> found;
    for (const std::string& wheelName : wheelNames) {
        Transform* t = FindChild(transform(), wheelName);
        if (!t) break;
        found.push_back(t);
    }
    if (found.empty()) return;  // no drawn wheels: the stock ones, unseen
    if (found.size() != wheelNames.size()) {
        Debug::LogWarning(
            fmt::format("DriveController on '{}': wheel '{}' not found; the stock wheels are used", name(),
                        wheelNames[found.size()]));
        return;
    }
    const Quaternion inverse = Quaternion::Inverse(transform().rotation());
    const Vector3 origin = transform().position();
    desc.wheels.clear();
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The spring hangs a rest length above where the builder put the wheel's centre.
        Vector3 local = inverse * (found[i]->position() - origin);
        desc.wheels.push_back(
            {local.glm() + glm::vec3(0, desc.suspensionRestLength, 0), int(i) < steeredWheels});
        wheels.emplace_back(found[i]);
        wheelTurn.push_back(inverse * found[i]->rotation());
    }
}

float DriveController::CurrentSpeed() const {
    if (!body) return 0;
    // Over the ground: at rest the springs leave a small upward speed after each step.
    glm::vec3 v = body->Velocity();
    return glm::length(glm::vec2(v.x, v.z)) * 3.6f;
}

float DriveController::ForwardSpeed() const {
    return body ? body->SpeedKmh() : 0.f;
}

bool DriveController::Reversing() const {
    return body && controlEnabled && (drive.Gear() < 0 || (controls.throttle < 0 && ForwardSpeed() < -0.5f));
}

bool DriveController::Braking() const {
    if (!body || !controlEnabled) return false;
    // Pulling back while still rolling forward brakes before it reverses.
    return controls.brake > 0.05f || controls.handbrake ||
           (controls.throttle < -0.05f && ForwardSpeed() > 0.5f);
}

bool DriveController::Overturned() const {
    if (!body) return false;
    const glm::vec3 up = body->Pose().rotation * glm::vec3(0, 1, 0);
    return up.y < 0.6f || body->GroundedWheels() < 2;
}

// An upright car on its wheels stays as it is: the button is for a car on its side or roof.
void DriveController::ResetUpright() {
    if (body && Overturned()) body->ResetUpright();
}

// Nearly still with no pedal pressed (or no driver): the car stays where it stopped, on any
// slope, instead of creeping off down it.
bool DriveController::Parked() const {
    // Once held it stays held through a wheel's bounce off the ground or a small jolt.
    const float below = holding ? 2 * parkBelowKmh : parkBelowKmh;
    if (CurrentSpeed() >= below || body->GroundedWheels() < (holding ? 1 : 3)) return false;
    if (!controlEnabled) return true;
    return std::abs(controls.throttle) < 0.05f && controls.brake < 0.05f;
}

// Brakes alone let a heavy car slide down a steep bank a little at a time: a spring to the
// spot where it stopped takes up what the tyres do not.
void DriveController::HoldParked() {
    const glm::vec3 at = body->Pose().position;
    if (!holding || glm::length(at - holdAt) > 1.f) holdAt = at;  // a new stop, or it was moved
    holding = true;
    const glm::vec3 off = at - holdAt;
    const glm::vec3 v = body->Velocity();
    const float k = holdStiffness * holdStiffness, c = 2 * holdStiffness;
    const float mass = body->Desc().mass;
    body->AddForce(glm::vec3(-(k * off.x + c * v.x), 0, -(k * off.z + c * v.z)) * mass);
}

// Backwards the throttle fades out near the top reversing speed.
float DriveController::ReverseThrottle(float throttle) const {
    const float backwards = -ForwardSpeed();
    if (throttle >= 0 || backwards <= 0) return throttle;
    return throttle * std::clamp((maxReverseKmh - backwards) / 4.f, 0.f, 1.f);
}

void DriveController::Update() {
    if (readPlayerInput) controls = controlEnabled ? DriveControls::FromPlayer() : DriveControls{};
    if (controlEnabled && !resetKey.empty() && Input::GetKeyDown(resetKey)) ResetUpright();
}

void DriveController::FixedUpdate() {
    if (!body) return;
    if (engineRunning != drive.EngineRunning()) engineRunning ? drive.StartEngine() : drive.KillEngine();
    DriverInput input;
    if (controlEnabled) {
        input.throttle = ReverseThrottle(controls.throttle);
        input.brake = controls.brake;
        input.steer = controls.steer;
        input.handbrake = controls.handbrake;
    } else if (CurrentSpeed() >= parkBelowKmh) {
        // Left alone and rolling: a touch of brake, so a slope cannot keep it running away
        // from a driver who waits to get out.
        input.brake = coastBrake;
    }
    if (Parked()) {
        input.brake = 1;
        input.handbrake = true;
        HoldParked();
    } else {
        holding = false;
    }
    drive.Update(*body, input, Time::fixedDeltaTime());
}

void DriveController::LateUpdate() {
    if (!body) return;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        Transform* t = wheels[i].get();
        if (!t) continue;
        BodyPose pose = body->WheelPose(int(i));
        t->SetPositionAndRotation(Vector3(pose.position), Quaternion(pose.rotation) * wheelTurn[i]);
    }
}

void DriveController::OnDisable() {
    // The wheels keep the forces they were last given: leave them coasting, not driving.
    if (body) drive.Update(*body, DriverInput{}, Time::fixedDeltaTime());
}

void DriveController::OnDestroy() {
    if (!body) return;
    if (Physics* p = Physics::Current()) p->ReleaseExternalBody(body->Chassis());
    body.reset();  // the chassis leaves the world with it
}

}  // namespace engine
