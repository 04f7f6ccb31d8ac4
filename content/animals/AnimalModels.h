// The drawn model of each species, built from primitives under the animal's "Myself" child:
// a "Body" hinge at hip height carrying the torso, four legs hinged at the hips
// ("Body/LegFL", "Body/LegFR", "Body/LegBL", "Body/LegBR") and a "Body/Head" hinge, plus
// what tells the species apart (antlers, trunk, mane, stripes ...).
#pragma once

#include "hunt/Animal.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Vector3.h"

namespace content {

struct AnimalShape {
    engine::Vector3 bounds;  // width, height, length of the standing animal, world units
    float hipHeight = 0;     // height of the Body hinge above the ground
    float mass = 1;          // kg, for its body
};

AnimalShape BuildAnimalModel(engine::GameObject& myself, Animal animal);

}  // namespace content
