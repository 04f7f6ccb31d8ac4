// The things that stand on the worlds' ground, each built once per world from a few
// primitives merged into one coloured mesh (with a coarse stand-in for far away) that every
// copy of it shares, so the renderer draws a whole kind in one instanced call. Sizes are in
// world units with the base at y = 0; an instance is scaled and turned by its placement.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace content {

struct WorldModel {
    struct Box {
        glm::vec3 center;  // model space
        glm::vec3 size;    // edge lengths, model space
    };
    std::shared_ptr<const engine::MeshData> mesh;
    engine::MeshLods lods;          // coarser stand-ins, shared by every copy
    std::vector<Box> solids;        // what the car and the walker bump into: trunks, not crowns
    std::vector<glm::vec4> crowns;  // balls the cameras keep out of: model-space centre xyz, radius w
    float footprint = 1;            // radius kept clear of other things, model units
    float settle = 0.5f;            // the base sits on the lowest ground this far round, model units
    float shade = 0;                // radius of the crown's shadow on the ground, model units
};

// Forest: a spruce-like pine of tiered cones, a round-crowned broadleaf, a green bush, a
// mossy boulder. `variant` 0 or 1 gives a second silhouette.
WorldModel PineTree(int variant);
// Eight tall trees grown together, for the thick of the woods (variant 1 has a few broadleaves).
WorldModel Grove(int variant);
WorldModel BroadleafTree(int variant);
// Savanna: an umbrella acacia, a dry thorn bush, a red termite mound.
WorldModel AcaciaTree(int variant);
WorldModel Bush(const glm::vec4& leaves);
WorldModel TermiteMound();
// A patch of tall grass tufts, nothing solid.
WorldModel GrassPatch(const glm::vec4& straw);
// A lumpy stone; `mossy` greens its top. `variant` picks the lumps.
WorldModel Boulder(int variant, const glm::vec4& stone, bool mossy);

// A flat disc facing up, for a pond's surface.
engine::MeshData WaterDisc(float radius, int segments);

}  // namespace content
