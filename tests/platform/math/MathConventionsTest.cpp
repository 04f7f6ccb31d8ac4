/*
 * Pins down the conventions of the math types with known inputs and answers: angles in degrees, x
 * right, y up, z forward, roll applied before pitch and pitch before yaw, and interpolation that
 * stops at its end points. Rotations are mostly checked by turning a vector or by the angle
 * between two quaternions, because one rotation can be written in several ways. Random numbers are
 * checked for their ranges and for equal seeds giving equal sequences.
 */
#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/RandomSource.h"

using engine::Quaternion;
using engine::Vector3;
namespace Mathf = engine::Mathf;

namespace {

// The tolerance is absolute and per component. A failure is reported at a line in here, so a
// caller that loops over cases needs its own trace to show which one it was.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct TurnCase {
    const char* what;
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(MathConventions, EulerTurnsVectorsTheEngineWay) {
    // For (90, 0, 90), roll takes right to up, then pitch takes up to forward; the other order
    // would leave right at up. For (30, 45, 0), y is -sin 30 = -0.5, and x and z are both cos 30 *
    // sin 45 = 0.6124.
    const TurnCase cases[] = {
        {"pitch 90 looks straight down", {90, 0, 0}, Vector3::forward(), {0, -1, 0}},
        {"pitch -90 looks up", {-90, 0, 0}, Vector3::forward(), {0, 1, 0}},
        {"yaw 90 turns forward to the right", {0, 90, 0}, Vector3::forward(), {1, 0, 0}},
        {"roll 90 turns right into up", {0, 0, 90}, Vector3::right(), {0, 1, 0}},
        {"roll applies before pitch", {90, 0, 90}, Vector3::right(), Vector3::forward()},
        {"down along heading 90", {90, 90, 0}, Vector3::forward(), {0, -1, 0}},
        {"pitch 30 and yaw 45", {30, 45, 0}, Vector3::forward(), {0.6124f, -0.5f, 0.6124f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(MathConventions, EulerRoundTripsIntoZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-30, 0, 0}, {330, 0, 0}}, {{45, 350, 200}, {45, 350, 200}},
        {{0, -90, 0}, {0, 270, 0}},   {{0, 360, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(e, c.out, 2e-3f);
        EXPECT_GE(e.x, 0);
        EXPECT_LT(e.y, 360);
    }
    // (120, 0, 0) comes back as the same rotation written another way.
    Quaternion q = Quaternion::Euler(120, 0, 0);
    // Compared by angle, since the components may differ: (60, 180, 180), for one, is the same
    // turn as (120, 0, 0).
    EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(q.eulerAngles())), 0.01f);
}

TEST(MathConventions, LookRotationPointsForwardAlongTheDirection) {
    // The last two run parallel to world up, where up gives no hint of which way is right, so a
    // plain cross product would be zero. Several are not unit length, hence the normalized
    // comparison.
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-4, -1, 0.5f}, {0, 1, 0}, {0, -1, 0}};
    for (const auto& d : dirs) {
        Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::forward(), d.normalized());
    }
    // The up stays as near world up as it can.
    EXPECT_GT((Quaternion::LookRotation({1, 0, 1}) * Vector3::up()).y, 0.99f);
}

TEST(MathConventions, RotateTowardsNeverOvershoots) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30, 0.01f);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
    Quaternion q = from;
    // Steps of 25 reach 90 on the fourth turn (25, 50, 75, 90); the other six must leave the
    // rotation at the target.
    for (int i = 0; i < 10; ++i)
        q = Quaternion::RotateTowards(q, to, 25);
    EXPECT_LT(Quaternion::Angle(q, to), 0.01f);
}

TEST(MathConventions, SlerpAndNlerpTakeTheShortArcButDiffer) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 350, 0);
    // 350 degrees is 10 the short way back, so halfway is -5, read as 355; the long way would give
    // 175.
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().y, 355, 0.01f);
    EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).eulerAngles().y, 355, 0.01f);
    // On a wide arc nlerp runs ahead of slerp at t = 0.25.
    Quaternion c = Quaternion::Euler(0, 170, 0);
    float slerp = Quaternion::Slerp(a, c, 0.25f).eulerAngles().y;
    float nlerp = Quaternion::Lerp(a, c, 0.25f).eulerAngles().y;
    EXPECT_NEAR(slerp, 42.5f, 0.01f);
    // Slerp covers a quarter of the angle, 170 / 4 = 42.5. Only the size of the gap to nlerp is
    // tested, not its sign.
    EXPECT_GT(std::fabs(nlerp - slerp), 1.0f);
}

TEST(MathConventions, VectorHelpers) {
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});  // never past the target
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2), {10, 0, 0});       // clamped
    // Direction and length are blended separately: halfway between x and z at 45 degrees, with
    // length (1 + 2) / 2 = 1.5.
    ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 0, 2}, 0.5f), Vector3{0.7071f, 0, 0.7071f} * 1.5f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90, 1e-4f);
    ExpectNear(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).sqrMagnitude(), 25);
}

TEST(MathConventions, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-2), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 5, 2), 2);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(4, 5, 2), 5);
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // An exact half turn is the tie between both ways round, and it comes out positive.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
}

TEST(MathConventions, RandomRangesAndSeeds) {
    engine::RandomSource a(7), b(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(0, 5);
        EXPECT_EQ(v, b.Range(0, 5));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);  // max-exclusive
        sawMin |= v == 0;
        float f = a.Range(1.0f, 2.0f);
        // The result is unused, but b must make the same draws as a or the next integers would no
        // longer match.
        b.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);  // both ends inclusive
    }
    EXPECT_TRUE(sawMin);
    // An empty integer range gives its lower bound, although the upper one is otherwise excluded.
    EXPECT_EQ(a.Range(3, 3), 3);
    engine::RandomSource ends(1);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = ends.Value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Evenly spread values would put about 200000 * 0.0001 = 20 draws within each end's margin,
    // and the fixed seed keeps the outcome repeatable.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
}

TEST(MathConventions, Color32RoundsToNearest) {
    // 0.5 * 255 = 127.5 rounds up to 128, where cutting off the fraction would give 127.
    EXPECT_EQ(engine::Color32::FromColor({1, 0.5f, 0, 1}), engine::Color32(255, 128, 0, 255));
}

}  // namespace
