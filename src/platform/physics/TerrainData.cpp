#include "platform/physics/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool TerrainData::IsValid() const {
    return columns >= 2 && rows >= 2 && cellSize > 0 &&
           heights.size() == std::size_t(columns) * std::size_t(rows);
}

float TerrainData::HeightAt(float x, float z) const {
    return HeightAt(x, z, [this](int a, int b) {
        return heights[std::size_t(b) * std::size_t(columns) + std::size_t(a)];
    });
}

}  // namespace engine
