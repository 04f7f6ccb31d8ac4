// The ground's heights as the content builds them: a grid of `columns` x `rows` samples,
// `cellSize` apart, row by row along Z (heights[z * columns + x]). Sample (0, 0) stands at
// the terrain object's position; X runs along columns and Z along rows (the layout of the
// terrain mesh's height grid, so one set of numbers feeds both).
#pragma once

#include <algorithm>
#include <cstddef>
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
    // The same, with the samples read through at(column, row): a copy of some of them serves.
    template <class At>
    float HeightAt(float x, float z, At&& at) const {
        if (!IsValid()) return 0;
        float fx = std::clamp(x / cellSize, 0.f, float(columns - 1));
        float fz = std::clamp(z / cellSize, 0.f, float(rows - 1));
        int i = std::min(int(fx), columns - 2);
        int j = std::min(int(fz), rows - 2);
        float u = fx - float(i), v = fz - float(j);
        // The height field splits each cell along its (i+1, j)-(i, j+1) diagonal.
        float h00 = at(i, j), h10 = at(i + 1, j), h01 = at(i, j + 1), h11 = at(i + 1, j + 1);
        if (u + v <= 1) return h00 + u * (h10 - h00) + v * (h01 - h00);
        return h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
    }
};

}  // namespace engine
