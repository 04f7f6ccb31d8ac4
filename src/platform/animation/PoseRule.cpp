/*
 * Turns a place in a clip's pass into an offset from the rest pose, and builds ready-made rules as
 * lists of such motions. The builders only fill in data; PoseRig samples the motions of each
 * playing rule, scales them by blend weight and sums them per part. Sampling keeps no state, so
 * the same place gives the same offset.
 */
#include "platform/animation/PoseRule.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

float PoseMotion::Sample(float t) const {
    switch (shape) {
        case PoseShape::Swing:
            return amount * std::sin(2 * Mathf::PI * (cycles * t + phase));
        case PoseShape::Ramp:
            // A rampEnd of 0 or less counts as complete at once and avoids the division. With 0.5,
            // place 0.25 is halfway: 45 of 90 degrees.
            return amount * Mathf::SmoothStep(0, 1, rampEnd > 0 ? t / rampEnd : 1);
        case PoseShape::RampBack:
            return amount * (1 - Mathf::SmoothStep(0, 1, rampEnd > 0 ? t / rampEnd : 1));
        case PoseShape::Pulse:
            // Without the clamp, a place past 1 would turn the sine negative and swing the part
            // the other way.
            return amount * std::sin(Mathf::PI * Mathf::Clamp01(t));
    }
    return 0;
}

namespace PoseRules {

namespace {
void AddLegs(PoseRule& r, const std::vector<std::string>& legs, float degrees, float strides, float phase) {
    for (const auto& leg : legs)
        r.motions.push_back({leg, PoseChannel::TurnX, PoseShape::Swing, degrees, strides, phase, 1});
}
}  // namespace

PoseRule Walk(const std::vector<std::string>& legsA, const std::vector<std::string>& legsB,
              float swingDegrees, float strides) {
    PoseRule r;
    AddLegs(r, legsA, swingDegrees, strides, 0);
    AddLegs(r, legsB, swingDegrees, strides, 0.5f);
    return r;
}

PoseRule Run(const std::vector<std::string>& legsA, const std::vector<std::string>& legsB,
             const std::string& body, float swingDegrees, float strides) {
    PoseRule r = Walk(legsA, legsB, swingDegrees, strides);
    // Phase 0.25 starts the body at its top, +0.04. With 2 strides, place 0.125 has the legs at
    // full swing and the body lowest, at -0.04.
    if (!body.empty())
        r.motions.push_back({body, PoseChannel::MoveY, PoseShape::Swing, 0.04f, strides * 2, 0.25f, 1});
    return r;
}

PoseRule TipOver(const std::string& body, float degrees, float overBy) {
    return {{{body, PoseChannel::TurnZ, PoseShape::Ramp, degrees, 1, 0, overBy}}};
}

PoseRule DoorOpenClose(const std::string& door, float degrees) {
    return {{{door, PoseChannel::TurnY, PoseShape::Pulse, degrees, 1, 0, 1}}};
}

PoseRule DoorOpen(const std::string& door, float degrees) {
    return {{{door, PoseChannel::TurnY, PoseShape::Ramp, degrees, 1, 0, 1}}};
}

PoseRule DoorClose(const std::string& door, float degrees) {
    return {{{door, PoseChannel::TurnY, PoseShape::RampBack, degrees, 1, 0, 1}}};
}

PoseRule SitDown(const std::string& figure, float drop, float seatedBy) {
    return {{{figure, PoseChannel::MoveY, PoseShape::Ramp, -drop, 1, 0, seatedBy}}};
}

PoseRule Breathe(const std::string& body, float rise) {
    return {{{body, PoseChannel::MoveY, PoseShape::Swing, rise, 1, 0, 1}}};
}

}  // namespace PoseRules

}  // namespace engine
