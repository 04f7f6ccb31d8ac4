/*
 * Builds small height grids from simple formulas and compares the meshes made of them with figures
 * worked out by hand. MakeGrid lays out the heights, then BuildTerrainMesh turns the whole grid
 * into a mesh and BuildTerrainChunk a part of it. The chunk tests take a second mesh as their
 * measure: chunks are held against the whole terrain, a coarse chunk against a fine one and a
 * skirted chunk against the bare one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/TerrainMesh.h"

using namespace engine;

namespace {

struct Grid {
    std::vector<float> heights;
    HeightGrid view;
};

// Heights go in row by row with x running fastest, so the sample at (x, z) has index z * columns +
// x. The origin is off zero on all three axes, so a mesh that left it out would fail the bounds
// check.
Grid MakeGrid(int columns, int rows, float cell, float (*height)(int, int)) {
    Grid g;
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns; ++x)
            g.heights.push_back(height(x, z));
    g.view = {g.heights, columns, rows, cell, {-10, 2, 30}};
    return g;
}

TEST(TerrainMeshTest, CountsBoundsAndSlopeNormals) {
    // A ramp rising half a unit per unit along X: every normal is the ramp's.
    Grid g = MakeGrid(5, 4, 2.0f, [](int x, int) { return x * 1.0f; });
    MeshData m = BuildTerrainMesh(g.view);
    EXPECT_EQ(m.Validate(), "");
    EXPECT_EQ(m.VertexCount(), 20u);
    EXPECT_EQ(m.TriangleCount(), 2u * 4 * 3);
    EXPECT_EQ(m.bounds.min, glm::vec3(-10, 2, 30));
    // Five columns make four cells of 2 units, so X spans 8; the heights run from 0 to 4; four
    // rows span 3 * 2 = 6 along Z.
    EXPECT_EQ(m.bounds.max, glm::vec3(-10 + 8, 2 + 4, 30 + 6));
    glm::vec3 ramp = glm::normalize(glm::vec3(-0.5f, 1, 0));
    for (const glm::vec3& n : m.normals) {
        EXPECT_NEAR(n.x, ramp.x, 1e-5f);
        EXPECT_NEAR(n.y, ramp.y, 1e-5f);
        EXPECT_NEAR(n.z, 0, 1e-5f);
    }
    // Faces wind so that their front is the top.
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                  c = m.positions[m.indices[i + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0);
    }
}

TEST(TerrainMeshTest, ChunksTileTheGridWithoutSeams) {
    Grid g = MakeGrid(9, 9, 1.0f, [](int x, int z) { return static_cast<float>((x * 7 + z * 3) % 5); });
    MeshData whole = BuildTerrainMesh(g.view);
    size_t triangles = 0;
    for (int z = 0; z < 8; z += 4) {
        for (int x = 0; x < 8; x += 4) {
            MeshData chunk = BuildTerrainChunk(g.view, x, z, 4, 4);
            EXPECT_EQ(chunk.VertexCount(), 25u);
            triangles += chunk.TriangleCount();
            // Every chunk vertex, border ones included, matches the whole terrain's.
            for (size_t i = 0; i < chunk.VertexCount(); ++i) {
                // A chunk of 4 cells has 5 vertices a side. Vertex 7 of the chunk at x = 4, z = 0
                // is its column 2, row 1, which is grid point (6, 1) and vertex 1 * 9 + 6 = 15 of
                // the whole mesh.
                int gx = x + static_cast<int>(i % 5), gz = z + static_cast<int>(i / 5);
                size_t w = static_cast<size_t>(gz) * 9 + gx;
                EXPECT_EQ(chunk.positions[i], whole.positions[w]);
                EXPECT_EQ(chunk.normals[i], whole.normals[w]);
                EXPECT_EQ(chunk.uvs[i], whole.uvs[w]);
            }
        }
    }
    EXPECT_EQ(triangles, whole.TriangleCount());
    // A chunk running off the grid is clipped to it.
    EXPECT_EQ(BuildTerrainChunk(g.view, 6, 6, 10, 10).VertexCount(), 9u);
    // Column 8 is the last one, so no cell lies beyond it and the chunk comes out empty.
    EXPECT_EQ(BuildTerrainChunk(g.view, 8, 0, 4, 4).VertexCount(), 0u);
}

TEST(TerrainMeshTest, CoarseChunksKeepTheirEdgesAndSkirtsFaceOutwards) {
    Grid g = MakeGrid(11, 11, 1.0f, [](int x, int z) { return static_cast<float>((x * 5 + z * 2) % 3); });
    MeshData fine = BuildTerrainChunk(g.view, 0, 0, 10, 10);
    MeshData coarse = BuildTerrainChunk(g.view, 0, 0, 10, 10, 4);  // columns 0, 4, 8 and the edge 10
    EXPECT_EQ(coarse.VertexCount(), 16u);
    EXPECT_EQ(coarse.TriangleCount(), 2u * 3 * 3);
    EXPECT_EQ(coarse.bounds.min.x, fine.bounds.min.x);
    EXPECT_EQ(coarse.bounds.max.z, fine.bounds.max.z);
    EXPECT_EQ(coarse.positions.back(), fine.positions.back());  // the far corner is kept

    MeshData skirted = BuildTerrainChunk(g.view, 0, 0, 10, 10, 4, 2.0f);
    EXPECT_EQ(skirted.Validate(), "");
    EXPECT_EQ(skirted.VertexCount(), 16u + 4 * 4);
    // The four sides have 3 segments each, with two triangles to a segment.
    EXPECT_EQ(skirted.TriangleCount(), coarse.TriangleCount() + 4 * 3 * 2);
    EXPECT_FLOAT_EQ(skirted.bounds.min.y, coarse.bounds.min.y - 2);
    // Every skirt face points away from the chunk's middle, so culling keeps the side a crack shows.
    glm::vec3 middle = coarse.bounds.Center();
    // Skirt triangles follow the surface ones in the index list, so the loop starts where the bare
    // chunk's indices end.
    for (size_t i = coarse.indices.size(); i < skirted.indices.size(); i += 3) {
        glm::vec3 a = skirted.positions[skirted.indices[i]], b = skirted.positions[skirted.indices[i + 1]],
                  c = skirted.positions[skirted.indices[i + 2]];
        glm::vec3 face = glm::cross(b - a, c - a);
        glm::vec3 out = (a + b + c) / 3.0f - middle;
        EXPECT_GT(glm::dot(glm::vec3(face.x, 0, face.z), glm::vec3(out.x, 0, out.z)), 0)
            << "triangle " << i / 3;
    }
}

}  // namespace
