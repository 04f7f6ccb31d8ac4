#include "content/characters/DriverMotions.h"

#include <cmath>
#include <string>

namespace content {

using engine::PoseChannel;
using engine::PoseMotion;
using engine::PoseRule;
using engine::PoseShape;

namespace {

// Poses of the three resting points, as offsets from standing (degrees; minus is forward for
// a leg, plus leans the body forward).
constexpr float kStoopLegs = -45, kStoopLean = 20;                   // inside the door, bent
constexpr float kSeatLegs = -85, kSeatLean = -5, kWheelReach = -60;  // seated, hands on the wheel
constexpr float kStoopDrop = -0.15f,
                kSeatDrop = -0.4f;  // how far the hips go down; seated, the head clears the roof
constexpr float kShoulder = 0.3f;   // an arm hangs this far below its shoulder from its middle

PoseMotion Hold(const char* part, PoseChannel channel, float amount) {
    return {part, channel, PoseShape::Ramp, amount, 1, 0, 0};  // a ramp done at once: held
}
PoseMotion Shaped(const char* part, PoseChannel channel, PoseShape shape, float amount, float rampEnd = 1) {
    return {part, channel, shape, amount, 1, 0, rampEnd};
}

// The whole figure but its feet down by `amount` (the legs hang from the hips).
void Lower(PoseRule& r, float amount, PoseShape shape, float rampEnd = 1) {
    for (const char* part : {"LegL", "LegR", "Body"})
        r.motions.push_back(Shaped(part, PoseChannel::MoveY, shape, amount, rampEnd));
}

// An arm swung forward by `degrees` (negative) about its shoulder: the arm is turned about its
// middle, so its middle moves up and forward as well.
void Reach(PoseRule& r, const char* arm, float degrees, PoseShape shape, float rampEnd = 1) {
    const float rad = degrees * 3.14159265f / 180;
    r.motions.push_back(Shaped(arm, PoseChannel::TurnX, shape, degrees, rampEnd));
    r.motions.push_back(Shaped(arm, PoseChannel::MoveY, shape, kShoulder * (1 - std::cos(rad)), rampEnd));
    r.motions.push_back(Shaped(arm, PoseChannel::MoveZ, shape, -kShoulder * std::sin(rad), rampEnd));
}

// 1: standing at the door, the near hand reaches for the handle and swings it open.
PoseRule ReachForDoor() {
    PoseRule r;
    Reach(r, "Body/ArmL", -75, PoseShape::Pulse);
    r.motions.push_back(Shaped("Body", PoseChannel::TurnX, PoseShape::Pulse, 10));
    return r;
}

// 2: one foot up over the sill, ducking under the roof.
PoseRule StepIn() {
    PoseRule r;
    for (const char* leg : {"LegL", "LegR"})
        r.motions.push_back(Shaped(leg, PoseChannel::TurnX, PoseShape::Ramp, kStoopLegs));
    r.motions.push_back(Shaped("LegL", PoseChannel::TurnX, PoseShape::Pulse, -35));
    r.motions.push_back(Shaped("Body", PoseChannel::TurnX, PoseShape::Ramp, kStoopLean));
    Lower(r, kStoopDrop, PoseShape::Ramp);
    return r;
}

// 3: stooped inside, the near arm reaches out sideways and pulls the door shut.
PoseRule PullDoorShut() {
    PoseRule r;
    for (const char* leg : {"LegL", "LegR"})
        r.motions.push_back(Hold(leg, PoseChannel::TurnX, kStoopLegs));
    r.motions.push_back(Hold("Body", PoseChannel::TurnX, kStoopLean));
    Lower(r, kStoopDrop, PoseShape::Ramp, 0);
    r.motions.push_back(Shaped("Body/ArmL", PoseChannel::TurnZ, PoseShape::Pulse, -65));
    return r;
}

// 7: down into the seat, then both hands up to the wheel; the end is held while driving.
PoseRule SitDown() {
    PoseRule r;
    for (const char* leg : {"LegL", "LegR"}) {
        r.motions.push_back(Hold(leg, PoseChannel::TurnX, kStoopLegs));
        r.motions.push_back(Shaped(leg, PoseChannel::TurnX, PoseShape::Ramp, kSeatLegs - kStoopLegs, 0.6f));
    }
    r.motions.push_back(Hold("Body", PoseChannel::TurnX, kStoopLean));
    r.motions.push_back(Shaped("Body", PoseChannel::TurnX, PoseShape::Ramp, kSeatLean - kStoopLean, 0.6f));
    Lower(r, kStoopDrop, PoseShape::Ramp, 0);
    Lower(r, kSeatDrop - kStoopDrop, PoseShape::Ramp, 0.6f);
    for (const char* arm : {"Body/ArmL", "Body/ArmR"})
        Reach(r, arm, kWheelReach, PoseShape::Ramp);
    return r;
}

// 5: hands off the wheel, swing out, the near foot first, and stand up by the door.
PoseRule StepOut() {
    PoseRule r;
    for (const char* leg : {"LegL", "LegR"})
        r.motions.push_back(Shaped(leg, PoseChannel::TurnX, PoseShape::RampBack, kSeatLegs));
    r.motions.push_back(Shaped("LegL", PoseChannel::TurnX, PoseShape::Pulse, -30));
    r.motions.push_back(Shaped("Body", PoseChannel::TurnX, PoseShape::RampBack, kSeatLean));
    r.motions.push_back(Shaped("Body", PoseChannel::TurnX, PoseShape::Pulse, 25));  // ducking out
    Lower(r, kSeatDrop, PoseShape::RampBack);
    for (const char* arm : {"Body/ArmL", "Body/ArmR"})
        Reach(r, arm, kWheelReach, PoseShape::RampBack, 0.4f);
    return r;
}

// 6: outside, turning to the door and pushing it shut with the near hand.
PoseRule ShutDoor() {
    PoseRule r;
    r.motions.push_back(Shaped("Body", PoseChannel::TurnY, PoseShape::Pulse, -30));
    Reach(r, "Body/ArmL", -50, PoseShape::Pulse);
    return r;
}

}  // namespace

std::vector<engine::AnimatorMotion> DriveCarMotions() {
    return {{1, "Reach For Door"}, {2, "Step In"},  {3, "Pull Door Shut"},
            {7, "Sit Down"},       {5, "Step Out"}, {6, "Shut Door"}};
}

void AddDriveCarRules(engine::PoseRig& rig) {
    rig.rules["Reach For Door"] = ReachForDoor();
    rig.rules["Step In"] = StepIn();
    rig.rules["Pull Door Shut"] = PullDoorShut();
    rig.rules["Sit Down"] = SitDown();
    rig.rules["Step Out"] = StepOut();
    rig.rules["Shut Door"] = ShutDoor();
}

}  // namespace content
