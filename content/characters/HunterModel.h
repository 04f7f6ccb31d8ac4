// The hunter's figure, built from primitives facing +Z with the feet at the origin, and his
// rifle held in both hands. Named parts, for the pose rules and for the garage's outfits:
//
//   "LegL", "LegR"                 hips; "LegL/Knee", "LegR/Knee" the knees
//   "Body"                         the hips' hinge carrying everything above
//   "Body/ArmL", "Body/ArmR"       shoulders; ".../Elbow" the elbows, posed round the rifle
//   "Body/Head"                    the neck's hinge, with the attach points
//   "Body/Head/HatPoint"           on the crown: a hat's origin (the built-in cap hangs here)
//   "Body/Head/GlassesPoint"       on the bridge of the nose, facing forward
//   "Body/Head/BeardPoint"         on the chin
//   "Body/Rifle"                   the rifle, its grip in the right hand
//
// Every jacket part shares one material (HunterClothes) and so do the trousers, so a garage
// recolours an outfit by changing one colour.
#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace content {

struct HunterClothes {
    std::shared_ptr<engine::Material> jacket;    // torso, shoulders and sleeves
    std::shared_ptr<engine::Material> trousers;  // hips and legs
};

// The figure under `root`; returns its clothes' shared materials.
HunterClothes BuildHunterModel(engine::GameObject& root, const engine::Color& jacket);

// The rifle under the figure's "Body", lying in both hands; returns its root ("Body/Rifle").
engine::GameObject& AddHunterRifle(engine::GameObject& figure);

// The clothes of a figure built by BuildHunterModel, found again from its parts.
HunterClothes FindHunterClothes(engine::GameObject& figure);

// Walks and runs at the figure's pace, for an object moved by something else (the character
// motor): the stride follows the ground covered, not the clock; he splashes where he wades.
void AddHunterStride(engine::GameObject& figure);

}  // namespace content
