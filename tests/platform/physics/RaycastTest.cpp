// Ray casts against a small scene, one table; and the terrain height field's heights.
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Casts rays and spheres against a small static scene, built anew before each fixture test, and
// checks who was hit, where, how far off and with which normal. A table covers single rays with
// their masks, lengths and triggers; further tests cover lists of hits, bodies of several shapes,
// moved bodies and a refused ray. The height field tests build their own world, because the floor
// and shapes of the scene would get in the way of their rays.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        AddFloor(world, 100);                                                       // top at y = 0
        world.AddBody(Body(BodyKind::Static, ShapeDesc::Sphere(1), {0, 1, 5}, 2));  // ahead
        BodyDesc box = Body(BodyKind::Static, ShapeDesc::Box({0.5f, 0.5f, 0.5f}), {5, 0.5f, 0}, 3);
        box.layer = 3;
        world.AddBody(box);                                                                // right, layer 3
        world.AddBody(Body(BodyKind::Static, ShapeDesc::Sphere(1), {-5, 1, 0}, 4, true));  // left, a trigger
    }
};

// One ray and its expected answer. A row with userId 0 expects no hit, so its point, normal and
// distance are not read; no body in the scene may therefore use 0 as its id.
struct RayCase {
    const char* name;
    glm::vec3 origin, direction;
    float maxDistance;
    uint32_t mask;
    bool hitTriggers;
    uint64_t userId;  // 0: a miss
    glm::vec3 point, normal;
    float distance;
};

const uint32_t all = PhysicsWorld::allLayers;
const float endless = PhysicsWorld::infinity;

// The expected numbers follow from the scene: the sphere's near side is at z = 5 - 1 = 4, the
// box's face at x = 5 - 0.5 = 4.5, the trigger's near side at x = -4. The ray of length 3.9 thus
// ends 0.1 short, and a direction of length 10 must still report 4, a distance in world units. The
// level rays run at y = 1 or 0.5, above the floor, so a miss is not spoilt by it.
const std::vector<RayCase> rayCases = {
    {"straight down onto the floor",
     {0, 3, -5},
     {0, -1, 0},
     endless,
     all,
     false,
     100,
     {0, 0, -5},
     {0, 1, 0},
     3},
    {"ahead into the sphere", {0, 1, 0}, {0, 0, 1}, endless, all, false, 2, {0, 1, 4}, {0, 0, -1}, 4},
    {"unnormalised direction", {0, 1, 0}, {0, 0, 10}, endless, all, false, 2, {0, 1, 4}, {0, 0, -1}, 4},
    {"short of the sphere", {0, 1, 0}, {0, 0, 1}, 3.9f, all, false, 0, {}, {}, 0},
    {"right into the box's face",
     {0, 0.5f, 0},
     {1, 0, 0},
     endless,
     all,
     false,
     3,
     {4.5f, 0.5f, 0},
     {-1, 0, 0},
     4.5f},
    {"box's layer masked out", {0, 0.5f, 0}, {1, 0, 0}, 10, ~(1u << 3), false, 0, {}, {}, 0},
    {"only the box's layer", {0, 3, 5}, {0, -1, 0}, endless, 1u << 3, false, 0, {}, {}, 0},
    {"through the trigger by default", {0, 1, 0}, {-1, 0, 0}, 10, all, false, 0, {}, {}, 0},
    {"the trigger when asked", {0, 1, 0}, {-1, 0, 0}, 10, all, true, 4, {-4, 1, 0}, {1, 0, 0}, 4},
    {"up into nothing", {0, 1, 0}, {0, 1, 0}, endless, all, true, 0, {}, {}, 0},
    {"down onto the sphere's top", {0, 5, 5}, {0, -1, 0}, endless, all, false, 2, {0, 2, 5}, {0, 1, 0}, 3},
};

TEST_F(RaycastTest, HitsAndMissesTable) {
    for (const RayCase& c : rayCases) {
        SCOPED_TRACE(c.name);
        auto hit = world.Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.hitTriggers);
        if (c.userId == 0) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        // Stops the test before an empty result is read. The remaining rows are then not run, and
        // the trace names the row that failed.
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->userId, c.userId);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(hit->point[i], c.point[i], 1e-3f);
            EXPECT_NEAR(hit->normal[i], c.normal[i],
                        5e-3f);  // the cast's normal on a 2 km floor is within 0.1 degree
        }
    }
}

TEST_F(RaycastTest, AllHitsNearestFirstAndCompoundShapeIndex) {
    auto hits = world.RaycastAll({0, 1, -3}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 1u);  // the floor runs along the ray and is not entered
    EXPECT_EQ(hits[0].userId, 2u);

    // One body, two boxes centred at z = -10 and -7, with a gap between them from -9.5 to -7.5.
    // The index reported is the place in the list of shapes.
    BodyDesc pair = Body(BodyKind::Static, ShapeDesc::Box(glm::vec3(0.5f), {0, 0, 0}), {0, 1, -10}, 7);
    pair.shapes.push_back(ShapeDesc::Box(glm::vec3(0.5f), {0, 0, 3}));
    world.AddBody(pair);
    auto first = world.Raycast({0, 1, -20}, {0, 0, 1});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->userId, 7u);
    EXPECT_EQ(first->shapeIndex, 0);
    EXPECT_NEAR(first->distance, 9.5f, 1e-3f);
    // Starts inside the gap, so the first box is behind it and the second is the nearest thing
    // ahead.
    auto second = world.Raycast({0, 1, -8.2f}, {0, 0, 1});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->shapeIndex, 1);
    EXPECT_NEAR(second->point.z, -7.5f, 1e-3f);

    // A body is listed once for each shape the ray enters: boxes at 9.5 and 12.5, then the sphere
    // at 24. The length of 30 ends at z = 10, well past it.
    hits = world.RaycastAll({0, 1, -20}, {0, 0, 1}, 30, PhysicsWorld::allLayers, false);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_EQ(hits[2].userId, 2u);
}

