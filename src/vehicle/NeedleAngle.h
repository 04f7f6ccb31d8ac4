// The angle both gauges turn their needle to: `min` at 0, `max` at `top` and above, by the
// size of the value (reversing reads like driving forward).
#pragma once

#include <algorithm>
#include <cmath>

inline float NeedleAngle(float value, float top, int minAngle, int maxAngle) {
    const float t = top > 0 ? std::clamp(std::fabs(value) / top, 0.0f, 1.0f) : 1.0f;
    return static_cast<float>(minAngle) + static_cast<float>(maxAngle - minAngle) * t;
}
