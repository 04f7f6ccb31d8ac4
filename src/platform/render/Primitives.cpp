#include "platform/render/Primitives.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::Primitives {
namespace {

uint32_t AddVertex(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Corners as seen from the front: bottom-left, top-left, top-right, bottom-right. Going round
// them in that order is clockwise from the front, which is our front-face winding.
void AddQuad(MeshData& m, uint32_t bl, uint32_t tl, uint32_t tr, uint32_t br) {
    AddTriangle(m, bl, tl, tr);
    AddTriangle(m, bl, tr, br);
}

MeshData Finish(MeshData m) {
    m.RecalculateBounds();
    return m;
}

// A point on a ring of the round shapes. The angle runs from +X towards +Z, which is to the
// right when the surface is seen from outside, so higher ring indices are further right.
glm::vec3 Around(float angle) {
    return {std::cos(angle), 0, std::sin(angle)};
}

// Rings of a round surface, listed top to bottom, each with `segments + 1` vertices (the
// last repeats the first with u = 1 so the texture seam is clean). A ring of zero radius is
// a pole: its degenerate triangles are left out.
struct Ring {
    float y;       // height of the ring
    float radius;  // distance from the Y axis
    glm::vec2 n;   // normal as (outward, up)
    float v;       // texture v
};

void AddRings(MeshData& m, const std::vector<Ring>& rings, int segments) {
    uint32_t first = static_cast<uint32_t>(m.positions.size());
    uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (const Ring& r : rings) {
        for (int j = 0; j <= segments; ++j) {
            float a = glm::two_pi<float>() * j / segments;
            glm::vec3 out = Around(a);
            AddVertex(m, out * r.radius + glm::vec3(0, r.y, 0),
                      glm::normalize(out * r.n.x + glm::vec3(0, r.n.y, 0)),
                      {static_cast<float>(j) / segments, r.v});
        }
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        for (uint32_t j = 0; j < stride - 1; ++j) {
            uint32_t tl = first + static_cast<uint32_t>(i) * stride + j, tr = tl + 1;
            uint32_t bl = tl + stride, br = bl + 1;
            if (rings[i].radius > 0) AddTriangle(m, bl, tl, tr);
            if (rings[i + 1].radius > 0) AddTriangle(m, bl, tr, br);
        }
    }
}

// A flat disc facing up (+Y) or down, as a fan around its centre.
void AddDisc(MeshData& m, float y, float radius, int segments, bool up) {
    glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
    uint32_t centre = AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(m.positions.size());
    for (int j = 0; j <= segments; ++j) {
        glm::vec3 out = Around(glm::two_pi<float>() * j / segments);
        AddVertex(m, out * radius + glm::vec3(0, y, 0), n, {0.5f + out.x * 0.5f, 0.5f + out.z * 0.5f});
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        if (up)
            AddTriangle(m, centre, first + j + 1, first + j);
        else
            AddTriangle(m, centre, first + j, first + j + 1);
    }
}

}  // namespace

MeshData Cube(glm::vec3 size) {
    MeshData m;
    glm::vec3 h = size * 0.5f;
    // Each face as (normal, right, up) seen from outside.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        glm::vec3 n = f[0], r = f[1], u = f[2];
        glm::vec3 c = n * h, rh = r * h, uh = u * h;
        uint32_t bl = AddVertex(m, c - rh - uh, n, {0, 0});
        uint32_t tl = AddVertex(m, c - rh + uh, n, {0, 1});
        uint32_t tr = AddVertex(m, c + rh + uh, n, {1, 1});
        uint32_t br = AddVertex(m, c + rh - uh, n, {1, 0});
        AddQuad(m, bl, tl, tr, br);
    }
    return Finish(std::move(m));
}

MeshData Sphere(float radius, int segments, int rings) {
    assert(segments >= 3 && rings >= 2 && "a sphere needs 3 segments and 2 rings at least");
    MeshData m;
    std::vector<Ring> list;
    for (int i = 0; i <= rings; ++i) {
        float t = glm::pi<float>() * i / rings;  // from the top pole down
        float s = i == 0 || i == rings ? 0.0f : std::sin(t);
        list.push_back(
            {radius * std::cos(t), radius * s, {s, std::cos(t)}, 1 - static_cast<float>(i) / rings});
    }
    AddRings(m, list, segments);
    return Finish(std::move(m));
}