TEST_F(RaycastTest, SphereCastStopsWhereTheBallTouches) {
    auto hit = world.SphereCast({0, 1, 0}, 0.5f, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->userId, 2u);
    // The distance is how far the ball's centre travels: it touches when the centres are 0.5 + 1 =
    // 1.5 apart, at z = 3.5. The point is the contact on the target's surface, at z = 4.
    EXPECT_NEAR(hit->distance, 3.5f, 1e-2f);
    EXPECT_NEAR(hit->point.z, 4, 1e-2f);
}

TEST_F(RaycastTest, AMovedOrRemovedBodyIsFoundWhereItIsNow) {
    BodyHandle ball = world.AddBody(Body(BodyKind::Kinematic, ShapeDesc::Sphere(0.5f), {0, 10, 0}, 9));
    // No Step follows the move or the removal: queries must see both at once. Found at its old
    // place, the ball would be hit at y = 10.5 instead of 20.5.
    world.SetPose(ball, {{0, 20, 0}, glm::quat(1, 0, 0, 0)});
    auto hit = world.Raycast({0, 30, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->userId, 9u);
    EXPECT_NEAR(hit->point.y, 20.5f, 1e-3f);
    world.Remove(ball);
    hit = world.Raycast({0, 30, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->userId, 100u);
}

TEST_F(RaycastTest, ARayThatGoesNowhereIsRefusedWithAWarning) {
    // A zero direction cannot be normalised, so the answer is an empty result and a warning, not a
    // hit with undefined numbers.
    EXPECT_FALSE(world.Raycast({0, 1, 0}, {0, 0, 0}));
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
}

// A 33 x 33 field, cell 2, heights 2..10 rising with i + j, its corner at (-40, 1, 10).
// The field's box is centred by the library; downward rays must still find the heights
// at the world positions the grid names.
TEST(HeightField, RaysFindTheGridHeightsWhereTheGridSaysTheyAre) {
    LogBook log;
    PhysicsWorld world;
    HeightFieldDesc d;
    // 33 samples make 32 cells, so the field is 64 wide: x from -40 to 24, z from 10 to 74. The
    // last sample is 2 + 0.125 * 64 = 10, exactly the declared maximum.
    d.columns = d.rows = 33;
    d.cellSize = 2;
    d.minHeight = 2;
    d.maxHeight = 10;
    d.corner = {-40, 1, 10};
    d.userId = 50;
    for (int j = 0; j < 33; ++j)
        for (int i = 0; i < 33; ++i)
            d.heights.push_back(2 + 0.125f * float(i + j));
    ASSERT_FALSE(world.AddHeightField(d).IsNull());

    // The heights rise evenly along i and j, so each cell is flat and a point between samples has
    // an exact height, however the cell is split into triangles: (3.5, 7.25) gives 2 + 0.125 *
    // 10.75 = 3.34375.
    struct Probe {
        float i, j, height;  // grid coordinates (fractions between samples) and the expected height
    } probes[] = {
        {16, 16, 6.000f}, {0, 0, 2.000f}, {21, 21, 7.250f}, {31.5f, 31.5f, 9.875f}, {3.5f, 7.25f, 3.34375f}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "sample " << p.i << "," << p.j);
        glm::vec3 above = d.corner + glm::vec3(p.i * d.cellSize, 50, p.j * d.cellSize);
        auto hit = world.Raycast(above, {0, -1, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->userId, 50u);
        // Heights are relative to the corner's y of 1, so the middle sample, 6 high, is met at y =
        // 7.
        EXPECT_NEAR(hit->point.y, d.corner.y + p.height, 1e-3f);
        EXPECT_GT(hit->normal.y, 0.9f);
    }
    // Beyond the grid there is nothing.
    EXPECT_FALSE(world.Raycast(d.corner + glm::vec3(-1, 50, 5), {0, -1, 0}));
    // One unit past the far edge at 64, as the ray before it is one unit short of the near edge.
    EXPECT_FALSE(world.Raycast(d.corner + glm::vec3(65, 50, 5), {0, -1, 0}));
}

TEST(HeightField, BadGridIsRefusedWithTheCause) {
    LogBook log;
    PhysicsWorld world;
    HeightFieldDesc d;
    d.columns = d.rows = 4;
    // Three heights where 4 x 4 needs 16. The message must state the number needed; the rest of
    // its wording is left free.
    d.heights = {1, 2, 3};
    EXPECT_TRUE(world.AddHeightField(d).IsNull());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("needs 16 heights"), std::string::npos);
}

}  // namespace
}  // namespace physics_test
