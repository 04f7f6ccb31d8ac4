// Bodies: handles, kinds, settings, forces, and the same run twice being the same run.
#include <cstring>

#include "PhysicsFixture.h"
#include "platform/physics/VehicleBody.h"
#include "platform/physics/VehicleDynamics.h"

namespace physics_test {
namespace {

// Drives a PhysicsWorld through its public calls: bodies are added, pushed, switched and removed,
// the world is stepped, and the poses, velocities and log lines read back are held against known
// values. The fixture gives each of its tests a fresh world and log, so slots and line counts
// start over. Two tests take a second run as their yardstick and compare exactly: one for bodies
// of equal shape, one for a whole mixed scene. Order matters throughout: forces and kinematic
// moves act in the next Step, while impulses change the velocity at once.
class BodiesTest : public PhysicsTest {};

TEST_F(BodiesTest, ARemovedHandleGoesStaleAndNeverReachesTheNewcomer) {
    BodyHandle old = world.AddBody(Body(BodyKind::Static, ShapeDesc::Sphere(1), {0, 0, 0}, 1));
    world.Remove(old);
    BodyHandle fresh = world.AddBody(Body(BodyKind::Static, ShapeDesc::Sphere(1), {0, 0, 0}, 2));
    EXPECT_EQ(fresh.index, old.index);  // the slot is reused...
    EXPECT_FALSE(world.IsValid(old));   // ...but the old name is not
    EXPECT_TRUE(world.IsValid(fresh));
    // Both calls through the stale handle must warn and do nothing else. The newcomer sits in the
    // same slot, so a check of the index alone would move it to (9, 9, 9) and then remove it.
    world.SetPose(old, {{9, 9, 9}, glm::quat(1, 0, 0, 0)});
    world.Remove(old);
    EXPECT_EQ(world.Pose(fresh).position, glm::vec3(0));
    EXPECT_EQ(world.BodyCount(), 1u);
    EXPECT_EQ(log.Lines().size(), 2u);  // one warning per misuse
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
}

TEST_F(BodiesTest, ABodyWithoutShapesOrWithABadLayerIsRefused) {
    BodyDesc none;
    EXPECT_TRUE(world.AddBody(none).IsNull());
    BodyDesc layered = Body(BodyKind::Static, ShapeDesc::Sphere(1), {}, 1);
    // Layers are bits of a 32-bit mask, so 31 is the highest and 32 the first without a bit. The
    // body has a shape, which leaves the layer as the only cause for refusal.
    layered.layer = 32;
    EXPECT_TRUE(world.AddBody(layered).IsNull());
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(world.BodyCount(), 0u);
}

TEST_F(BodiesTest, AnOffCentreShapeRestsOnTheFloorAroundItsOwnCentre) {
    AddFloor(world);
    // The body's origin is a unit below its box: the box, not the origin, lands on the floor.
    BodyDesc d = Body(BodyKind::Dynamic, ShapeDesc::Box(glm::vec3(0.5f), {0, 1, 0}), {0, 3, 0}, 1);
    BodyHandle box = world.AddBody(d);
    StepFor(3);
    BodyPose pose = world.Pose(box);
    // The box's centre is 1 above the origin and its half height is 0.5, so its bottom is at
    // origin + 0.5. That meets the floor's y = 0 when the origin is at -0.5, below the floor's
    // top.
    EXPECT_NEAR(pose.position.y, -0.5f, 0.02f);
    EXPECT_NEAR(glm::angle(pose.rotation), 0, 0.01f);  // it did not topple over the origin
}

// Bodies of the same shapes share what the world builds of them: moving one's centre of mass
// or removing it must leave the others as a body alone would be.
TEST_F(BodiesTest, BodiesOfOneShapeStayTheirOwnWhenOneIsChangedOrRemoved) {
    // The foot spans x from -0.1 to 0.3 (centre 0.1, half width 0.2), so a centre of mass at 0.6
    // lies 0.3 past its edge. The box's bottom is level with the origin, so a height of 0.01
    // starts it just clear of the floor.
    auto tipping = [](PhysicsWorld& w, glm::vec3 at, uint64_t id) {
        BodyDesc d = Body(BodyKind::Dynamic, ShapeDesc::Box({0.2f, 1, 0.2f}, {0.1f, 1, 0}), at, id);
        d.settings.centerOfMass = glm::vec3(0.6f, 1, 0);  // past its foot: it tips over
        return w.AddBody(d);
    };
    // The yardstick: one such body in a world with no others of its shape. It starts at the same
    // place as the kept body below, since the two are compared bit for bit.
    PhysicsWorld alone;
    AddFloor(alone);
    BodyHandle single = tipping(alone, {0, 0.01f, 0}, 1);
    AddFloor(world);
    // The three stand 50 apart so that they cannot touch. What differs between the kept body and
    // the lone one can then only come from what they share inside the world.
    BodyHandle moved = tipping(world, {-50, 0.01f, 0}, 1), removed = tipping(world, {50, 0.01f, 0}, 2);
    BodyHandle kept = tipping(world, {0, 0.01f, 0}, 3);
    BodySettings low;
    // Over the middle of the foot (x = 0.1) and low down, so this body should stay upright while
    // its twin tips over.
    low.centerOfMass = glm::vec3(0.1f, 0.2f, 0);
    world.SetSettings(moved, low);
    world.Remove(removed);
    // Added after the removal, with the same half extents but another offset and mass. Its mass of
    // 5 must not show up in the kept body, which still has the default of 1.
    BodyDesc heavy = Body(BodyKind::Dynamic, ShapeDesc::Box({0.2f, 1, 0.2f}), {0, 0.01f, 80}, 4);
    heavy.settings.mass = 5;
    BodyHandle other = world.AddBody(heavy);
    EXPECT_EQ(world.Settings(other).mass, 5);
    EXPECT_EQ(world.Settings(moved).centerOfMass, low.centerOfMass);
    EXPECT_EQ(world.Settings(kept).centerOfMass, glm::vec3(0.6f, 1, 0)) << "what the others were given stays";
    EXPECT_EQ(world.Settings(kept).mass, 1);
    for (int i = 0; i < 100; ++i) {
        alone.Step(PhysicsWorld::fixedStep);
        world.Step(PhysicsWorld::fixedStep);
    }
    // Exact equality on purpose: a tolerance would hide a small leak from the changed or removed
    // bodies. The two angle checks after it show that the scene did tip one body and spare the
    // other.
    EXPECT_EQ(world.Pose(kept).position, alone.Pose(single).position);
    EXPECT_EQ(world.Pose(kept).rotation, alone.Pose(single).rotation);
    EXPECT_GT(glm::angle(world.Pose(kept).rotation), 0.5f) << "its own centre of mass tipped it";
    EXPECT_LT(glm::angle(world.Pose(moved).rotation), 0.1f) << "the low centre of mass keeps it up";
}

// Two boxes pair up in the broadphase well before they touch (their boxes are stretched
// ahead of their motion); the contact between them must still come the step they meet.
TEST_F(BodiesTest, BoxesMeetAsSolidsHoweverTheyCome) {
    AddFloor(world);
    auto box = [&](glm::vec3 at, uint64_t id, BodyKind kind = BodyKind::Dynamic) {
        return world.AddBody(Body(kind, ShapeDesc::Box(glm::vec3(0.5f)), at, id));
    };
    box({0, 0.5f, 0}, 1);
    // It rests with its centre at 1.5: the lower box's top is at 1, plus its own half height of
    // 0.5.
    BodyHandle dropped = box({0, 6, 0}, 2);  // onto the first
    box({20, 0.5f, 0}, 3, BodyKind::Static);
    // The wall's near face is at x = 19.5, so the thrown box must stop with its centre at 19, and
    // 19.05 leaves 5 cm of slack. At 30 u/s it covers 0.6 in a 0.02 s step, more than its half
    // width.
    BodyHandle thrown = box({10, 0.5f, 0}, 4);  // fast along the floor at a wall of one box
    world.SetLinearVelocity(thrown, {30, 0, 0});
    BodyHandle grazing = box({-10, 0.5f, 1.05f}, 5);  // passes beside the first, 5 cm apart
    world.SetLinearVelocity(grazing, {8, 0, 0});
    StepFor(3);
    EXPECT_NEAR(world.Position(dropped).y, 1.5f, 0.03f) << "it rests on top";
    EXPECT_LT(world.Position(thrown).x, 19.05f) << "stopped at the wall's face";
    EXPECT_NEAR(world.Position(grazing).z, 1.05f, 0.01f) << "nothing touched it";
}

TEST_F(BodiesTest, SettingsShapeTheMotion) {
    struct Row {
        const char* name;
        BodySettings settings;
        glm::vec3 startVelocity;
        glm::vec3 expectedVelocity;  // after 1 s with no floor
    };
    BodySettings floating;
    floating.useGravity = false;
    BodySettings dragged = floating;
    // Copied from the settings without gravity, so that drag is the only thing acting on the
    // speed.
    dragged.linearDrag = 1;
    BodySettings pinnedY;
    pinnedY.freezePosition = {false, true, false};
    // 50 steps of 0.02 s keep about 0.3715 of the speed, so 4 becomes 1.486. The smooth law
    // exp(-1) would give 1.472, which is outside the 0.01 tolerance: the row checks the per-step
    // formula itself.
    const float keptByDrag = std::pow(1 / (1 + 0.02f), 50.f);  // per step v / (1 + drag dt)
    const Row rows[] = {
        {"gravity pulls", BodySettings{}, {0, 0, 0}, {0, -9.81f, 0}},
        {"no gravity floats on", floating, {1, 0, 0}, {1, 0, 0}},
        {"drag bleeds speed", dragged, {4, 0, 0}, {4 * keptByDrag, 0, 0}},
        {"frozen y neither falls nor rises", pinnedY, {1, 3, 0}, {1, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        BodyDesc d = Body(BodyKind::Dynamic, ShapeDesc::Sphere(0.5f), {0, 0, 0}, 1);
        d.settings = r.settings;
        BodyHandle b = world.AddBody(d);
        world.SetLinearVelocity(b, r.startVelocity);
        StepFor(1);
        glm::vec3 v = world.LinearVelocity(b);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(v[i], r.expectedVelocity[i], 0.01f);
        // The rows share one world and start at the same point, so a body left behind would
        // collide with the next one.
        world.Remove(b);
    }
}

TEST_F(BodiesTest, ForceModesChangeVelocityByTheirOwnRule) {
    BodyDesc d = Body(BodyKind::Dynamic, ShapeDesc::Sphere(0.5f), {0, 0, 0}, 1);
    d.settings.mass = 4;
    d.settings.useGravity = false;
    BodyHandle b = world.AddBody(d);
    world.AddForce(b, {8, 0, 0});  // 2 m/s^2 for one step
    world.Step(0.02f);
    EXPECT_NEAR(world.LinearVelocity(b).x, 0.04f, 1e-5f);
    world.Step(0.02f);  // a force lasts one step
    EXPECT_NEAR(world.LinearVelocity(b).x, 0.04f, 1e-5f);
    // An impulse is divided by the mass and applied without waiting for a step: 8 / 4 = 2 on top
    // of 0.04.
    world.AddForce(b, {8, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(world.LinearVelocity(b).x, 2.04f, 1e-5f);
    // Mass plays no part in this mode or in the next: 3 is added as it stands, and 5 m/s^2 over
    // 0.02 s gives 0.1.
    world.AddForce(b, {0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(world.LinearVelocity(b).y, 3, 1e-5f);
    world.AddForce(b, {0, 0, 5}, ForceMode::Acceleration);
    world.Step(0.02f);
    EXPECT_NEAR(world.LinearVelocity(b).z, 0.1f, 1e-5f);
}

TEST_F(BodiesTest, FrozenRotationIgnoresTorque) {
    BodyDesc d = Body(BodyKind::Dynamic, ShapeDesc::Box(glm::vec3(0.5f)), {0, 0, 0}, 1);
    d.settings.useGravity = false;
    d.settings.freezeRotation = glm::bvec3(true);
    BodyHandle b = world.AddBody(d);
    // An impulse would turn a free body at once. With all three axes frozen the rotation must stay
    // exactly the identity, not merely close to it.
    world.AddTorque(b, {0, 50, 0}, ForceMode::Impulse);
    StepFor(0.5f);
    EXPECT_EQ(world.Pose(b).rotation, glm::quat(1, 0, 0, 0));
}

TEST_F(BodiesTest, AKinematicMovePushesAndATeleportDoesNot) {
    AddFloor(world);
    BodyHandle crate =
        world.AddBody(Body(BodyKind::Dynamic, ShapeDesc::Box(glm::vec3(0.5f)), {0, 0.5f, 0}, 1));
    BodyHandle ram =
        world.AddBody(Body(BodyKind::Kinematic, ShapeDesc::Box(glm::vec3(0.5f)), {-3, 0.5f, 0}, 2));
    // Each move is set before the step that carries it out. The faces meet at k = 40, when the
    // ram's centre reaches -1, and the last ten moves push the crate. The speed is 0.05 / 0.02 =
    // 2.5.
    for (int k = 1; k <= 50; ++k) {
        world.MoveKinematic(ram, {{-3 + 0.05f * float(k), 0.5f, 0}, glm::quat(1, 0, 0, 0)});
        world.Step(0.02f);
    }
    EXPECT_NEAR(world.Pose(ram).position.x, -0.5f, 1e-4f);
    EXPECT_GT(world.Pose(crate).position.x, 0.4f);  // shoved ahead of the ram
    EXPECT_GT(world.LinearVelocity(ram).x, 2.4f);   // the move reads as 2.5 u/s

    // Read as a move, this jump of 9.5 in one step would be 475 u/s, and anything in its way would
    // be struck at that speed.
    world.SetPose(ram, {{-10, 0.5f, 0}, glm::quat(1, 0, 0, 0)});
    world.Step(0.02f);
    EXPECT_NEAR(glm::length(world.LinearVelocity(ram)), 0, 1e-4f);
}

TEST_F(BodiesTest, DisabledAndSwitchedBodies) {
    AddFloor(world);
    BodyHandle ball = world.AddBody(Body(BodyKind::Dynamic, ShapeDesc::Sphere(0.5f), {0, 5, 0}, 1));
    world.SetEnabled(ball, false);
    StepFor(1);
    EXPECT_EQ(world.Pose(ball).position.y, 5);                       // out of the world: does not fall
    EXPECT_EQ(world.Raycast({0, 10, 0}, {0, -1, 0})->userId, 100u);  // nor block rays
    world.SetEnabled(ball, true);
    StepFor(0.5f);
    EXPECT_LT(world.Pose(ball).position.y, 4);
    world.SetKind(ball, BodyKind::Kinematic);  // the kinematic switch holds it where it is
    float y = world.Pose(ball).position.y;
    StepFor(0.5f);
    // Exact, because a kinematic body without a move must not drift at all, not even by the fall
    // speed it had before the switch.
    EXPECT_EQ(world.Pose(ball).position.y, y);
    world.SetKind(ball, BodyKind::Dynamic);
    StepFor(3);
    EXPECT_NEAR(world.Pose(ball).position.y, 0.5f, 0.02f);
}

TEST_F(BodiesTest, ARestingBodySleepsUnlessToldNotTo) {
    AddFloor(world);
    BodyHandle dozy =
        world.AddBody(Body(BodyKind::Dynamic, ShapeDesc::Box(glm::vec3(0.5f)), {0, 0.5f, 0}, 1));
    BodyDesc d = Body(BodyKind::Dynamic, ShapeDesc::Box(glm::vec3(0.5f)), {3, 0.5f, 0}, 2);
    d.settings.canSleep = false;
    BodyHandle car = world.AddBody(d);
    StepFor(4);
    EXPECT_TRUE(world.IsSleeping(dozy));
    EXPECT_FALSE(world.IsSleeping(car));
    // Checked with no step in between: the impulse itself must wake the body, or it would be lost
    // on a sleeper.
    world.AddForce(dozy, {0, 100, 0}, ForceMode::Impulse);
    EXPECT_FALSE(world.IsSleeping(dozy));
}

// Everything that moves in one run, to the bit, again in a second world.
std::vector<BodyPose> RunScene() {
    PhysicsWorld world;
    // 17 samples make 16 cells of 2, so the field spans 32 and this corner centres it on the
    // origin. The heights stay within 0.5 to 3.5, inside the declared range of 0 to 4.
    HeightFieldDesc field;
    field.columns = field.rows = 17;
    field.cellSize = 2;
    field.minHeight = 0;
    field.maxHeight = 4;
    field.corner = {-16, 0, -16};
    for (int j = 0; j < 17; ++j)
        for (int i = 0; i < 17; ++i)
            field.heights.push_back(2 + 1.5f * std::sin(float(i) * 0.7f) * std::cos(float(j) * 0.5f));
    world.AddHeightField(field);
    std::vector<BodyHandle> moving;
    // The remainders spread the bodies unevenly, in layers 1.3 apart from y = 6 up, above the
    // field's highest point. Boxes and spheres alternate, so mixed contacts occur when they pile
    // up.
    for (int n = 0; n < 40; ++n) {
        glm::vec3 at(float(n % 7) * 1.7f - 6, 6 + float(n / 7) * 1.3f, float(n % 5) * 1.9f - 5);
        ShapeDesc shape = n % 2 ? ShapeDesc::Sphere(0.4f) : ShapeDesc::Box({0.4f, 0.3f, 0.5f});
        moving.push_back(world.AddBody(Body(BodyKind::Dynamic, shape, at, uint64_t(n))));
    }
    BodyHandle sweeper =
        world.AddBody(Body(BodyKind::Kinematic, ShapeDesc::Box({0.5f, 2, 4}), {-10, 3, 0}, 99));
    world.AddBody(Body(BodyKind::Static, ShapeDesc::Sphere(3), {0, 3, 0}, 98, true));
    VehicleBody car(world, VehicleDesc::FourByFour({{8, 6, 8}, glm::quat(1, 0, 0, 0)}));
    VehicleDynamics dynamics;
    DriverInput input;
    input.throttle = 0.7f;
    input.steer = -0.5f;
    for (int k = 0; k < 300; ++k) {
        // The car's update and the sweeper's move come before the step that uses them. Both depend
        // only on k and the world's state, never on a clock or a random source, or two runs could
        // not match.
        dynamics.Update(car, input, PhysicsWorld::fixedStep);
        world.MoveKinematic(
            sweeper, {{-10 + 0.06f * float(k), 3, 0}, glm::angleAxis(0.01f * float(k), glm::vec3(0, 1, 0))});
        world.Step(PhysicsWorld::fixedStep);
    }
    std::vector<BodyPose> poses;
    for (BodyHandle h : moving)
        poses.push_back(world.Pose(h));
    return poses;
}

TEST(Determinism, TheSameSceneRunsToTheSameBits) {
    std::vector<BodyPose> a = RunScene(), b = RunScene();
    ASSERT_EQ(a.size(), b.size());
    // Bytes are compared, not floats, so even 0 against -0 counts as a difference. The size check
    // before it must stop the test, as this reads a.size() poses from both.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(BodyPose)), 0);
}

}  // namespace
}  // namespace physics_test
