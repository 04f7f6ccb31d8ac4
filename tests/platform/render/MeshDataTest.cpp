/*
 * Checks mesh geometry on the CPU alone, with no GL context. Two helpers measure a mesh
 * independently of its own bookkeeping: one sums the volume its faces enclose, the other counts
 * faces that point against their normals. A table of primitives runs through both, along with
 * counts, bounds and normals. The remaining tests use the same helpers and primitives to check
 * appending, validation, recalculated normals and bounding spheres.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshData.h"
#include "platform/render/Primitives.h"

using namespace engine;

namespace {

// Volume enclosed by a closed mesh, from the signed tetrahedra to the origin. It is positive
// only when every face winds the way the renderer keeps (clockwise from the front).
float EnclosedVolume(const MeshData& m) {
    // Each face forms a tetrahedron with the origin, and what lies outside the mesh cancels out,
    // so position does not matter. For the unit cube each of the 12 faces adds 1/12, giving 1.
    float v = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 &a = m.positions[m.indices[i]], &b = m.positions[m.indices[i + 1]],
                        &c = m.positions[m.indices[i + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return v;
}

// Faces whose winding disagrees with their vertices' normals (the side culling would show).
int MisWoundTriangles(const MeshData& m) {
    int bad = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        // Not normalised: its length is twice the triangle's area, which lets the next check
        // recognise collapsed triangles too.
        glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        glm::vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
        // A triangle without area counts as bad, as it has no side to face.
        if (glm::length(face) < 1e-9f || glm::dot(face, n) <= 0) ++bad;
    }
    return bad;
}

struct PrimitiveCase {
    const char* name;
    // Wrapped in lambdas by the table, because a pointer to the function itself would lose its
    // default arguments.
    std::function<MeshData()> make;
    size_t vertices, triangles;
    glm::vec3 min, max;
    float volume;  // of the ideal shape; 0 for open surfaces
};

const float kPi = glm::pi<float>();

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, CountsBoundsNormalsAndWinding) {
    const PrimitiveCase& c = GetParam();
    MeshData m = c.make();
    EXPECT_EQ(m.Validate(), "");
    EXPECT_EQ(m.VertexCount(), c.vertices);
    EXPECT_EQ(m.TriangleCount(), c.triangles);
    EXPECT_EQ(m.uvs.size(), m.VertexCount());
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(m.bounds.min[k], c.min[k], 1e-5f) << "axis " << k;
        EXPECT_NEAR(m.bounds.max[k], c.max[k], 1e-5f) << "axis " << k;
    }
    for (const glm::vec3& n : m.normals)
        ASSERT_NEAR(glm::length(n), 1.0f, 1e-5f);
    EXPECT_EQ(MisWoundTriangles(m), 0);
    if (c.volume > 0) {
        // Flat facets cut inside the curve, so round shapes fall short of the ideal volume. The
        // cylinder's 16 sides enclose about 97.5 percent of it, within the 6 percent allowed.
        EXPECT_NEAR(EnclosedVolume(m), c.volume, c.volume * 0.06f) << "closed and outward";
    }
}

// The counts follow from 16 segments with the seam vertex doubled, so a ring has 17. The cylinder
// has two rings for its side and 18 vertices per cap, with 32 side and 32 cap triangles. The
// capsule's 10 rings make 9 bands: 7 of 32 triangles and 2 of 16 at the poles, 256 in all. The
// plane is a grid of 11 by 11 vertices with 10 by 10 squares of two triangles. The last lambda
// names each test after its shape.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"Cube", [] { return Primitives::Cube(); }, 24, 12, glm::vec3(-0.5f), glm::vec3(0.5f),
                      1},
        PrimitiveCase{"Box",
                      [] {
                          // Uneven sides would reveal swapped axes; the volume is 2 * 1 * 4 = 8.
                          return Primitives::Cube({2, 1, 4});
                      },
                      24,
                      12,
                      {-1, -0.5f, -2},
                      {1, 0.5f, 2},
                      8},
        // 13 rings of 17; the pole rows have one triangle per segment
        PrimitiveCase{"Sphere", [] { return Primitives::Sphere(); }, 13 * 17, 2 * 16 * 11, glm::vec3(-0.5f),
                      glm::vec3(0.5f), 4.0f / 3 * kPi * 0.125f},
        PrimitiveCase{"Cylinder",
                      [] { return Primitives::Cylinder(); },
                      34 + 36,
                      64,
                      {-0.5f, -1, -0.5f},
                      {0.5f, 1, 0.5f},
                      kPi * 0.25f * 2},
        PrimitiveCase{"Capsule",
                      [] { return Primitives::Capsule(); },
                      10 * 17,
                      16 * 4 * 4,
                      {-0.5f, -1, -0.5f},
                      {0.5f, 1, 0.5f},
                      kPi * 0.25f * 1 + 4.0f / 3 * kPi * 0.125f},
        PrimitiveCase{"Cone",
                      [] { return Primitives::Cone(); },
                      48 + 18,
                      32,
                      {-0.5f, -0.5f, -0.5f},
                      {0.5f, 0.5f, 0.5f},
                      kPi * 0.25f / 3},
        PrimitiveCase{"Plane", [] { return Primitives::Plane(); }, 121, 200, {-5, 0, -5}, {5, 0, 5}, 0},
        PrimitiveCase{
            "Quad", [] { return Primitives::Quad(); }, 4, 2, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveFacingTest, OpenSurfacesFaceTheWayTheirNamesSay) {
    for (const glm::vec3& n : Primitives::Plane().normals)
        EXPECT_EQ(n, glm::vec3(0, 1, 0));
    // Towards -Z, which is why the render tests look at quads from a negative z.
    for (const glm::vec3& n : Primitives::Quad().normals)
        EXPECT_EQ(n, glm::vec3(0, 0, -1));
}

TEST(MeshDataTest, AppendMovesPartsAndKeepsWindingUnderAMirror) {
    MeshData body = Primitives::Cube();
    MeshData wheel = Primitives::Cylinder(0.5f, 0.2f, 8);
    wheel.SetColor({0.1f, 0.1f, 0.1f, 1});
    wheel.SetPaintable(true);

    // A copy, so body keeps its own counts and volume for the comparisons below.
    MeshData car = body;
    car.Append(wheel, glm::translate(glm::mat4(1), {2, 0, 0}));
    // A mirrored copy (negative X scale) must still face outwards.
    car.Append(wheel, glm::scale(glm::translate(glm::mat4(1), {-2, 0, 0}), {-1, 1, 1}));

    EXPECT_EQ(car.Validate(), "");
    EXPECT_EQ(car.VertexCount(), body.VertexCount() + 2 * wheel.VertexCount());
    EXPECT_EQ(car.TriangleCount(), body.TriangleCount() + 2 * wheel.TriangleCount());
    EXPECT_EQ(MisWoundTriangles(car), 0);
    // Comparing with the wheel's own faceted volume leaves no rounding of the circle to allow for.
    // A mirrored copy wound inside out would subtract its volume instead of adding it.
    EXPECT_NEAR(EnclosedVolume(car), EnclosedVolume(body) + 2 * EnclosedVolume(wheel), 1e-3f);
    // The wheel centres lie at x = -2 and 2 and the radius adds 0.5.
    EXPECT_NEAR(car.bounds.min.x, -2.5f, 1e-5f);
    EXPECT_NEAR(car.bounds.max.x, 2.5f, 1e-5f);

    // The body had no colours or paint: it is filled with white and unpainted.
    ASSERT_EQ(car.colors.size(), car.VertexCount());
    ASSERT_EQ(car.paintMask.size(), car.VertexCount());
    // Parts are appended in order, so the first vertex is the body's and the last belongs to the
    // mirrored wheel.
    EXPECT_EQ(car.colors.front(), glm::vec4(1));
    EXPECT_EQ(car.paintMask.front(), 0.0f);
    EXPECT_EQ(car.colors.back(), glm::vec4(0.1f, 0.1f, 0.1f, 1));
    EXPECT_EQ(car.paintMask.back(), 1.0f);
}

TEST(MeshDataTest, ValidateNamesTheBrokenStream) {
    MeshData m = Primitives::Quad();
    // Three indices keep the count a multiple of 3, so only the range is wrong: a quad has
    // vertices 0 to 3, and 9 is past them.
    m.indices.insert(m.indices.end(), {0, 1, 9});
    EXPECT_NE(m.Validate().find("out of range"), std::string::npos);
    m = Primitives::Quad();
    m.normals.pop_back();
    EXPECT_NE(m.Validate().find("normals"), std::string::npos);
    m = Primitives::Quad();
    // Leaves 5 of the 6 indices, an unfinished triangle.
    m.indices.pop_back();
    EXPECT_NE(m.Validate().find("multiple of 3"), std::string::npos);
}

TEST(MeshDataTest, RecalculatedNormalsAreSmoothAndOutward) {
    MeshData m = Primitives::Sphere(2, 24, 16);
    MeshData recalculated = m;
    recalculated.RecalculateNormals();
    for (size_t i = 0; i < m.VertexCount(); ++i) {
        // Seam and pole vertices only see their own faces, so they lean a little.
        EXPECT_GT(glm::dot(recalculated.normals[i], m.normals[i]), 0.95f) << "vertex " << i;
    }
}

TEST(MeshDataTest, WorldBoundingSphereFollowsTheModelMatrix) {
    Bounds b{{-1, -1, -1}, {1, 1, 1}};
    glm::mat4 model = glm::scale(glm::translate(glm::mat4(1), {10, 0, 5}), {1, 3, 1});
    glm::vec4 s = WorldBoundingSphere(b, model);
    EXPECT_NEAR(s.x, 10, 1e-5f);
    EXPECT_NEAR(s.z, 5, 1e-5f);
    // The half diagonal 1.732 times the scale 3 gives 5.196. The stretched box only reaches about
    // 3.317, so the sphere is roomy but leaves nothing outside.
    EXPECT_NEAR(s.w, std::sqrt(3.0f) * 3, 1e-4f);  // the largest axis scale covers the stretched box
}

}  // namespace
