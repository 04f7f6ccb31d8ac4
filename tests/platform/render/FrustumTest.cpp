#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Frustum.h"

using namespace engine;

namespace {

struct SphereCase {
    const char* what;
    glm::vec3 centre;
    float radius;
    bool visible;
};

TEST(FrustumTest, KeepsWhatTheCameraCanSee) {
    // A camera at the origin looking along +Z, 90 degrees tall, square, near 1, far 100.
    glm::mat4 view = glm::lookAtLH(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
    Frustum f = Frustum::FromMatrix(projection * view);
    const SphereCase cases[] = {
        {"straight ahead", {0, 0, 10}, 1, true},
        {"behind the camera", {0, 0, -10}, 1, false},
        {"across the near plane", {0, 0, 0.5f}, 1, true},
        {"beyond the far plane", {0, 0, 102}, 1, false},
        {"across the far plane", {0, 0, 100.5f}, 1, true},
        {"off to the right (+X)", {30, 0, 10}, 1, false},
        {"grazing the right edge", {10.5f, 0, 10}, 1, true},
        {"above", {0, 30, 10}, 1, false},
        {"below, big enough to reach in", {0, -20, 10}, 8, true},
    };
    for (const SphereCase& c : cases)
        EXPECT_EQ(f.IntersectsSphere(c.centre, c.radius), c.visible) << c.what;
}

TEST(FrustumTest, FollowsTheCameraAndOrthographicViews) {
    // Turned to look along +X from (0, 0, 50), an orthographic box 20 x 20 wide.
    glm::mat4 view = glm::lookAtLH(glm::vec3(0, 0, 50), glm::vec3(1, 0, 50), glm::vec3(0, 1, 0));
    glm::mat4 projection = glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, 0.0f, 40.0f);
    Frustum f = Frustum::FromMatrix(projection * view);
    EXPECT_TRUE(f.IntersectsSphere({20, 0, 50}, 1));
    EXPECT_TRUE(f.IntersectsSphere({20, 9, 41}, 1));
    EXPECT_FALSE(f.IntersectsSphere({20, 0, 30}, 1));  // 20 to the side
    EXPECT_FALSE(f.IntersectsSphere({5, 0, 80}, 1));   // along the old forward, now beside the box
    EXPECT_FALSE(f.IntersectsSphere({-5, 0, 50}, 1));  // behind
    EXPECT_FALSE(f.IntersectsSphere({45, 0, 50}, 1));  // past far
}

TEST(FrustumTest, BoxesAreCulledByTheirPlacedCorners) {
    // As above: at the origin looking along +Z, 90 degrees tall, near 1, far 100.
    glm::mat4 view = glm::lookAtLH(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
    Frustum f = Frustum::FromMatrix(projection * view);
    // A flat piece of land, 120 x 4 x 120, with its corner at its origin.
    const glm::vec3 low(0, 0, 0), high(120, 4, 120);
    const glm::mat4 behind = glm::translate(glm::mat4(1), glm::vec3(-60, -7, -125));
    // Wholly behind the eye, though the sphere round it reaches past the near plane.
    glm::vec3 centre(behind * glm::vec4((low + high) * 0.5f, 1));
    ASSERT_TRUE(f.IntersectsSphere(centre, glm::length(high - low) * 0.5f));
    EXPECT_FALSE(f.IntersectsBox(low, high, behind));
    // The same piece turned half round about the eye lies ahead.
    EXPECT_TRUE(
        f.IntersectsBox(low, high, glm::rotate(glm::mat4(1), glm::radians(180.0f), {0, 1, 0}) * behind));
    // Straddling the eye, the land it stands on.
    EXPECT_TRUE(f.IntersectsBox(low, high, glm::translate(glm::mat4(1), glm::vec3(-60, -7, -60))));
    // A unit cube just past the right edge, and stretched ten times across until it reaches in.
    const glm::vec3 cube(0.5f);
    const glm::mat4 aside = glm::translate(glm::mat4(1), glm::vec3(12, 0, 10));
    EXPECT_FALSE(f.IntersectsBox(-cube, cube, aside));
    EXPECT_TRUE(f.IntersectsBox(-cube, cube, glm::scale(aside, glm::vec3(10, 1, 1))));
}

}  // namespace
