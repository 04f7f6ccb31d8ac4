// Resting kinematic bodies (an idle or carried animal) stand out of the broadphase: rays,
// sweeps and triggers must still find them, and a dynamic body must still meet them as solids.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/BodyPool.h"
#include "platform/physics/RestingGrid.h"

namespace physics_test {
namespace {

constexpr uint64_t kRester = 7, kTrigger = 8, kMover = 9;

class RestingBodyTest : public PhysicsTest {
protected:
    // A 1 x 1 x 1 cube standing at `at`, resting.
    BodyHandle Rester(glm::vec3 at, uint64_t id = kRester) {
        BodyHandle h = world.AddBody(Body(BodyKind::Kinematic, ShapeDesc::Box(glm::vec3(0.5f)), at, id));
        world.SetResting(h, true);
        return h;
    }
    uint64_t FirstHit(glm::vec3 from, glm::vec3 dir, uint32_t mask = PhysicsWorld::allLayers,
                      BodyHandle ignore = {}) {
        auto hit = world.Raycast(from, dir, PhysicsWorld::infinity, mask, false, ignore);
        return hit ? hit->userId : 0;
    }
    void Put(BodyHandle h, glm::vec3 at) { world.SetPose(h, {at, glm::quat(1, 0, 0, 0)}); }
};

TEST_F(RestingBodyTest, RaysAndSweepsFindItWhereverItIsPutAndNotOnceItIsGone) {
    BodyHandle h = Rester({30, 0.5f, -40});
    world.SetLayer(h, 3);
    world.Step(PhysicsWorld::fixedStep);

    // An endless ray from far off, across the whole grid.
    auto hit = world.Raycast({-500, 0.5f, -40}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->userId, kRester);
    EXPECT_EQ(hit->body, h);
    EXPECT_NEAR(hit->distance, 529.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    EXPECT_EQ(FirstHit({-500, 0.5f, -40}, {1, 0, 0}, ~(1u << 3)), 0u) << "its layer masked out";
    EXPECT_EQ(FirstHit({-500, 0.5f, -40}, {1, 0, 0}, PhysicsWorld::allLayers, h), 0u) << "ignored";
    EXPECT_EQ(FirstHit({30, 20, -40}, {0, -1, 0}), kRester) << "from above";
    EXPECT_EQ(FirstHit({30, 0.5f, -60}, {0, 0, 1}), kRester) << "along z";
    EXPECT_EQ(FirstHit({-500, 0.5f, -40.8f}, {1, 0, 0}), 0u) << "passing beside it";
    auto all = world.RaycastAll({-500, 0.5f, -40}, {1, 0, 0}, 1000);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].userId, kRester);
    auto swept = world.SphereCast({-500, 0.5f, -40.8f}, 0.4f, {1, 0, 0});
    ASSERT_TRUE(swept) << "a sphere passing beside it touches it";
    EXPECT_EQ(swept->userId, kRester);
    EXPECT_FALSE(world.Raycast({-500, 0.5f, -40}, {1, 0, 0}, 500)) << "a ray short of it";

    // Put into another cell far off: found there and no longer where it was.
    Put(h, {150, 0.5f, 100});
    Put(h, {200, 0.5f, 100});
    EXPECT_EQ(world.Pose(h).position, glm::vec3(200, 0.5f, 100)) << "the last placing";
    EXPECT_EQ(FirstHit({-500, 0.5f, -40}, {1, 0, 0}), 0u);
    EXPECT_EQ(FirstHit({200, 0.5f, 500}, {0, 0, -1}), kRester);

