// The 4x4 on flat ground: pulling away, coasting, steering, reversing, braking and being
// put back on its wheels.
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/VehicleBody.h"
#include "platform/physics/VehicleDynamics.h"

namespace physics_test {
namespace {

class VehicleTest : public PhysicsTest {
protected:
    VehicleTest() { AddFloor(world); }

    // Steps with the same input until `done` or the time runs out; returns the seconds taken.
    template <class Done>
    float DriveUntil(const DriverInput& input, float limit, Done done) {
        float t = 0;
        while (t < limit && !done()) {
            dynamics.Update(car, input, PhysicsWorld::fixedStep);
            world.Step(PhysicsWorld::fixedStep);
            t += PhysicsWorld::fixedStep;
        }
        return t;
    }
    float Drive(const DriverInput& input, float seconds) {
        return DriveUntil(input, seconds, [] { return false; });
    }
    float Heading() const {  // degrees clockwise from +Z, seen from above
        glm::vec3 f = car.Pose().rotation * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    }

    VehicleBody car{world, VehicleDesc::FourByFour({{0, 0.3f, 0}, glm::quat(1, 0, 0, 0)})};
    VehicleDynamics dynamics;
};

DriverInput Throttle(float t, float steer = 0) {
    DriverInput in;
    in.throttle = t;
    in.steer = steer;
    return in;
}

TEST_F(VehicleTest, SettlesOnItsFourWheels) {
    Drive({}, 2);
    EXPECT_EQ(car.GroundedWheels(), 4);
    EXPECT_NEAR(car.SpeedKmh(), 0, 0.1f);
    EXPECT_GT(car.Pose().position.y, -0.15f);  // springs hold it up, the body stays clear
    BodyPose wheel = car.WheelPose(0);         // front left: left of the body, at wheel height
    EXPECT_LT(wheel.position.x, -0.5f);
    EXPECT_GT(wheel.position.z, 1);
    EXPECT_NEAR(wheel.position.y, car.Desc().wheelRadius, 0.05f);
    EXPECT_EQ(car.GroundedWheels(), 4);  // drawing a wheel leaves its contact alone
}

TEST_F(VehicleTest, FullThrottlePassesSixtyWithinTenSecondsChangingUp) {
    float t = DriveUntil(Throttle(1), 10, [&] { return car.SpeedKmh() > 60; });
    EXPECT_LT(t, 10);
    EXPECT_GT(dynamics.Gear(), 1);
    EXPECT_GT(dynamics.Rpm(), dynamics.settings.idleRpm);
    EXPECT_NEAR(car.Pose().position.x, 0, 0.2f);  // straight along +Z
    EXPECT_GT(car.Pose().position.z, 20);
    EXPECT_EQ(car.GroundedWheels(), 4);
}

TEST_F(VehicleTest, AfterKillingTheEngineAtSixtyItCoastsDownToTenWithinFifteenSeconds) {
    DriveUntil(Throttle(1), 15, [&] { return car.SpeedKmh() >= 60; });
    ASSERT_GE(car.SpeedKmh(), 60);
    dynamics.KillEngine();
    EXPECT_FALSE(dynamics.EngineRunning());
    float t =
        DriveUntil(Throttle(1), 20, [&] { return car.SpeedKmh() <= 10; });  // a dead engine ignores the pedal
    EXPECT_LE(t, 15);
    EXPECT_GE(t, 6);  // a roll, not a wall
    EXPECT_EQ(dynamics.Rpm(), 0);
    Drive({}, 10);
    EXPECT_NEAR(car.SpeedKmh(), 0, 0.5f);  // and it comes to rest
}

TEST_F(VehicleTest, WithTheEngineOffThePedalDoesNothing) {
    dynamics.KillEngine();
    Drive(Throttle(1), 3);
    EXPECT_NEAR(car.SpeedKmh(), 0, 0.5f);
    dynamics.StartEngine();
    Drive(Throttle(1), 2);
    EXPECT_GT(car.SpeedKmh(), 10);
}

TEST_F(VehicleTest, SteeringRightTurnsClockwiseSeenFromAbove) {
    DriveUntil(Throttle(0.6f), 10, [&] { return car.SpeedKmh() > 25; });
    float before = Heading();
    Drive(Throttle(0.3f, 1), 1.5f);
    EXPECT_GT(Heading() - before, 20);
    EXPECT_GT(car.Pose().position.x, 0.5f);  // drifted towards +X
    EXPECT_GT(dynamics.SteerAngle(), 0);
    Drive(Throttle(0.3f, -1), 3);  // and left turns back the other way
    EXPECT_LT(Heading(), before);
}

TEST_F(VehicleTest, SteeringNarrowsWithSpeed) {
    Drive(Throttle(0, 1), 1);
    float parked = dynamics.SteerAngle();
    DriveUntil(Throttle(1), 15, [&] { return car.SpeedKmh() > 90; });
    DriverInput fast = Throttle(0.2f, 1);
    Drive(fast, 0.3f);
    EXPECT_NEAR(parked, dynamics.settings.maxSteerAngle, 0.01f);
    EXPECT_LT(dynamics.SteerAngle(), parked * 0.5f);
}

TEST_F(VehicleTest, BackPedalBrakesThenReversesOnceStopped) {
    DriveUntil(Throttle(1), 10, [&] { return car.SpeedKmh() > 40; });
    float z = car.Pose().position.z;
    float t = DriveUntil(Throttle(-1), 10, [&] { return car.SpeedKmh() < 1; });
    EXPECT_LT(t, 4);  // braking from 40 km/h
    EXPECT_GT(car.Pose().position.z, z);
    Drive(Throttle(-1), 3);
    EXPECT_LT(car.SpeedKmh(), -5);
    EXPECT_FALSE(dynamics.MovingForward());
    EXPECT_EQ(dynamics.Gear(), -1);
}

TEST_F(VehicleTest, BrakeAndHandbrakeHoldIt) {
    DriveUntil(Throttle(1), 10, [&] { return car.SpeedKmh() > 50; });
    DriverInput stop;
    stop.brake = 1;
    float t = DriveUntil(stop, 10, [&] { return car.SpeedKmh() < 0.5f; });
    EXPECT_LT(t, 3);
    DriverInput parked;
    parked.handbrake = true;
    parked.throttle = 0;
    float z = car.Pose().position.z;
    Drive(parked, 2);
    EXPECT_NEAR(car.Pose().position.z, z, 0.05f);
}

TEST_F(VehicleTest, ResetUprightRightsARolledCarWhereItLies) {
    car.Teleport({{5, 2.5f, 5},
                  glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(180.f), glm::vec3(0, 0, 1))});
    Drive({}, 3);
    ASSERT_LT((car.Pose().rotation * glm::vec3(0, 1, 0)).y, -0.9f);  // on its roof
    ASSERT_EQ(car.GroundedWheels(), 0);
    car.ResetUpright();
    EXPECT_EQ(glm::length(car.Velocity()), 0);
    Drive({}, 3);
    BodyPose pose = car.Pose();
    EXPECT_GT((pose.rotation * glm::vec3(0, 1, 0)).y, 0.99f);
    EXPECT_EQ(car.GroundedWheels(), 4);
    EXPECT_NEAR(pose.position.x, 5, 0.3f);
    EXPECT_NEAR(pose.position.z, 5, 0.3f);
    EXPECT_NEAR(Heading(), 30, 2);  // it rolled over its length: the heading is kept
    Drive(Throttle(1), 3);
    EXPECT_GT(car.SpeedKmh(), 15);  // and it drives off
}

TEST_F(VehicleTest, WheelsStandOnTheGroundInsideATriggerZone) {
    world.AddBody(Body(BodyKind::Static, ShapeDesc::Box({5, 1, 5}), {0, 0.5f, 0}, 9, true));  // a finish area
    std::size_t entered = 0;
    for (int k = 0; k < 100; ++k)
        entered += world.Step(PhysicsWorld::fixedStep).size();
    EXPECT_EQ(car.GroundedWheels(), 4);  // the wheels' rays look through the zone
    EXPECT_GT(car.Pose().position.y, -0.15f);
    EXPECT_EQ(entered, 1u);
}

TEST(VehicleLifetime, AVehicleOutlivingItsWorldOnlyLogs) {
    LogBook log;
    auto world = std::make_unique<PhysicsWorld>();
    VehicleBody car(*world, VehicleDesc::FourByFour());
    EXPECT_EQ(world->BodyCount(), 1u);
    world->Remove(car.Chassis());  // the vehicle owns its chassis
    EXPECT_EQ(world->BodyCount(), 1u);
    world.reset();
    EXPECT_EQ(car.SpeedKmh(), 0);
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace physics_test
