#include "content/characters/DriverFigure.h"

#include "content/characters/DriverMotions.h"
#include "content/characters/Outfit.h"
#include "content/common/Parts.h"
#include "hunt/Passenger.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PoseRig.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

engine::Template DriverFigureTemplate() {
    return {"DriverFigure", [](GameObject& root) {
                BuildHunterModel(root, {0.35f, 0.4f, 0.22f});
                DressFigure(root);  // behind the wheel too he wears what the garage chose
                auto& rig = root.AddComponent<engine::PoseRig>();
                rig.rules["Idle"] = engine::PoseRules::Breathe("Body");
                AddDriveCarRules(rig);
                auto& animator = root.AddComponent<engine::Animator>();
                // "CarStatus" picks the boarding step's own motion within "Drive Car".
                animator.states = {{"Idle", 1.5f, true, 1},
                                   {"Drive Car", kDriveClipLength, false, 1, "CarStatus", DriveCarMotions()}};
                animator.parameters = {{"CarStatus", engine::AnimatorParameterType::Float, 0},
                                       {"DriveCar", engine::AnimatorParameterType::Bool, 0}};
                // Boarding keeps "DriveCar" set; once the door is shut behind him the figure
                // finishes its motion and stands at rest for the next boarding.
                animator.transitions = {{"Drive Car",
                                         "Idle",
                                         {{"DriveCar", engine::AnimatorConditionMode::IfNot, 0}},
                                         0.2f,
                                         true,
                                         1}};
                root.AddComponent<Passenger>();
            }};
}

}  // namespace content
