// Four floats worked side by side, for the herd's walk: the square roots and divisions of
// four animals go through the divider at the cost of one. Each operation rounds exactly as
// its one-float form does, so four animals worked at once end where one at a time would.
// Where the processor has no such registers (the browser build), four plain floats stand in.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/engine/StdCompat.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace herd_lanes {

#if defined(__SSE2__)

struct F4 {
    __m128 v;
    static F4 Load(const float* p) { return {_mm_load_ps(p)}; }
    static F4 LoadAny(const float* p) { return {_mm_loadu_ps(p)}; }  // not on a 16-byte boundary
    static F4 All(float f) { return {_mm_set1_ps(f)}; }
    void Store(float* p) const { _mm_store_ps(p, v); }
    void StoreAny(float* p) const { _mm_storeu_ps(p, v); }
};
inline F4 operator+(F4 a, F4 b) {
    return {_mm_add_ps(a.v, b.v)};
}
inline F4 operator-(F4 a, F4 b) {
    return {_mm_sub_ps(a.v, b.v)};
}
inline F4 operator*(F4 a, F4 b) {
    return {_mm_mul_ps(a.v, b.v)};
}
inline F4 operator/(F4 a, F4 b) {
    return {_mm_div_ps(a.v, b.v)};
}
inline F4 Sqrt(F4 a) {
    return {_mm_sqrt_ps(a.v)};
}
// Comparisons give a mask: every bit set in the lanes where they hold.
inline F4 Less(F4 a, F4 b) {
    return {_mm_cmplt_ps(a.v, b.v)};
}
inline F4 LessEq(F4 a, F4 b) {
    return {_mm_cmple_ps(a.v, b.v)};
}
inline F4 Equal(F4 a, F4 b) {
    return {_mm_cmpeq_ps(a.v, b.v)};
}
inline F4 And(F4 a, F4 b) {
    return {_mm_and_ps(a.v, b.v)};
}
inline F4 AndNot(F4 mask, F4 a) {
    return {_mm_andnot_ps(mask.v, a.v)};
}  // a where mask is clear
inline F4 Or(F4 a, F4 b) {
    return {_mm_or_ps(a.v, b.v)};
}
inline F4 Xor(F4 a, F4 b) {
    return {_mm_xor_ps(a.v, b.v)};
}
inline F4 Select(F4 mask, F4 a, F4 b) {
    return Or(And(mask, a), AndNot(mask, b));
}
// Lane k's mask in bit k.
inline int Bits(F4 mask) {
    return _mm_movemask_ps(mask.v);
}
// A mask of the lanes whose byte p[k] has `bit` set.
inline F4 HasBit(const uint8_t* p, uint8_t bit) {
    int32_t four;
    std::memcpy(&four, p, 4);
    const __m128i none = _mm_setzero_si128(), flag = _mm_set1_epi32(bit);
    const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), none), none);
    return {_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(wide, flag), flag))};
}

#else

struct F4 {
    float f[4];
    static F4 Load(const float* p) { return {{p[0], p[1], p[2], p[3]}}; }
    static F4 LoadAny(const float* p) { return Load(p); }
    static F4 All(float x) { return {{x, x, x, x}}; }
    void Store(float* p) const {
        for (int k = 0; k < 4; ++k)
            p[k] = f[k];
    }
    void StoreAny(float* p) const { Store(p); }
};
template <class Op>
inline F4 Each(F4 a, F4 b, Op op) {
    return {{op(a.f[0], b.f[0]), op(a.f[1], b.f[1]), op(a.f[2], b.f[2]), op(a.f[3], b.f[3])}};
}
inline float MaskOf(bool c) {
    return engine::BitCast<float>(c ? ~0u : 0u);
}
inline uint32_t U(float f) {
    return engine::BitCast<uint32_t>(f);
}
inline float Fl(uint32_t u) {
    return engine::BitCast<float>(u);
}
inline F4 operator+(F4 a, F4 b) {
    return Each(a, b, [](float x, float y) { return x + y; });
}
inline F4 operator-(F4 a, F4 b) {
    return Each(a, b, [](float x, float y) { return x - y; });
}
inline F4 operator*(F4 a, F4 b) {
    return Each(a, b, [](float x, float y) { return x * y; });
}
inline F4 operator/(F4 a, F4 b) {
    return Each(a, b, [](float x, float y) { return x / y; });
}
inline F4 Sqrt(F4 a) {
    return {{std::sqrt(a.f[0]), std::sqrt(a.f[1]), std::sqrt(a.f[2]), std::sqrt(a.f[3])}};
}
inline F4 Less(F4 a, F4 b) {
    return Each(a, b, [](float x, float y) { return MaskOf(x < y); });
}
inline F4 LessEq(F4 a, F4 b) {
    return Each(a, b, [](float x, float y) { return MaskOf(x <= y); });
}
inline F4 Equal(F4 a, F4 b) {
    return Each(a, b, [](float x, float y) { return MaskOf(x == y); });
}
inline F4 And(F4 a, F4 b) {
    return Each(a, b, [](float x, float y) { return Fl(U(x) & U(y)); });
}
inline F4 AndNot(F4 mask, F4 a) {
    return Each(mask, a, [](float m, float x) { return Fl(~U(m) & U(x)); });
}
inline F4 Or(F4 a, F4 b) {
    return Each(a, b, [](float x, float y) { return Fl(U(x) | U(y)); });
}
inline F4 Xor(F4 a, F4 b) {
    return Each(a, b, [](float x, float y) { return Fl(U(x) ^ U(y)); });
}
inline F4 Select(F4 mask, F4 a, F4 b) {
    return Or(And(mask, a), AndNot(mask, b));
}
inline F4 HasBit(const uint8_t* p, uint8_t bit) {
    return {{MaskOf(p[0] & bit), MaskOf(p[1] & bit), MaskOf(p[2] & bit), MaskOf(p[3] & bit)}};
}
inline int Bits(F4 mask) {
    int bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= static_cast<int>(U(mask.f[k]) >> 31) << k;
    return bits;
}

#endif

inline F4 Abs(F4 a) {
    return AndNot(F4::All(-0.0f), a);
}
inline F4 GreaterEq(F4 a, F4 b) {
    return LessEq(b, a);
}
inline F4 Not(F4 mask) {
    return AndNot(mask, Equal(F4::All(0), F4::All(0)));
}

}  // namespace herd_lanes
