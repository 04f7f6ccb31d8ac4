// Trigger enter and exit, one table of small scenes. Each scene runs 60 steps; `act` runs
// before step k (0-based) and may move, add, disable or remove things. Events are logged
// as "k Enter trigger other".
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

#include "PhysicsFixture.h"
#include "platform/physics/TriggerTracker.h"

namespace physics_test {
namespace {

struct Scene {
    PhysicsWorld& world;
    std::map<uint64_t, BodyHandle> bodies;  // by user id

    void Add(const BodyDesc& d) { bodies[d.userId] = world.AddBody(d); }
    BodyHandle operator[](uint64_t id) { return bodies.at(id); }
    // Slides a kinematic body along x from -2.95 by 0.1 a step: at step k it is at -2.95 + 0.1 k.
    void Slide(uint64_t id, int k, float y = 0, float z = 0) {
        world.MoveKinematic(bodies.at(id), {{-2.95f + 0.1f * float(k), y, z}, glm::quat(1, 0, 0, 0)});
    }
};

struct TriggerCase {
    const char* name;
    std::function<void(Scene&)> build;
    std::function<void(Scene&, int)> act;
    std::vector<std::string> expected;
};

ShapeDesc Ball(float r = 0.5f) {
    return ShapeDesc::Sphere(r);
}
ShapeDesc Cube(float h = 1) {
    return ShapeDesc::Box(glm::vec3(h));
}

const std::vector<TriggerCase> cases = {
    // A ball of radius 0.5 sliding through a trigger ball of radius 1: it touches while
    // |x| < 1.5, so from x = -1.45 (k = 15) until x = 1.55 (k = 45).
    {"sphere through sphere trigger",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Ball(1), {0, 0, 0}, 1, true));
         s.Add(Body(BodyKind::Kinematic, Ball(), {-2.95f, 0, 0}, 2));
     },
     [](Scene& s, int k) { s.Slide(2, k); },
     {"15 Enter 1 2", "45 Exit 1 2"}},
    // The same through a trigger box of half size 1: faces at |x| = 1.
    {"sphere through box trigger",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Cube(), {0, 0, 0}, 1, true));
         s.Add(Body(BodyKind::Kinematic, Ball(), {-2.95f, 0, 0}, 2));
     },
     [](Scene& s, int k) { s.Slide(2, k); },
     {"15 Enter 1 2", "45 Exit 1 2"}},
    // Past the box's edge at y = z = 1.4 the boxes overlap but the ball never touches.
    {"sphere grazing past a box corner",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Cube(), {0, 0, 0}, 1, true));
         s.Add(Body(BodyKind::Kinematic, Ball(), {-2.95f, 1.4f, 1.4f}, 2));
     },
     [](Scene& s, int k) { s.Slide(2, k, 1.4f, 1.4f); },
     {}},
    // The trigger moves (a kinematic body carries it) through a solid static box.
    {"kinematic trigger through a static box",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Cube(), {0, 0, 0}, 7));
         s.Add(Body(BodyKind::Kinematic, Ball(), {-2.95f, 0, 0}, 3, true));
     },
     [](Scene& s, int k) { s.Slide(3, k); },
     {"15 Enter 3 7", "45 Exit 3 7"}},
    // Two triggers make one pair, the smaller id on the trigger side.
    {"trigger through trigger",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Ball(1), {0, 0, 0}, 9, true));
         s.Add(Body(BodyKind::Kinematic, Ball(), {-2.95f, 0, 0}, 4, true));
     },
     [](Scene& s, int k) { s.Slide(4, k); },
     {"15 Enter 4 9", "45 Exit 4 9"}},
    // A dynamic ball dropped through a trigger box. After n steps it has fallen
    // g dt^2 n (n + 1) / 2: past the 0.1 gap at n = 7, below the box's bottom at n = 40.
    {"dynamic ball falls into a trigger",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Cube(), {0, 0, 0}, 1, true));
         s.Add(Body(BodyKind::Dynamic, Ball(), {0, 1.6f, 0}, 2));
     },
     {},
     {"6 Enter 1 2", "39 Exit 1 2"}},
    // Added inside at step 10: in the world at once, so the very next step enters.
    {"added at run time inside a trigger",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Ball(2), {0, 0, 0}, 1, true));
     },
     [](Scene& s, int k) {
         if (k == 10) s.Add(Body(BodyKind::Kinematic, Ball(), {0.5f, 0, 0}, 2));
     },
     {"10 Enter 1 2"}},
    // Disabled while inside: no exit. Enabled again: a fresh enter.
    {"disabled inside sends no exit",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Ball(2), {0, 0, 0}, 1, true));
         s.Add(Body(BodyKind::Kinematic, Ball(), {0.5f, 0, 0}, 2));
     },
     [](Scene& s, int k) {
         if (k == 10) s.world.SetEnabled(s[2], false);
         if (k == 20) s.world.SetEnabled(s[2], true);
     },
     {"0 Enter 1 2", "20 Enter 1 2"}},
    // The trigger itself disabled: nothing leaves it either.
    {"disabled trigger sends no exit",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Ball(2), {0, 0, 0}, 1, true));
         s.Add(Body(BodyKind::Kinematic, Ball(), {0.5f, 0, 0}, 2));
     },
     [](Scene& s, int k) {
         if (k == 10) s.world.SetEnabled(s[1], false);
     },
     {"0 Enter 1 2"}},
    // Removed while inside: no exit, and a newcomer in the reused slot enters afresh.
    {"removed inside sends no exit",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Ball(2), {0, 0, 0}, 1, true));
         s.Add(Body(BodyKind::Kinematic, Ball(), {0.5f, 0, 0}, 2));
     },
     [](Scene& s, int k) {
         if (k == 10) s.world.Remove(s[2]);
         if (k == 20) s.Add(Body(BodyKind::Kinematic, Ball(), {0.5f, 0, 0}, 5));
     },
     {"0 Enter 1 2", "20 Enter 1 5"}},
    // Static against static is never a pair: a trigger placed over the floor says nothing.
    {"static trigger on static ground",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Cube(), {0, 0.5f, 0}, 1, true));
         s.Add(Body(BodyKind::Static, ShapeDesc::Box({10, 1, 10}), {0, -0.5f, 0}, 2));
     },
     {},
     {}},
    // Two balls enter two triggers in one step; the report is ordered by ids, not by
    // creation, and the two solid balls touching each other are no pair.
    {"same-step events in id order",
     [](Scene& s) {
         s.Add(Body(BodyKind::Static, Ball(2), {0, 0, 0}, 8, true));
         s.Add(Body(BodyKind::Static, Ball(2), {0, 0, 0}, 3, true));
         s.Add(Body(BodyKind::Kinematic, Ball(), {0, 5, 0}, 6));
         s.Add(Body(BodyKind::Kinematic, Ball(), {0, 5, 0}, 2));
     },
     [](Scene& s, int k) {
         if (k != 5) return;
         s.world.SetPose(s[6], {{0.2f, 0, 0}, glm::quat(1, 0, 0, 0)});
         s.world.SetPose(s[2], {{-0.2f, 0, 0}, glm::quat(1, 0, 0, 0)});
     },
     {"5 Enter 3 2", "5 Enter 3 6", "5 Enter 8 2", "5 Enter 8 6"}},
};