    world.SetEnabled(h, false);
    EXPECT_EQ(FirstHit({200, 0.5f, 500}, {0, 0, -1}), 0u) << "disabled";
    world.SetEnabled(h, true);
    EXPECT_EQ(FirstHit({200, 0.5f, 500}, {0, 0, -1}), kRester) << "enabled again";
    world.SetResting(h, false);
    EXPECT_EQ(FirstHit({200, 0.5f, 500}, {0, 0, -1}), kRester) << "back in the world";
    world.SetResting(h, true);
    world.Remove(h);
    EXPECT_EQ(FirstHit({200, 0.5f, 500}, {0, 0, -1}), 0u) << "removed";
    EXPECT_EQ(world.BodyCount(), 0u);
}

TEST_F(RestingBodyTest, ATriggerTellsItComingAndGoing) {
    world.AddBody(Body(BodyKind::Static, ShapeDesc::Box({2, 2, 2}), {-100, 0, -100}, kTrigger, true));
    BodyHandle h = Rester({-110, 0.5f, -100});
    std::vector<std::string> seen;
    auto step = [&] {
        for (const TriggerEvent& e : world.Step(PhysicsWorld::fixedStep))
            seen.push_back(fmt::format("{} {} {}", e.kind == TriggerEventKind::Enter ? "enter" : "exit",
                                       e.triggerUserId, e.otherUserId));
    };
    for (int i = 0; i <= 20; ++i) {
        Put(h, {-110 + float(i), 0.5f, -100});  // through the trigger and out of it
        step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"enter 8 7", "exit 8 7"}));
    ASSERT_EQ(world.Overlaps().size(), 0u);
    Put(h, {-100, 0.5f, -100});
    step();
    EXPECT_EQ(world.Overlaps().size(), 1u);
    world.SetEnabled(h, false);  // gone without an exit, as for any body
    step();
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(RestingBodyTest, ADynamicBodyMeetsItAsASolid) {
    AddFloor(world);
    Rester({0, 0.5f, 0});
    // Dropped onto it: it lands on its top, not on the floor.
    BodyHandle ball = world.AddBody(Body(BodyKind::Dynamic, ShapeDesc::Sphere(0.25f), {0, 4, 0}, kMover));
    StepFor(2);
    EXPECT_NEAR(world.Position(ball).y, 1.25f, 0.05f);

    // Fast along the floor from well away: stopped at its side, not through it.
    Rester({40, 0.5f, 20}, kRester + 10);
    BodyDesc d = Body(BodyKind::Dynamic, ShapeDesc::Box(glm::vec3(0.4f)), {10, 0.5f, 20}, kMover + 1);
    d.settings.useGravity = false;
    BodyHandle box = world.AddBody(d);
    world.SetLinearVelocity(box, {20, 0, 0});
    StepFor(2);
    EXPECT_LT(world.Position(box).x, 39.2f);
}

// A resting body standing only in the grid holds no library body; made again when it is
// needed, it must be the body it was. Twin worlds: in one the body stays solved beside a
// mover (so it is always kept), in the other it rests alone in the grid, is put about there,
// then turned dynamic and thrown. Every pose after must match to the bit.
TEST_F(RestingBodyTest, ABodyLetGoWhileItRestsMovesAsOneThatWasKept) {
    auto build = [](PhysicsWorld& w) {
        AddFloor(w);
        BodyDesc d = Body(BodyKind::Dynamic, ShapeDesc::Box({0.6f, 0.4f, 0.3f}, {0, 0.4f, 0.1f}),
                          {3, 0.02f, 4}, kRester);
        d.friction = 0.3f;
        d.restitution = 0.2f;
        d.settings.mass = 40;
        d.settings.linearDrag = 0.5f;
        d.settings.freezeRotation = {true, false, true};
        return w.AddBody(d);
    };
    PhysicsWorld kept;
    BodyHandle a = build(kept), b = build(world);
    for (PhysicsWorld* w : {&kept, &world})
        for (int i = 0; i < 20; ++i)
            w->Step(PhysicsWorld::fixedStep);  // landed on the floor
    world.SetCarried(b, true);                 // into the grid
    kept.SetKind(a, BodyKind::Kinematic);
    const glm::quat turn = glm::angleAxis(0.7f, glm::vec3(0, 1, 0));
    for (int i = 0; i < 10; ++i) {
        const BodyPose at{{3 + 0.1f * float(i), 0, 4}, turn};
        kept.SetPose(a, at);
        world.SetPose(b, at);
        kept.Step(PhysicsWorld::fixedStep);
        world.Step(PhysicsWorld::fixedStep);
    }
    EXPECT_EQ(world.Pose(b).position, kept.Pose(a).position);
    EXPECT_EQ(world.LinearVelocity(b), glm::vec3(0));
    EXPECT_EQ(FirstHit({3.9f, 5, 4}, {0, -1, 0}), kRester) << "a ray still finds it";

    world.SetCarried(b, false);
    kept.SetKind(a, BodyKind::Dynamic);
    kept.SetLinearVelocity(a, {4, 3, 1});
    world.SetLinearVelocity(b, {4, 3, 1});
    for (int i = 0; i < 90; ++i) {
        kept.Step(PhysicsWorld::fixedStep);
        world.Step(PhysicsWorld::fixedStep);
        ASSERT_EQ(world.Pose(b).position, kept.Pose(a).position) << "step " << i;
        ASSERT_EQ(world.Pose(b).rotation, kept.Pose(a).rotation) << "step " << i;
    }
    EXPECT_GT(world.Pose(b).position.x, 4) << "it was thrown";
}

