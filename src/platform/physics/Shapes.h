// What a physics object is made of: one or more primitive shapes placed in the body's own
// frame, or a terrain height field. These are plain descriptions; the world builds the
// collision shapes from them.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 halfExtents{0.5f};     // box: half the size along each local axis, world units
    float radius = 0.5f;             // sphere and capsule, world units
    float height = 2;                // capsule: end to end along local Y, caps included
    glm::vec3 center{0};             // offset from the body's origin, body-local
    glm::quat rotation{1, 0, 0, 0};  // orientation in the body's frame

    static ShapeDesc Box(glm::vec3 halfExtents, glm::vec3 center = glm::vec3(0),
                         glm::quat rotation = glm::quat(1, 0, 0, 0));
    static ShapeDesc Sphere(float radius, glm::vec3 center = glm::vec3(0));
    static ShapeDesc Capsule(float radius, float height, glm::vec3 center = glm::vec3(0),
                             glm::quat rotation = glm::quat(1, 0, 0, 0));

    float Volume() const;  // cubic world units; weights the body's centroid
};

struct BodyDesc {
    BodyKind kind = BodyKind::Static;
    bool isTrigger = false;         // reports overlaps, never pushes or is pushed
    std::vector<ShapeDesc> shapes;  // at least one
    BodyPose pose;                  // where the body's origin starts
    uint64_t userId = 0;            // the owner's id, handed back in hits and events
    int layer = 0;                  // 0..31, filtered by ray cast masks
    bool enabled = true;            // false: kept, but out of the world
    float friction = 0.6f;          // 0..1; two surfaces touching multiply theirs
    float restitution = 0;          // bounciness 0..1
    BodySettings settings;          // used while the body is dynamic
};

// A terrain: a grid of `columns` x `rows` heights. Sample (i, j) stands at
// corner + (i * cellSize, heights[j * columns + i], j * cellSize), so i runs along X and j
// along Z. Heights outside [minHeight, maxHeight] are clamped.
struct HeightFieldDesc {
    int columns = 2;             // samples along X, at least 2
    int rows = 2;                // samples along Z, at least 2
    std::vector<float> heights;  // columns * rows values, row by row (Z major)
    float cellSize = 1;          // world units between neighbouring samples
    float minHeight = 0;         // world units above the corner's height
    float maxHeight = 1;
    glm::vec3 corner{0};  // world position of sample (0, 0) at height 0
    uint64_t userId = 0;
    int layer = 0;
    float friction = 0.6f;
};

}  // namespace engine
