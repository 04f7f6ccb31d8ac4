// Boxes on a height field: an upright box (an animal) takes the short contact path, a tipped
// one the general path; both must rest where the ground really is.
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

constexpr float kCell = 2;
constexpr int kSamples = 17;
constexpr float kCorner = -16;

float Bump(int i, int j) {
    return 2 + 0.8f * std::sin(float(i) * 0.9f) * std::cos(float(j) * 0.7f) +
           0.3f * float((i * 7 + j * 3) % 5) / 5;
}

class GroundContactTest : public PhysicsTest {
protected:
    void SetUp() override {
        HeightFieldDesc field;
        field.columns = field.rows = kSamples;
        field.cellSize = kCell;
        field.minHeight = 0;
        field.maxHeight = 5;
        field.corner = {kCorner, 0, kCorner};
        for (int j = 0; j < kSamples; ++j)
            for (int i = 0; i < kSamples; ++i)
                field.heights.push_back(Bump(i, j));
        world.AddHeightField(field);
    }

    // The ground's height under (x, z), from the triangles the world really holds.
    float GroundAt(float x, float z) const {
        std::optional<RayHit> hit = world.Raycast({x, 20, z}, {0, -1, 0}, 40, 1u << 0);  // the boxes are on 1
        return hit ? hit->point.y : -100;
    }

    // Where an upright box's bottom must rest: on the highest ground under its corners and
    // on any grid vertex under its bottom.
    float RestFor(glm::vec3 centre, glm::vec3 half) const {
        float top = -100;
        for (float sx : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f})
                top = std::max(top, GroundAt(centre.x + sx * half.x, centre.z + sz * half.z));
        for (int j = 0; j < kSamples; ++j)
            for (int i = 0; i < kSamples; ++i) {
                float x = kCorner + float(i) * kCell, z = kCorner + float(j) * kCell;
                if (std::abs(x - centre.x) < half.x && std::abs(z - centre.z) < half.z)
                    top = std::max(top, Bump(i, j));
            }
        return top;
    }

    BodyHandle Upright(glm::vec3 at, glm::vec3 half) {
        BodyDesc d = Body(BodyKind::Dynamic, ShapeDesc::Box(half), at, 1);
        d.settings.freezeRotation = {true, false, true};
        d.settings.canSleep = false;
        d.layer = 1;
        return world.AddBody(d);
    }
};

TEST_F(GroundContactTest, AnUprightBoxRestsOnTheHighestGroundUnderIt) {
    // Spots where the corners stand in cells that are not flat, and one with a vertex
    // rising under the middle of a wide box.
    const struct {
        glm::vec3 at;
        glm::vec3 half;
    } cases[] = {
        {{0.7f, 6, -3.1f}, {0.6f, 0.5f, 0.9f}},
        {{-5.3f, 6, 4.4f}, {0.4f, 0.8f, 0.4f}},
        {{8.2f, 7, 1.6f}, {0.5f, 0.4f, 1.2f}},
        {{-2, 7, -8}, {2.5f, 0.5f, 2.5f}},
    };
    for (const auto& c : cases) {
        BodyHandle box = Upright(c.at, c.half);
        StepFor(3);
        const BodyPose pose = world.Pose(box);
        EXPECT_NEAR(pose.position.y - c.half.y, RestFor(pose.position, c.half), 0.03f)
            << "box at " << c.at.x << ", " << c.at.z;
        EXPECT_LT(glm::length(world.LinearVelocity(box)), 0.1f) << c.at.x;
        world.Remove(box);
    }
}

TEST_F(GroundContactTest, ABoxWalkedOverTheBumpsStaysOnTop) {
    // An animal moves its transform a little each step; the world lifts it over the ground.
    const glm::vec3 half{0.5f, 0.6f, 1.0f};
    BodyHandle box = Upright({-12, 6, -2}, half);
    StepFor(2);
    for (int k = 0; k < 600; ++k) {
        BodyPose pose = world.Pose(box);
        pose.position.x += 0.04f;
        pose.rotation = glm::angleAxis(0.3f, glm::vec3(0, 1, 0));
        world.SetPose(box, pose);
        world.Step(PhysicsWorld::fixedStep);
        const float bottom = world.Pose(box).position.y - half.y;
        const float ground = GroundAt(world.Pose(box).position.x, world.Pose(box).position.z);
        ASSERT_GT(bottom, ground - 0.15f) << "sank in at step " << k;
        ASSERT_LT(bottom, ground + 1.5f) << "flew off at step " << k;
    }
}

TEST_F(GroundContactTest, ATippedBoxFallsOverAndLiesOnTheGround) {
    // Free to turn and dropped on one edge: it topples, and the general path must hold it.
    BodyDesc d = Body(BodyKind::Dynamic, ShapeDesc::Box({0.3f, 1.2f, 0.3f}), {3, 7, 3}, 2);
    d.pose.rotation = glm::angleAxis(0.5f, glm::normalize(glm::vec3(1, 0, 1)));
    d.layer = 1;
    BodyHandle box = world.AddBody(d);
    StepFor(5);
    const BodyPose pose = world.Pose(box);
    const glm::vec3 up = pose.rotation * glm::vec3(0, 1, 0);
    EXPECT_LT(std::abs(up.y), 0.9f) << "it should have toppled";
    EXPECT_GT(pose.position.y, GroundAt(pose.position.x, pose.position.z));
    EXPECT_LT(pose.position.y, GroundAt(pose.position.x, pose.position.z) + 1.2f);
}

}  // namespace
}  // namespace physics_test
