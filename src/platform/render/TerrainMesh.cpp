#include "platform/render/TerrainMesh.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace engine {
namespace {

glm::vec3 NormalAt(const HeightGrid& g, int x, int z) {
    // Central differences inside the grid, one-sided at its edges.
    int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, g.columns - 1);
    int z0 = std::max(z - 1, 0), z1 = std::min(z + 1, g.rows - 1);
    float dx = (g.At(x1, z) - g.At(x0, z)) / (static_cast<float>(x1 - x0) * g.cellSize);
    float dz = (g.At(x, z1) - g.At(x, z0)) / (static_cast<float>(z1 - z0) * g.cellSize);
    return glm::normalize(glm::vec3(-dx, 1, -dz));
}

// The kept rows or columns from `from` to `to`: every step-th, and always the last.
std::vector<int> Samples(int from, int to, int step) {
    std::vector<int> out;
    for (int i = from; i < to; i += step)
        out.push_back(i);
    out.push_back(to);
    return out;
}

// Hangs a strip below the edge through `edge` (vertex indices, by rising x or z), facing out
// of the chunk: the south and east edges as listed, the north and west ones `reversed`.
void AddSkirt(MeshData& m, const std::vector<uint32_t>& edge, float depth, bool reversed) {
    uint32_t first = static_cast<uint32_t>(m.positions.size());
    for (uint32_t v : edge) {
        m.positions.push_back(m.positions[v] - glm::vec3(0, depth, 0));
        m.normals.push_back(m.normals[v]);  // lit like the ground above, so a glimpse blends in
        m.uvs.push_back(m.uvs[v]);
    }
    for (uint32_t i = 0; i + 1 < edge.size(); ++i) {
        uint32_t t0 = edge[i], t1 = edge[i + 1], b0 = first + i, b1 = first + i + 1;
        if (reversed)
            m.indices.insert(m.indices.end(), {b1, t1, t0, b1, t0, b0});
        else
            m.indices.insert(m.indices.end(), {b0, t0, t1, b0, t1, b1});
    }
}

}  // namespace

MeshData BuildTerrainMesh(const HeightGrid& grid) {
    return BuildTerrainChunk(grid, 0, 0, grid.columns - 1, grid.rows - 1);
}

MeshData BuildTerrainChunk(const HeightGrid& grid, int firstColumn, int firstRow, int cellsX, int cellsZ,
                           int step, float skirtDepth) {
    assert(grid.columns >= 2 && grid.rows >= 2 && "a terrain needs 2 x 2 heights at least");
    assert(grid.heights.size() == static_cast<size_t>(grid.columns) * grid.rows &&
           "the height grid holds columns x rows heights");
    assert(step >= 1 && "a terrain chunk's step is 1 or more");
    MeshData m;
    int x0 = std::clamp(firstColumn, 0, grid.columns - 1), z0 = std::clamp(firstRow, 0, grid.rows - 1);
    int x1 = std::clamp(firstColumn + cellsX, 0, grid.columns - 1);
    int z1 = std::clamp(firstRow + cellsZ, 0, grid.rows - 1);
    if (x1 <= x0 || z1 <= z0) return m;

    std::vector<int> xs = Samples(x0, x1, step), zs = Samples(z0, z1, step);
    size_t count = xs.size() * zs.size();
    m.positions.reserve(count);
    m.normals.reserve(count);
    m.uvs.reserve(count);
    for (int z : zs) {
        for (int x : xs) {
            m.positions.push_back(grid.origin +
                                  glm::vec3(x * grid.cellSize, grid.At(x, z), z * grid.cellSize));
            m.normals.push_back(NormalAt(grid, x, z));
            // uv over the whole grid, so chunks share one texture mapping
            m.uvs.push_back(
                {static_cast<float>(x) / (grid.columns - 1), static_cast<float>(z) / (grid.rows - 1)});
        }
    }
    uint32_t width = static_cast<uint32_t>(xs.size()), depth = static_cast<uint32_t>(zs.size());
    m.indices.reserve(static_cast<size_t>(width - 1) * (depth - 1) * 6);
    for (uint32_t z = 0; z + 1 < depth; ++z) {
        for (uint32_t x = 0; x + 1 < width; ++x) {
            uint32_t bl = z * width + x, tl = bl + width, tr = tl + 1, br = bl + 1;
            // Seen from above +Z is up, so this order is clockwise from the front.
            m.indices.insert(m.indices.end(), {bl, tl, tr, bl, tr, br});
        }
    }

    if (skirtDepth > 0) {
        std::vector<uint32_t> south, north, west, east;
        for (uint32_t x = 0; x < width; ++x) {
            south.push_back(x);
            north.push_back((depth - 1) * width + x);
        }
        for (uint32_t z = 0; z < depth; ++z) {
            west.push_back(z * width);
            east.push_back(z * width + width - 1);
        }
        AddSkirt(m, south, skirtDepth, false);
        AddSkirt(m, north, skirtDepth, true);
        AddSkirt(m, west, skirtDepth, true);
        AddSkirt(m, east, skirtDepth, false);
    }
    m.RecalculateBounds();
    return m;
}

}  // namespace engine
