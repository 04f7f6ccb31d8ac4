#include "content/characters/DriverFigure.h"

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
                auto& rig = root.AddComponent<engine::PoseRig>();
                rig.rules["Idle"] = engine::PoseRules::Breathe("Body");
                rig.rules["Drive Car"] = engine::PoseRules::Walk({"LegL"}, {"LegR"}, 20, 1);
                auto& animator = root.AddComponent<engine::Animator>();
                animator.states = {{"Idle", 1.5f, true, 1}, {"Drive Car", kDriveClipLength, false, 1}};
                animator.parameters = {{"CarStatus", engine::AnimatorParameterType::Float, 0},
                                       {"DriveCar", engine::AnimatorParameterType::Bool, 0}};
                root.AddComponent<Passenger>();
            }};
}

}  // namespace content
