/*
 * Blends float colours and converts them to 8-bit ones.
 */
#include "platform/math/Color.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32 Color32::FromColor(const Color& c) {
    // Clamping first keeps out-of-range values from wrapping in the 8-bit cast. Rounding is to
    // nearest: 0.5 becomes 127.5, then 128.
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

}  // namespace engine