// The grid alone: bodies near cell borders and on the negative side, moved across cells,
// found by boxes and by segments of any length.
TEST(RestingGrid, FindsEachBodyOnceByBoxAndBySegment) {
    RestingGrid grid;
    const float c = RestingGrid::cellSize;
    grid.Add(0, {0.1f, 0, 0.1f}, 0.5f);
    grid.Add(1, {-0.1f, 0, -0.1f}, 0.5f);  // across the corner of four cells from body 0
    grid.Add(2, {-3 * c - 1, 2, 5 * c}, 2);
    grid.Add(3, {10 * c, 0, 10 * c}, 0.5f);
    auto box = [&](glm::vec3 lo, glm::vec3 hi) {
        std::vector<uint32_t> out;
        grid.Visit(lo, hi, [&](uint32_t s) { out.push_back(s); });
        std::sort(out.begin(), out.end());
        return out;
    };
    auto segment = [&](glm::vec3 a, glm::vec3 b, float r) {
        std::vector<uint32_t> out;
        grid.VisitSegment(a, b, r, [&](uint32_t s) { out.push_back(s); });
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<uint32_t>;
    EXPECT_EQ(box({-0.2f, -1, -0.2f}, {0.2f, 1, 0.2f}), (V{0, 1}));
    EXPECT_EQ(box({0.55f, -1, 0.55f}, {1, 1, 1}), (V{0})) << "only body 0's cube reaches";
    EXPECT_EQ(box({-3 * c + 0.9f, 3.9f, 5 * c}, {-3 * c + 1, 4, 5 * c}), (V{2})) << "its reach past its cell";
    EXPECT_EQ(box({-3 * c + 0.9f, 4.1f, 5 * c}, {-3 * c + 1, 5, 5 * c}), V{}) << "above it";
    EXPECT_EQ(segment({-1000, 0, -1000}, {1000, 0, 1000}, 0), (V{0, 1, 3})) << "a long diagonal";
    EXPECT_EQ(segment({-1000, 0, 1.2f}, {1000, 0, 1.2f}, 0), V{});
    EXPECT_EQ(segment({-1000, 0, 1.2f}, {1000, 0, 1.2f}, 1.0f), (V{0, 1})) << "thick enough";
    EXPECT_EQ(segment({10 * c, 50, 10 * c}, {10 * c, -50, 10 * c}, 0), (V{3})) << "straight down";
    EXPECT_EQ(segment({5 * c, 0, 5 * c}, {6 * c, 0, 6 * c}, 0), V{}) << "a short one between them";

    grid.Move(3, {-3 * c - 1, 2, 5 * c + 1});  // into body 2's cell
    grid.Move(0, {0.2f, 0, 0.2f});             // within its own
    EXPECT_EQ(box({-4 * c, 0, 5 * c}, {-3 * c, 3, 5 * c + 2}), (V{2, 3}));
    EXPECT_EQ(segment({10 * c, 50, 10 * c}, {10 * c, -50, 10 * c}, 0), V{});
    grid.Remove(2);
    grid.Remove(2);  // twice is harmless
    EXPECT_EQ(box({-4 * c, 0, 5 * c}, {-3 * c, 3, 5 * c + 2}), (V{3}));
    EXPECT_EQ(grid.Size(), 3u);
    EXPECT_FALSE(grid.Holds(2));
    EXPECT_TRUE(grid.Holds(3));
}

// Many bodies over many cells, moved and taken out at random: the grid finds what a walk
// over all of them finds, as its table of cells grows and empties.
TEST(RestingGrid, AgreesWithAWalkOverEveryBody) {
    RestingGrid grid;
    std::vector<glm::vec3> at(3000);
    std::vector<bool> in(at.size(), false);
    unsigned seed = 7;
    auto random = [&](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(seed >> 8) / 16777216.0f;
    };
    for (int round = 0; round < 4000; ++round) {
        const auto slot = uint32_t(random(0, float(at.size()) - 0.5f));
        const glm::vec3 p(random(-300, 300), 0, random(-300, 300));
        if (!in[slot]) {
            grid.Add(slot, p, 0.5f);
        } else if (round % 3 == 0) {
            grid.Remove(slot);
            in[slot] = false;
            continue;
        } else {
            grid.Move(slot, at[slot] + (p - at[slot]) * 0.05f);
        }
        at[slot] = in[slot] ? at[slot] + (p - at[slot]) * 0.05f : p;
        in[slot] = true;
    }
    for (int probe = 0; probe < 200; ++probe) {
        const glm::vec3 lo(random(-320, 300), -1, random(-320, 300)), hi = lo + glm::vec3(20, 2, 20);
        std::vector<uint32_t> found, expected;
        grid.Visit(lo, hi, [&](uint32_t s) { found.push_back(s); });
        for (uint32_t s = 0; s < at.size(); ++s)
            if (in[s] && at[s].x + 0.5f >= lo.x && at[s].x - 0.5f <= hi.x && at[s].z + 0.5f >= lo.z &&
                at[s].z - 0.5f <= hi.z)
                expected.push_back(s);
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found, expected) << "probe " << probe;
    }
    EXPECT_EQ(grid.Size(), std::size_t(std::count(in.begin(), in.end(), true)));
}

// The room of let-go bodies: blocks empty as their places are given back, and taking again
// fills the lowest block first, so that the bodies kept stay packed.
TEST(BodyPool, EmptiedBlocksGoAndTheLowestFillsFirst) {
    BodyPool pool(100);
    const std::size_t n = 3 * BodyPool::perBlock;
    std::vector<void*> taken;
    for (std::size_t i = 0; i < n; ++i)
        taken.push_back(pool.Take());
    EXPECT_EQ(pool.Blocks(), 3u);
    for (void* p : taken)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << "aligned for the library's maths";
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end()) << "every place once";
    for (std::size_t i = 0; i < n; i += 2)
        pool.Give(taken[i]);  // every other place: no block empties
    EXPECT_EQ(pool.Blocks(), 3u);
    EXPECT_EQ(pool.FreedBlocks(), 0u);
    void* again = pool.Take();
    EXPECT_LT(again, taken[BodyPool::perBlock]) << "from the lowest block";
    for (std::size_t i = 1; i < n; i += 2)
        pool.Give(taken[i]);
    pool.Give(again);
    EXPECT_EQ(pool.Blocks(), 0u);
    EXPECT_EQ(pool.FreedBlocks(), 3u);
}

}  // namespace
}  // namespace physics_test
