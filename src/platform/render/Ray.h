// A half line from a point, as a camera casts through a screen point.
#pragma once

#include "platform/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;     // world position the ray starts at
    Vector3 direction;  // unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
