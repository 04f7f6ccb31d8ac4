// Inside the physics folder: the library's height field with the two questions a cheap
// ground contact asks of it: the plane of the triangle under a point, and the grid
// vertices inside a box. Answers are in the shape's own frame.
#pragma once

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace engine {

class GroundShape : public btHeightfieldTerrainShape {
public:
    GroundShape(int columns, int rows, const float* heights, float minHeight, float maxHeight);

    // The triangle the library would collide with under (x, z): its upward unit normal and
    // one of its corners. False off the grid.
    bool PlaneUnder(const btVector3& local, btVector3& normal, btVector3& corner) const;

    // Every grid vertex with min.x <= x <= max.x and min.z <= z <= max.z. A template: it is
    // asked at every contact of every step.
    template <class Visit>
    void VerticesIn(const btVector3& min, const btVector3& max, Visit&& visit) const {
        int x0, x1, z0, z1;
        GridRange(min, max, x0, x1, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                visit(Vertex(x, z));
    }

private:
    btVector3 Vertex(int x, int z) const;
    void GridRange(const btVector3& min, const btVector3& max, int& x0, int& x1, int& z0, int& z1) const;
    bool Cell(const btVector3& local, int& x, int& z, float& u, float& v) const;
};

}  // namespace engine
