// A mesh on the CPU: vertex streams, triangles and bounds. The content builders make every
// model from these (primitives, merged parts, the terrain); the renderer uploads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in the mesh's own space.
struct Bounds {
    glm::vec3 min{0};  // smallest corner, world units
    glm::vec3 max{0};  // largest corner, world units

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    float Radius() const { return glm::length(max - min) * 0.5f; }  // of the sphere around the box
};

// The sphere (centre xyz, radius w) that holds `local` after `model`, for frustum culling.
glm::vec4 WorldBoundingSphere(const Bounds& local, const glm::mat4& model);

struct MeshData {
    // Triangles are wound clockwise seen from their front: cross(b - a, c - a) points along
    // the outward normal, and the renderer culls the other side.
    std::vector<glm::vec3> positions;  // object space, world units
    std::vector<glm::vec3> normals;    // one per position, unit length
    std::vector<glm::vec2> uvs;        // one per position, or empty (all zero)
    std::vector<glm::vec4> colors;     // per-vertex RGBA 0..1 times the main colour, or empty (white)
    std::vector<float> paintMask;      // per-vertex 0..1, 1 takes the "_MaskColor" tint, or empty (none)
    std::vector<uint32_t> indices;     // three per triangle, into the streams above
    Bounds bounds;                     // box around positions; kept by the generators

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }

    void RecalculateBounds();
    void RecalculateNormals();              // smooth: area-weighted face normals summed per vertex
    void SetColor(const glm::vec4& color);  // every vertex
    void SetPaintable(bool paintable);      // every vertex takes the mask colour, or none

    // Adds `other` moved by `transform`, so a model built from parts draws as one mesh.
    // Streams that only one side has are filled with their defaults for the other.
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1));

    // Empty string when the streams agree and every index is in range; else what is wrong.
    std::string Validate() const;
};

}  // namespace engine