TEST(Triggers, EnterAndExitTable) {
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogBook log;
        PhysicsWorld world;
        Scene scene{world, {}};
        c.build(scene);
        std::vector<std::string> got;
        for (int k = 0; k < 60; ++k) {
            if (c.act) c.act(scene, k);
            for (const TriggerEvent& e : world.Step(PhysicsWorld::fixedStep))
                got.push_back(fmt::format("{} {} {} {}", k,
                                          e.kind == TriggerEventKind::Enter ? "Enter" : "Exit",
                                          e.triggerUserId, e.otherUserId));
        }
        EXPECT_EQ(got, c.expected);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    }
}

TEST(Triggers, EventsCarryHandlesAndOverlapsMatch) {
    LogBook log;
    PhysicsWorld world;
    BodyHandle zone = world.AddBody(Body(BodyKind::Static, ShapeDesc::Sphere(2), {0, 0, 0}, 1, true));
    BodyHandle ball = world.AddBody(Body(BodyKind::Kinematic, ShapeDesc::Sphere(0.5f), {0, 0, 0}, 2));
    auto events = world.Step(PhysicsWorld::fixedStep);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].trigger, zone);
    EXPECT_EQ(events[0].other, ball);
    ASSERT_EQ(world.Overlaps().size(), 1u);
    EXPECT_EQ(world.Overlaps()[0].other, ball);
    EXPECT_TRUE(world.Step(PhysicsWorld::fixedStep).empty());  // staying inside is no news
}

// A crowd of overlaps that thins out: once the broadphase's table gives its room back, the
// pairs left are still found, lost with their bodies and joined by new ones.
TEST(Triggers, PairsStayFoundAfterACrowdThinsOut) {
    LogBook log;
    PhysicsWorld world;
    world.AddBody(Body(BodyKind::Static, ShapeDesc::Box({200, 4, 200}), {0, 0, 0}, 1, true));
    std::vector<BodyHandle> crowd;
    for (int i = 0; i < 1500; ++i)
        crowd.push_back(
            world.AddBody(Body(BodyKind::Kinematic, ShapeDesc::Sphere(0.4f),
                               {float(i % 40) * 2 - 40, 0, float(i / 40) * 2 - 40}, uint64_t(10 + i))));
    world.Step(PhysicsWorld::fixedStep);
    ASSERT_EQ(world.Overlaps().size(), crowd.size());
    for (std::size_t i = 10; i < crowd.size(); ++i)
        world.Remove(crowd[i]);
    crowd.resize(10);
    auto others = [&] {
        std::vector<uint64_t> ids;
        for (const TriggerPair& p : world.Overlaps())
            ids.push_back(p.otherUserId);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    for (int k = 0; k < 3; ++k)
        world.Step(PhysicsWorld::fixedStep);
    EXPECT_EQ(others(), (std::vector<uint64_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    for (std::size_t i = 0; i < 10; i += 2)
        world.Remove(crowd[i]);
    world.AddBody(Body(BodyKind::Kinematic, ShapeDesc::Sphere(0.4f), {5, 0, 5}, 5000));
    world.Step(PhysicsWorld::fixedStep);
    EXPECT_EQ(others(), (std::vector<uint64_t>{11, 13, 15, 17, 19, 5000}));
}

// The tracker alone: duplicates collapse and the order is by ids whatever the input order.
TEST(Triggers, TrackerDeduplicatesAndOrders) {
    TriggerTracker tracker;
    TriggerPair a{{0, 1}, {1, 1}, 5, 1}, b{{2, 1}, {3, 1}, 2, 9};
    auto events = tracker.Update({a, b, a});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].triggerUserId, 2u);
    EXPECT_EQ(events[1].triggerUserId, 5u);
    events = tracker.Update({b});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, TriggerEventKind::Exit);
    EXPECT_EQ(events[0].triggerUserId, 5u);
}

}  // namespace
}  // namespace physics_test
