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

void BuildHunterModel(GameObject& root, const Color& jacket) {
    const Color trousers{0.3f, 0.27f, 0.2f}, skin{0.86f, 0.68f, 0.55f}, boots{0.2f, 0.13f, 0.08f};
    for (float x : {-0.13f, 0.13f}) {
        GameObject& leg = AddAnchor(root, x < 0 ? "LegL" : "LegR", {x, 0.9f, 0});  // hinged at the hip
        AddPart(leg, "Thigh", PrimitiveType::Cube, {0, -0.42f, 0}, {0.2f, 0.85f, 0.22f}, trousers);
        AddPart(leg, "Boot", PrimitiveType::Cube, {0, -0.85f, 0.05f}, {0.22f, 0.12f, 0.32f}, boots);
    }
    GameObject& body = AddAnchor(root, "Body", {0, 0.9f, 0});
    AddPart(body, "Torso", PrimitiveType::Cube, {0, 0.32f, 0}, {0.5f, 0.65f, 0.3f}, jacket);
    for (float x : {-0.32f, 0.32f})
        AddPart(body, x < 0 ? "ArmL" : "ArmR", PrimitiveType::Cube, {x, 0.3f, 0}, {0.14f, 0.6f, 0.16f},
                jacket);
    GameObject& head = AddPart(body, "Head", PrimitiveType::Sphere, {0, 0.8f, 0}, {0.28f, 0.3f, 0.28f}, skin);
    AddPart(head, "Cap", PrimitiveType::Cylinder, {0, 0.35f, 0}, {1.05f, 0.12f, 1.05f}, {0.55f, 0.35f, 0.1f});
}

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
