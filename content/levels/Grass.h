// Grass tufts round the camera over a world's ground: off the track, out of the water.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace content {

class WorldGround;
struct Pond;

struct GrassLook {
    glm::vec4 base;    // colour at the roots, RGBA 0..1
    glm::vec4 tip;     // colour at the blade tips
    float size = 1;    // scale of a tuft (about half a metre tall at 1)
    float trackClear;  // world units from the track's centre line kept bare
};

void AddGrass(engine::GameObject& world, const WorldGround& ground, const Pond& water, const GrassLook& look);

}  // namespace content
