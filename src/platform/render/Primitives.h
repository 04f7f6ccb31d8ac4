// The stock shapes every model in the game is built from. Sizes are those of the default
// primitives the scene builders assume: a unit cube, a sphere of diameter 1, a cylinder and a
// capsule 2 high and 1 across, a 10 x 10 ground plane and a unit quad. All are centred on the
// origin, Y up.
#pragma once

#include "platform/render/MeshData.h"

namespace engine::Primitives {

MeshData Cube(glm::vec3 size = glm::vec3(1));
MeshData Sphere(float radius = 0.5f, int segments = 16, int rings = 12);  // rings from pole to pole
MeshData Cylinder(float radius = 0.5f, float height = 2, int segments = 16);
MeshData Capsule(float radius = 0.5f, float height = 2, int segments = 16,
                 int capRings = 4);                                                          // rings per cap
MeshData Plane(float width = 10, float depth = 10, int xSegments = 10, int zSegments = 10);  // XZ, facing up
MeshData Quad(float width = 1, float height = 1);  // XY, facing -Z (towards a camera looking along +Z)
MeshData Cone(float radius = 0.5f, float height = 1, int segments = 16);  // apex up

}  // namespace engine::Primitives
