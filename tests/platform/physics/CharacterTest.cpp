// The walker's capsule: walking on flat ground and on the terrain, stopping at a wall,
// falling onto the ground, and being teleported.
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/CharacterBody.h"

namespace physics_test {
namespace {

// Drives a CharacterBody through a physics world in fixed steps and checks where its feet end up
// and whether it counts as grounded. Each test lays the ground first, builds a walker from At,
// then calls Walk, often once briefly to settle and again to measure. Walker and ground share the
// inherited world, and the walker's state carries over from one Walk to the next.
class CharacterTest : public PhysicsTest {
protected:
    // Runs the walker for `seconds` with the same wish, as the walker component would.
    void Walk(CharacterBody& walker, glm::vec3 velocity, float seconds) {
        walker.SetDesiredVelocity(velocity);
        // Adding 0.5 rounds to the nearest whole step, so a quotient of 4.9999 gives 5 steps, not
        // 4.
        for (int i = 0; i < int(seconds / PhysicsWorld::fixedStep + 0.5f); ++i) {
            walker.Update(PhysicsWorld::fixedStep);
            world.Step(PhysicsWorld::fixedStep);
        }
    }
    // A 65 x 65 field of gentle hills (a few degrees), cell 2, corner at (-64, 0, -64).
    void AddHills() {
        HeightFieldDesc d;
        d.columns = d.rows = 65;
        d.cellSize = 2;
        d.minHeight = 0;
        d.maxHeight = 8;
        d.corner = {-64, 0, -64};
        // X runs fastest within each row of Z. The last sample, 64 * 2 - 64 = 64, mirrors the
        // corner at -64.
        for (int j = 0; j < 65; ++j)
            for (int i = 0; i < 65; ++i)
                d.heights.push_back(Hill(float(i) * 2 - 64, float(j) * 2 - 64));
        world.AddHeightField(d);
    }
    // Stays between 2 and 6, inside the field's declared 0 to 8.
    static float Hill(float x, float z) { return 4 + 2 * std::sin(x * 0.08f) * std::cos(z * 0.06f); }

    CharacterDesc At(glm::vec3 feet) {
        CharacterDesc d;
        d.feet = feet;
        d.userId = 1;
        return d;
    }
};

TEST_F(CharacterTest, WalksAndRunsAtTheAskedSpeedOnFlatGround) {
    AddFloor(world);
    CharacterBody walker(world, At({0, 0, 0}));
    struct Row {
        const char* name;
        glm::vec3 velocity;
    } rows[] = {{"walk forward", {0, 0, 4}}, {"run diagonally", {4.95f, 0, -4.95f}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        walker.Teleport({0, 0, 0});
        Walk(walker, r.velocity, 0.5f);  // up to speed
        glm::vec3 from = walker.Feet();
        Walk(walker, r.velocity, 2);
        glm::vec3 moved = walker.Feet() - from;
        // Only horizontal travel counts, divided by the 2 seconds walked. The diagonal row expects
        // about 7, the length of (4.95, -4.95).
        EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)) / 2, glm::length(r.velocity), 0.05f);
        EXPECT_NEAR(walker.Feet().y, 0, 0.03f);
        EXPECT_TRUE(walker.IsGrounded());
    }
    Walk(walker, {0, 0, 0}, 0.5f);
    glm::vec3 still = walker.Feet();
    Walk(walker, {0, 0, 0}, 2);
    EXPECT_LT(glm::length(walker.Feet() - still), 0.01f);
}

TEST_F(CharacterTest, WalksOverTheHillsKeepingItsFeetOnThem) {
    AddHills();
    CharacterBody walker(world, At({-40, Hill(-40, -10) + 0.05f, -10}));
    Walk(walker, {4, 0, 0}, 0.5f);
    float worstGap = 0;
    glm::vec3 from = walker.Feet();
    for (int s = 0; s < 10; ++s) {
        Walk(walker, {4, 0, 0}, 1);
        glm::vec3 f = walker.Feet();
        // Sampled once after each second, so a gap between samples goes unseen.
        worstGap = std::max(worstGap, std::abs(f.y - Hill(f.x, f.z)));
        EXPECT_TRUE(walker.IsGrounded());
    }
    glm::vec3 moved = walker.Feet() - from;
    EXPECT_NEAR(moved.x / 10, 4, 0.15f);
    EXPECT_NEAR(moved.z, 0, 0.1f);
    EXPECT_LT(worstGap, 0.15f);  // the triangles cut the hill's curve by a little
}

TEST_F(CharacterTest, StandsStillOnASlope) {
    AddHills();
    // The ground here falls by about 0.16 per unit of X, roughly 9 degrees, so a walker that slid
    // would drift.
    CharacterBody walker(world, At({-40, Hill(-40, 0) + 0.02f, 0}));
    Walk(walker, {0, 0, 0}, 1);
    glm::vec3 still = walker.Feet();
    Walk(walker, {0, 0, 0}, 3);
    EXPECT_LT(glm::length(walker.Feet() - still), 0.02f);
}

TEST_F(CharacterTest, AWallStopsIt) {
    AddFloor(world);
    world.AddBody(Body(BodyKind::Static, ShapeDesc::Box({0.5f, 2, 5}), {5, 2, 0}, 7));  // face at x = 4.5
    CharacterBody walker(world, At({0, 0, 0}));
    // Unhindered it would cover about 12 units, well past the wall.
    Walk(walker, {4, 0, 0}, 3);
    // The feet lie on the capsule's axis, so they stop one radius short of the face.
    EXPECT_NEAR(walker.Feet().x, 4.5f - walker.Desc().radius, 0.05f);
    EXPECT_NEAR(walker.Feet().z, 0, 0.01f);
    EXPECT_TRUE(walker.IsGrounded());
}

TEST_F(CharacterTest, FallsOntoTheTerrainAndLandsThere) {
    AddHills();
    CharacterBody walker(world, At({10, 20, 10}));
    Walk(walker, {0, 0, 0}, 0.1f);
    EXPECT_FALSE(walker.IsGrounded());
    EXPECT_LT(walker.Velocity().y, -0.5f);
    Walk(walker, {0, 0, 0}, 3);
    EXPECT_TRUE(walker.IsGrounded());
    // Hill(10, 10) is about 5.2, a drop of nearly 15 from the start.
    EXPECT_NEAR(walker.Feet().y, Hill(10, 10), 0.1f);
    EXPECT_NEAR(walker.Feet().x, 10, 0.05f);
}

TEST_F(CharacterTest, TeleportMovesItAndStopsIt) {
    AddFloor(world);
    CharacterBody walker(world, At({0, 0, 0}));
    Walk(walker, {0, 0, 4}, 1);
    walker.Teleport({20, 0, -20});
    // No step runs after the teleport, so exact equality holds.
    EXPECT_EQ(walker.Feet(), glm::vec3(20, 0, -20));
    EXPECT_EQ(walker.Velocity(), glm::vec3(0));
    auto hit = world.Raycast({20, 5, -20}, {0, -1, 0});  // the capsule is there for the rifle
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->userId, 1u);
    // The ray from above meets the capsule's top, which is its height above feet at y = 0.
    EXPECT_NEAR(hit->point.y, walker.Desc().height, 1e-3f);
}

}  // namespace
}  // namespace physics_test
