/*
 * Checks a height grid and samples it between its points; an invalid grid reads as height 0.
 */
#include "platform/physics/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool TerrainData::IsValid() const {
    return columns >= 2 && rows >= 2 && cellSize > 0 &&
           heights.size() == std::size_t(columns) * std::size_t(rows);
}

float TerrainData::HeightAt(float x, float z) const {
    if (!IsValid()) return 0;
    float fx = std::clamp(x / cellSize, 0.f, float(columns - 1));
    float fz = std::clamp(z / cellSize, 0.f, float(rows - 1));
    // On the far edge fx is columns - 1, so i steps back one and u becomes 1, keeping i + 1 inside
    // the grid.
    int i = std::min(int(fx), columns - 2);
    int j = std::min(int(fz), rows - 2);
    float u = fx - float(i), v = fz - float(j);
    auto at = [&](int a, int b) { return heights[std::size_t(b) * std::size_t(columns) + std::size_t(a)]; };
    // The height field splits each cell along its (i+1, j)-(i, j+1) diagonal.
    float h00 = at(i, j), h10 = at(i + 1, j), h01 = at(i, j + 1), h11 = at(i + 1, j + 1);
    if (u + v <= 1) return h00 + u * (h10 - h00) + v * (h01 - h00);
    // On the diagonal, u + v = 1, both formulas give u * h10 + v * h01, so the triangles meet
    // without a step.
    return h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
}

}  // namespace engine
