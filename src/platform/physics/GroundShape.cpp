/*
 * Answers questions about the height field by going straight to the grid cell or range concerned.
 * PlaneUnder finds the cell with Cell and builds its triangle from Vertex; GridRange gives the
 * bounds that VerticesIn loops over. Both rely on the grid being centred on the shape's origin.
 */
#include "platform/physics/GroundShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The library keeps the heights pointer without copying, so the array must outlive the shape. The
// 1 makes Y the up axis; false leaves the cell diagonals unflipped, as PlaneUnder expects.
GroundShape::GroundShape(int columns, int rows, const float* heights, float minHeight, float maxHeight)
    : btHeightfieldTerrainShape(columns, rows, heights, minHeight, maxHeight, 1, false) {}

bool GroundShape::Cell(const btVector3& local, int& x, int& z, float& u, float& v) const {
    // Vertex (i, j) sits at ((i - width / 2) * scale.x, h, (j - length / 2) * scale.z).
    const float gx = local.x() / m_localScaling.x() + m_width * 0.5f;
    const float gz = local.z() / m_localScaling.z() + m_length * 0.5f;
    if (!(gx >= 0 && gz >= 0 && gx <= m_width && gz <= m_length)) return false;
    // A point on the far edge belongs to the last cell: with 5 columns, gx = 4 gives x = 3 and u =
    // 1.
    x = std::min(int(gx), m_heightStickWidth - 2);
    z = std::min(int(gz), m_heightStickLength - 2);
    u = gx - float(x);
    v = gz - float(z);
    return true;
}

btVector3 GroundShape::Vertex(int x, int z) const {
    // As the library's getVertex, read straight from the float heights it was built on.
    const float h = m_heightfieldDataFloat[z * m_heightStickWidth + x];
    // The library centres heights on the middle of their range, so that middle is taken off here.
    return btVector3((float(x) - m_width * 0.5f) * m_localScaling.x(),
                     (h - m_localOrigin.y()) * m_localScaling.y(),
                     (float(z) - m_length * 0.5f) * m_localScaling.z());
}

bool GroundShape::PlaneUnder(const btVector3& local, btVector3& normal, btVector3& corner) const {
    int x, z;
    float u, v;
    if (!Cell(local, x, z, u, v)) return false;
    // The library splits each cell along the diagonal from (x + 1, z) to (x, z + 1).
    btVector3 a, b, c;
    // For example, u = 0.7 and v = 0.2 fall in the triangle at (x, z).
    if (u + v <= 1) {
        a = Vertex(x, z);
        b = Vertex(x, z + 1);
        c = Vertex(x + 1, z);
    } else {
        a = Vertex(x + 1, z + 1);
        b = Vertex(x + 1, z);
        c = Vertex(x, z + 1);
    }
    normal = (b - a).cross(c - a);
    if (normal.y() < 0) normal = -normal;
    const btScalar length = normal.length();
    if (!(length > 0)) return false;
    normal /= length;
    corner = a;
    return true;
}

void GroundShape::GridRange(const btVector3& min, const btVector3& max, int& x0, int& x1, int& z0,
                            int& z1) const {
    // The two clamps differ so that a span off the grid comes out empty: with 5 vertices at scale
    // 2, 6 to 8 gives first 5 and last 4, while 1 to 5 gives 3 and 4.
    const auto first = [](float at, float scale, int count) {
        return std::clamp(int(std::ceil(at / scale + float(count - 1) * 0.5f)), 0, count);
    };
    const auto last = [](float at, float scale, int count) {
        return std::clamp(int(std::floor(at / scale + float(count - 1) * 0.5f)), -1, count - 1);
    };
    x0 = first(min.x(), m_localScaling.x(), m_heightStickWidth);
    x1 = last(max.x(), m_localScaling.x(), m_heightStickWidth);
    z0 = first(min.z(), m_localScaling.z(), m_heightStickLength);
    z1 = last(max.z(), m_localScaling.z(), m_heightStickLength);
}

}  // namespace engine
