// Rigidbodies and colliders as the game uses them: ray casts that name the collider struck,
// dynamic bodies that move their transforms and land where they are teleported, bodies
// made of child colliders, and the terrain.
#include <functional>

#include "ComponentFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace physics_test {
namespace {

TEST_F(ComponentTest, RaycastNamesTheColliderStruckOrMisses) {
    Floor();
    // A crate: a Rigidbody root with its box on a child, its top at y = 1.
    GameObject& crate = Create("Crate");
    crate.transform().SetPosition({0, 0.5f, 0});
    Body(crate, true);
    GameObject& lid = Create("Lid", &crate.transform());
    Add<BoxCollider>(lid);
    GameObject& zone = Create("Zone");
    zone.transform().SetPosition({5, 0, 0});
    Ball(zone, 1, true);
    GameObject& post = Create("Post");
    post.transform().SetPosition({-5, 1, 0});
    post.layer = 8;
    Add<BoxCollider>(post).size = {1, 2, 1};

    struct Row {
        const char* name;
        Vector3 origin;
        float maxDistance;
        int mask;
        const char* struck;  // object of the collider, or null for a miss
        float y;             // where it was struck
    } rows[] = {
        {"onto the crate's child collider",
         {0, 10, 0},
         Physics::infinity,
         Physics::DefaultRaycastLayers,
         "Lid",
         1},
        {"too short to reach", {0, 10, 0}, 8.5f, Physics::DefaultRaycastLayers, nullptr, 0},
        {"triggers count by default",
         {5, 10, 0},
         Physics::infinity,
         Physics::DefaultRaycastLayers,
         "Zone",
         1},
        {"a masked-out layer is passed through", {-5, 10, 0}, Physics::infinity, ~(1 << 8), "Floor", 0},
        {"its own layer in the mask", {-5, 10, 0}, Physics::infinity, 1 << 8, "Post", 2},
        {"nothing below", {50, -5, 0}, Physics::infinity, Physics::AllLayers, nullptr, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RaycastHit hit;
        bool found = Physics::Raycast(r.origin, Vector3::down(), hit, r.maxDistance, r.mask);
        ASSERT_EQ(found, r.struck != nullptr);
        if (!found) continue;
        ASSERT_TRUE(hit.collider);
        EXPECT_EQ(hit.collider->name(), r.struck);
        EXPECT_NEAR(hit.point.y, r.y, 1e-3f);
        EXPECT_NEAR(hit.distance, r.origin.y - r.y, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    }
    // The crate's hit names its Rigidbody and reports the Rigidbody's transform.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody.get(), crate.GetComponent<Rigidbody>());
    EXPECT_EQ(hit.transform.get(), &crate.transform());
    // Asked to skip triggers, the ray goes through the zone to the floor.
    auto through = physics().Cast({5, 10, 0}, Vector3::down(), {});
    ASSERT_TRUE(through);
    EXPECT_EQ(through->collider->name(), "Floor");
}

TEST_F(ComponentTest, ADynamicBodyFallsAndLandsWhereItIsTeleported) {
    Floor();
    GameObject& box = Create("Box");
    box.transform().SetPosition({0, 3, 0});
    Body(box, false);
    Add<BoxCollider>(box);
    Frames(20);
    float fallen = box.transform().position().y;
    EXPECT_LT(fallen, 2.7f);  // the body moves its transform
    box.transform().SetPosition({10, 4, 0});
    Frames(1);
    EXPECT_NEAR(box.transform().position().x, 10, 1e-3f);
    EXPECT_GT(box.transform().position().y, 3.9f);
    Frames(150);
    Vector3 rest = box.transform().position();
    EXPECT_NEAR(rest.x, 10, 0.05f);
    EXPECT_NEAR(rest.y, 0.5f, 0.05f);
    EXPECT_NEAR(rest.z, 0, 0.05f);
}

TEST_F(ComponentTest, ChildCollidersMakeOneBodyThatGrowsAtRunTime) {
    Floor();
    // A bar of two boxes, 2 apart, on one Rigidbody: it lands level.
    GameObject& bar = Create("Bar");
    bar.transform().SetPosition({0, 2, 0});
    auto& rb = Body(bar, false);
    for (float x : {-1.f, 1.f}) {
        GameObject& end = Create(x < 0 ? "Left" : "Right", &bar.transform());
        end.transform().SetLocalPosition({x, 0, 0});
        Add<BoxCollider>(end);
    }
    Frames(100);
    EXPECT_NEAR(bar.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(bar.transform().up().y, 1, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->name(), "Right");
    ASSERT_TRUE(Physics::Raycast({-1, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->name(), "Left");
    EXPECT_EQ(hit.rigidbody.get(), &rb);

    // Legs added under it lift it; a collider's size change is picked up too.
    GameObject& legs = Create("Legs", &bar.transform());
    legs.transform().SetLocalPosition({0, -1, 0});
    auto& legBox = Add<BoxCollider>(legs);
    legBox.size = {3, 1, 1};
    Frames(100);
    EXPECT_NEAR(bar.transform().position().y, 1.5f, 0.05f);
    legBox.size = {3, 2, 1};
    Frames(100);
    EXPECT_NEAR(bar.transform().position().y, 2, 0.05f);
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, -5}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->name(), "Legs");
}

TEST_F(ComponentTest, AKinematicBodyMovedByMovePositionSweepsADynamicOneAlong) {
    Floor();
    GameObject& box = Create("Box");
    box.transform().SetPosition({0, 0.5f, 0});
    Body(box, false);
    Add<BoxCollider>(box);
    GameObject& paddle = Create("Paddle");
    paddle.transform().SetPosition({-2, 0.5f, 0});
    auto& rb = Body(paddle, true);
    Add<BoxCollider>(paddle).size = {0.5f, 1, 3};
    Frames(5);
    for (int k = 1; k <= 60; ++k) {
        rb.MovePosition({-2 + 0.05f * float(k), 0.5f, 0});
        Frames(1);
    }
    EXPECT_NEAR(paddle.transform().position().x, 1, 1e-4f);  // written back after the step
    EXPECT_GT(box.transform().position().x, 1.7f);           // pushed ahead of it
    EXPECT_NEAR(box.transform().position().z, 0, 0.1f);
}

TEST_F(ComponentTest, VelocitySetBeforeTheBodyExistsIsKept) {
    GameObject& shot = Create("Shot");
    auto& rb = Body(shot, false);
    rb.useGravity = false;
    rb.SetVelocity({3, 0, 0});  // before any fixed step: the body is not built yet
    Ball(shot, 0.1f);
    Frames(50);
    EXPECT_NEAR(shot.transform().position().x, 3, 0.05f);
    EXPECT_NEAR(rb.velocity().x, 3, 1e-3f);
}

TEST_F(ComponentTest, TerrainHeightsAreWhatBodiesStandOn) {
    auto data = std::make_shared<TerrainData>();
    data->columns = 5;
    data->rows = 4;
    data->cellSize = 2;
    for (int j = 0; j < data->rows; ++j)
        for (int i = 0; i < data->columns; ++i)
            data->heights.push_back(float((i * 7 + j * 3) % 5) * 0.5f);  // lumpy, no two cells alike
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 3; ++i)
            data->heights[std::size_t(j * data->columns + i)] = 1;  // but a flat patch in the middle
    GameObject& ground = Create("Ground");
    ground.transform().SetPosition({-4, 1, -3});  // sample (0, 0) stands here
    Add<TerrainCollider>(ground).terrainData = data;

    // Rays straight down meet the same two triangles per cell that HeightAt reads.
    for (float x : {0.3f, 1.7f, 3.1f, 5.5f, 7.9f})
        for (float z : {0.2f, 1.4f, 2.9f, 5.1f}) {
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast({x - 4, 20, z - 3}, Vector3::down(), hit)) << x << "," << z;
            EXPECT_NEAR(hit.point.y, 1 + data->HeightAt(x, z), 2e-3f) << x << "," << z;
            EXPECT_EQ(hit.collider->name(), "Ground");
        }
    // A capsule dropped on the flat patch comes to stand there.
    GameObject& post = Create("Post");
    post.transform().SetPosition({0, 8, 0});
    auto& rb = Body(post, false);
    rb.constraints = Rigidbody::FreezeRotation;
    auto& capsule = Add<CapsuleCollider>(post);
    capsule.radius = 0.2f;
    capsule.height = 1;
    Frames(150);
    EXPECT_NEAR(post.transform().position().y, 1 + 1 + 0.5f, 0.05f);
    EXPECT_NEAR(post.transform().up().y, 1, 1e-4f);
}

// Static colliders that have stood still are passed over by the step, yet a move of their
// own, of a parent, or a new parent is seen at the next step, and a resized one once the
// sweep comes round (a forest of them, so that it takes a while).
TEST_F(ComponentTest, StillStaticCollidersFollowEveryMoveAndChange) {
    for (int i = 0; i < 2000; ++i)
        Add<BoxCollider>(Create("Tree")).transform().SetPosition({1000.0f + i * 2, 0, 0});
    GameObject& grove = Create("Grove");
    GameObject& post = Create("Post", &grove.transform());
    auto& box = Add<BoxCollider>(post);
    GameObject& yard = Create("Yard");
    yard.transform().SetPosition({0, 0, 40});
    Frames(10);  // long enough to be passed over
    auto struckAt = [&](Vector3 from) {
        RaycastHit hit;
        return Physics::Raycast(from + Vector3{0, 10, 0}, Vector3::down(), hit) && hit.collider == &box;
    };
    ASSERT_TRUE(struckAt({0, 0, 0}));

    struct Move {
        const char* what;
        std::function<void()> move;
        Vector3 now;
    } moves[] = {
        {"its own transform",
         [&] {
             post.transform().SetLocalPosition({5, 0, 0});
         },
         {5, 0, 0}},
        {"a parent",
         [&] {
             grove.transform().SetPosition({0, 0, 10});
         },
         {5, 0, 10}},
        {"a new parent", [&] { post.transform().SetParent(&yard.transform(), false); }, {5, 0, 40}},
        {"the new parent",
         [&] {
             yard.transform().SetPosition({0, 0, 60});
         },
         {5, 0, 60}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        Frames(10);
        m.move();
        Frames(1);
        EXPECT_TRUE(struckAt(m.now));
    }

    Frames(10);
    box.size = {1, 1, 30};  // unmoved: the sweep comes round to it
    Frames(2000 / 32 + 1);
    EXPECT_TRUE(struckAt({5, 0, 60 + 12}));
}

}  // namespace
}  // namespace physics_test
