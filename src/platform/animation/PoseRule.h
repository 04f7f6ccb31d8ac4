// How a clip moves a model built from primitives: a list of simple motions of named parts,
// each a function of the place in the clip's pass (0 at the start, 1 at the end). Content
// authors give each clip or state name a rule on the model's PoseRig:
//
//     rig.rules["Walk"] = PoseRules::Walk({"LegFL", "LegBR"}, {"LegFR", "LegBL"});
//     rig.rules["Run"]  = PoseRules::Run({"LegFL", "LegBR"}, {"LegFR", "LegBL"}, "Body");
//     rig.rules["Death"] = PoseRules::TipOver("Body");
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class PoseChannel { TurnX, TurnY, TurnZ, MoveX, MoveY, MoveZ };

enum class PoseShape {
    Swing,     // amount * sin(2 pi (cycles t + phase)): legs, a bobbing body
    Ramp,      // 0 to amount by `rampEnd`, eased, then held: tipping over, sitting down, opening
    RampBack,  // amount to 0 by `rampEnd`: closing a door, standing up
    Pulse,     // 0 to amount at mid-pass and back: a door that opens and shuts in one clip
};

struct PoseMotion {
    std::string part;  // path of a child transform under the rig: "LegFL", "Body/Head"
    PoseChannel channel = PoseChannel::TurnX;
    PoseShape shape = PoseShape::Swing;
    float amount = 0;   // peak offset from the rest pose: degrees for turns, local units for moves
    float cycles = 1;   // Swing: whole swings per pass (whole numbers keep a loop seamless)
    float phase = 0;    // Swing: 0..1 of a swing; 0.5 swings opposite to 0
    float rampEnd = 1;  // Ramp, RampBack: place in the pass where the motion is complete
    mutable int resolvedPart = -1;  // the rig's part index, found once (alike in rigs sharing rules)

    float Sample(float t) const;  // the offset at place t (0..1) in the pass
};

struct PoseRule {
    std::vector<PoseMotion> motions;
};

// Ready-made rules. "Pass" is one play of the clip; a loop repeats it.
namespace PoseRules {
// Legs of group A swing forward while group B swings back, `strides` times per pass.
PoseRule Walk(const std::vector<std::string>& legsA, const std::vector<std::string>& legsB,
              float swingDegrees = 25, float strides = 1);
// A wider, quicker swing than walking, with the body bobbing twice a stride.
PoseRule Run(const std::vector<std::string>& legsA, const std::vector<std::string>& legsB,
             const std::string& body = "", float swingDegrees = 40, float strides = 2);
// The body rolls onto its side and lies there.
PoseRule TipOver(const std::string& body, float degrees = 90, float overBy = 0.5f);
// A door (or bonnet, or gate) yawing open and shut again within one pass.
PoseRule DoorOpenClose(const std::string& door, float degrees = 70);
PoseRule DoorOpen(const std::string& door, float degrees = 70);
PoseRule DoorClose(const std::string& door, float degrees = 70);
// A seated figure lowering into its seat.
PoseRule SitDown(const std::string& figure, float drop = 0.3f, float seatedBy = 0.6f);
// A slight rise and fall, so a standing animal does not look frozen.
PoseRule Breathe(const std::string& body, float rise = 0.01f);
}  // namespace PoseRules

}  // namespace engine
