// The ground as a mesh from a grid of heights, with smooth normals. A large terrain can be
// built as chunks (one mesh per block of cells) so the renderer culls what is off screen and
// draws far chunks coarser (GpuMesh::SetLod); the normals at chunk borders look across the
// border, so the seams do not show.
#pragma once

#include <span>

#include "platform/render/MeshData.h"

namespace engine {

struct HeightGrid {
    std::span<const float> heights;  // world units, row by row: heights[z * columns + x]
    int columns = 0;                 // vertices along X (2 at least)
    int rows = 0;                    // vertices along Z (2 at least)
    float cellSize = 1;              // world units between neighbouring vertices
    glm::vec3 origin{0};             // world position of vertex (0, 0) at height 0

    float At(int x, int z) const { return heights[static_cast<size_t>(z) * columns + x]; }
};

// The whole grid as one mesh.
MeshData BuildTerrainMesh(const HeightGrid& grid);

// The cells from (firstColumn, firstRow) spanning `cellsX` x `cellsZ` cells, clipped to the grid.
// A `step` above 1 keeps every step-th row and column (the chunk's far stand-in; the edges
// are always kept). A positive `skirtDepth` hangs a strip that far down from the chunk's edges
// to hide the cracks where a coarse chunk meets a finer one.
MeshData BuildTerrainChunk(const HeightGrid& grid, int firstColumn, int firstRow, int cellsX, int cellsZ,
                           int step = 1, float skirtDepth = 0);

}  // namespace engine
