// The ground's heights as the content builds them: a grid of `columns` x `rows` samples,
// `cellSize` apart, row by row along Z (heights[z * columns + x]). Sample (0, 0) stands at
// the terrain object's position; X runs along columns and Z along rows (the layout of the
// terrain mesh's height grid, so one set of numbers feeds both).
#pragma once

#include <vector>

namespace engine {

struct TerrainData {
    int columns = 2;             // samples along X, at least 2
    int rows = 2;                // samples along Z, at least 2
    float cellSize = 1;          // world units between neighbouring samples
    std::vector<float> heights;  // columns * rows world heights above the object

    bool IsValid() const;
    float Width() const { return float(columns - 1) * cellSize; }  // along X, world units
    float Length() const { return float(rows - 1) * cellSize; }    // along Z, world units
    // The height under a point given relative to sample (0, 0), between samples by the
    // same two triangles per cell that the collider stands on; clamped to the grid's edge.
    float HeightAt(float x, float z) const;
};

}  // namespace engine