MeshData Cylinder(float radius, float height, int segments) {
    assert(segments >= 3 && "a cylinder needs 3 segments at least");
    MeshData m;
    float h = height * 0.5f;
    AddRings(m, {{h, radius, {1, 0}, 1}, {-h, radius, {1, 0}, 0}}, segments);
    AddDisc(m, h, radius, segments, true);
    AddDisc(m, -h, radius, segments, false);
    return Finish(std::move(m));
}

MeshData Capsule(float radius, float height, int segments, int capRings) {
    assert(segments >= 3 && capRings >= 1 && "a capsule needs 3 segments and 1 ring per cap at least");
    MeshData m;
    float straight = std::max(height * 0.5f - radius, 0.0f);  // half the length of the tube
    float total = 2 * (straight + radius);
    std::vector<Ring> list;
    // Top cap from its pole to the equator, then the bottom cap from its equator down; the two
    // equators, both with level normals, make the straight tube between them.
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i <= capRings; ++i) {
            float t = glm::half_pi<float>() * (half + static_cast<float>(i) / capRings);
            bool pole = (half == 0 && i == 0) || (half == 1 && i == capRings);
            float s = pole ? 0.0f : std::sin(t);
            float y = radius * std::cos(t) + (half == 0 ? straight : -straight);
            list.push_back({y, radius * s, {s, std::cos(t)}, (y + total * 0.5f) / total});
        }
    }
    AddRings(m, list, segments);
    return Finish(std::move(m));
}

MeshData Plane(float width, float depth, int xSegments, int zSegments) {
    assert(xSegments >= 1 && zSegments >= 1 && "a plane needs one segment each way at least");
    MeshData m;
    for (int z = 0; z <= zSegments; ++z) {
        for (int x = 0; x <= xSegments; ++x) {
            float u = static_cast<float>(x) / xSegments, v = static_cast<float>(z) / zSegments;
            AddVertex(m, {(u - 0.5f) * width, 0, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
        }
    }
    uint32_t stride = static_cast<uint32_t>(xSegments + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(zSegments); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(xSegments); ++x) {
            uint32_t bl = z * stride + x;
            AddQuad(m, bl, bl + stride, bl + stride + 1, bl + 1);  // seen from above, +Z is up
        }
    }
    return Finish(std::move(m));
}

MeshData Quad(float width, float height) {
    MeshData m;
    float w = width * 0.5f, h = height * 0.5f;
    glm::vec3 n(0, 0, -1);
    uint32_t bl = AddVertex(m, {-w, -h, 0}, n, {0, 0});
    uint32_t tl = AddVertex(m, {-w, h, 0}, n, {0, 1});
    uint32_t tr = AddVertex(m, {w, h, 0}, n, {1, 1});
    uint32_t br = AddVertex(m, {w, -h, 0}, n, {1, 0});
    AddQuad(m, bl, tl, tr, br);
    return Finish(std::move(m));
}

MeshData Cone(float radius, float height, int segments) {
    assert(segments >= 3 && "a cone needs 3 segments at least");
    MeshData m;
    float h = height * 0.5f;
    // The slanted side: each segment gets its own apex vertex so the normal there follows it.
    for (int j = 0; j < segments; ++j) {
        float a0 = glm::two_pi<float>() * j / segments, a1 = glm::two_pi<float>() * (j + 1) / segments;
        auto slant = [&](float a) { return glm::normalize(Around(a) * height + glm::vec3(0, radius, 0)); };
        float u0 = static_cast<float>(j) / segments, u1 = static_cast<float>(j + 1) / segments;
        uint32_t b0 = AddVertex(m, Around(a0) * radius + glm::vec3(0, -h, 0), slant(a0), {u0, 0});
        uint32_t apex = AddVertex(m, {0, h, 0}, slant((a0 + a1) * 0.5f), {(u0 + u1) * 0.5f, 1});
        uint32_t b1 = AddVertex(m, Around(a1) * radius + glm::vec3(0, -h, 0), slant(a1), {u1, 0});
        AddTriangle(m, b0, apex, b1);
    }
    AddDisc(m, -h, radius, segments, false);
    return Finish(std::move(m));
}

}  // namespace engine::Primitives
