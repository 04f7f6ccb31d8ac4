// The 4x4 through its components and the player's input: pulling away, coasting with the
// engine off, steering, no drive without control, the reset, and the chase camera.
#include "PackageFixture.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/physics/Rigidbody.h"

namespace package_test {
namespace {

class DriveControllerTest : public PackageTest {
protected:
    // A car as the content builds one: a Rigidbody and the controller on the root, four
    // wheel objects where the tyres sit, no colliders of its own (the stock body is added).
    DriveController& Car(Vector3 at = {0, 0.3f, 0}) {
        DriveController* made = nullptr;
        engine().Build([&] {
            GameObject& car = Create("Car");
            car.transform().SetPosition(at);
            car.AddComponent<Rigidbody>().mass = 1500;
            const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
            const Vector3 places[] = {
                {-0.85f, 0.4f, 1.4f}, {0.85f, 0.4f, 1.4f}, {-0.85f, 0.4f, -1.4f}, {0.85f, 0.4f, -1.4f}};
            for (int i = 0; i < 4; ++i)
                Create(names[i], &car.transform()).transform().SetLocalPosition(places[i]);
            made = &car.AddComponent<DriveController>();
        });
        return *made;
    }
};

TEST_F(DriveControllerTest, FullThrottlePassesSixtyWithinTenSecondsOnItsWheels) {
    DriveController& car = Car();
    Seconds(1);  // settle on the springs
    input->SetAxis("Vertical", 1);
    float t = Until(10, [&] { return car.CurrentSpeed() > 60; });
    EXPECT_LT(t, 10);
    Transform& body = car.transform();
    EXPECT_NEAR(body.position().x, 0, 0.3f);  // straight ahead, along +Z
    EXPECT_GT(body.position().z, 20);
    EXPECT_GT(car.Gear(), 1);
    // The drawn wheels follow the simulated ones: on the ground at the car's corners.
    Transform* fl = body.Find("WheelFL");
    Vector3 local = body.InverseTransformPoint(fl->position());
    EXPECT_NEAR(local.x, -0.85f, 0.05f);
    EXPECT_NEAR(local.z, 1.4f, 0.05f);
    EXPECT_NEAR(fl->position().y, car.chassis.wheelRadius, 0.06f);
}

TEST_F(DriveControllerTest, ItSaysWhenItBrakesAndWhenItReverses) {
    DriveController& car = Car();
    Seconds(1);
    EXPECT_FALSE(car.Braking());
    EXPECT_FALSE(car.Reversing());
    input->SetAxis("Vertical", 1);
    Until(10, [&] { return car.CurrentSpeed() > 30; });
    input->SetAxis("Vertical", -1);  // pulling back while still going ahead brakes first
    Seconds(0.1f);
    EXPECT_TRUE(car.Braking());
    EXPECT_FALSE(car.Reversing());
    float t = Until(15, [&] { return car.ForwardSpeed() < -3; });
    EXPECT_LT(t, 15);
    EXPECT_TRUE(car.Reversing());
    EXPECT_FALSE(car.Braking());  // backing up is driving, not braking
    input->SetAxis("Vertical", 0);
    car.controlEnabled = false;
    Seconds(0.1f);
    EXPECT_FALSE(car.Reversing());  // nobody at the wheel: no lamps
}

TEST_F(DriveControllerTest, WithTheEngineKilledAtSixtyItRollsDownToTenWithinFifteenSeconds) {
    DriveController& car = Car();
    input->SetAxis("Vertical", 1);
    Until(15, [&] { return car.CurrentSpeed() >= 60; });
    ASSERT_GE(car.CurrentSpeed(), 60);
    car.KillEngine();  // the pedal stays down: a dead engine ignores it
    float t = Until(20, [&] { return car.CurrentSpeed() <= 10; });
    EXPECT_LE(t, 15);
    EXPECT_GE(t, 5);  // a roll, not a wall
    EXPECT_EQ(car.Rpm(), 0);
    // Set running again by someone else, it pulls.
    car.engineRunning = true;
    float slow = car.CurrentSpeed();
    Seconds(2);
    EXPECT_GT(car.CurrentSpeed(), slow + 10);
}

TEST_F(DriveControllerTest, SteeringRightTurnsItClockwise) {
    DriveController& car = Car();
    input->SetAxis("Vertical", 0.6f);
    Until(10, [&] { return car.CurrentSpeed() > 25; });
    float before = Heading(car.transform());
    input->SetAxis("Horizontal", 1);
    Seconds(1.5f);
    EXPECT_GT(Heading(car.transform()) - before, 20);
    EXPECT_GT(car.transform().position().x, 0.5f);
}

TEST_F(DriveControllerTest, WithoutControlThePedalsDoNothingAndItCoasts) {
    DriveController& car = Car();
    car.controlEnabled = false;
    input->SetAxis("Vertical", 1);
    input->Hold("space", 0.1f);
    Seconds(3);
    EXPECT_LT(car.CurrentSpeed(), 0.5f);
    car.controlEnabled = true;
    Seconds(3);
    EXPECT_GT(car.CurrentSpeed(), 15);
    // Taken away at speed, it rolls on and slows.
    car.controlEnabled = false;
    float fast = car.CurrentSpeed();
    Seconds(1);
    EXPECT_LT(car.CurrentSpeed(), fast);
    EXPECT_GT(car.CurrentSpeed(), fast - 15);
}

TEST_F(DriveControllerTest, ADeactivatedCarWaitsWhereItWasAndDrivesOnWhenBack) {
    DriveController& car = Car();
    Seconds(1);
    Vector3 parked = car.transform().position();
    glm::vec3 moving = car.vehicle()->Velocity();
    car.gameObject().SetActive(false);
    Seconds(1);
    // Out of the world nothing pushes it, its own springs included.
    EXPECT_NEAR(glm::length(car.vehicle()->Velocity() - moving), 0, 1e-3f);
    car.gameObject().SetActive(true);
    Seconds(1);
    EXPECT_NEAR(car.transform().position().y, parked.y, 0.02f);
    EXPECT_LT(car.CurrentSpeed(), 0.5f);
    EXPECT_EQ(car.vehicle()->GroundedWheels(), 4);
    input->SetAxis("Vertical", 1);
    Seconds(2);
    EXPECT_GT(car.CurrentSpeed(), 10);
}

TEST_F(DriveControllerTest, TheResetLeavesACarOnItsWheelsAsItIsAndRightsOneOnItsSide) {
    DriveController& car = Car();
    Seconds(2);
    const Vector3 before = car.transform().position();
    input->Tap("r");
    Seconds(0.5f);
    EXPECT_LT((car.transform().position() - before).magnitude(), 0.01f) << "an upright car is not lifted";
    car.transform().SetPositionAndRotation({5, 2.5f, 5}, Quaternion::Euler(0, 30, 90));
    Seconds(3);
    ASSERT_LT(car.transform().up().y, 0.3f);
    car.ResetUpright();
    Seconds(3);
    EXPECT_GT(car.transform().up().y, 0.99f);
}

TEST_F(DriveControllerTest, TheResetKeyRightsAnOverturnedCarWhereItLies) {
    DriveController& car = Car();
    Seconds(0.5f);
    // Game code puts it on its roof: moving the transform is a teleport.
    car.transform().SetPositionAndRotation({5, 2.5f, 5}, Quaternion::Euler(0, 30, 180));
    Seconds(3);
    ASSERT_LT(car.transform().up().y, -0.9f);
    ASSERT_LT(car.CurrentSpeed(), 1);
    input->Tap("r");
    Seconds(3);
    EXPECT_GT(car.transform().up().y, 0.99f);
    EXPECT_EQ(car.vehicle()->GroundedWheels(), 4);
    EXPECT_NEAR(car.transform().position().x, 5, 0.3f);
    EXPECT_NEAR(car.transform().position().z, 5, 0.3f);
    EXPECT_NEAR(Heading(car.transform()), 30, 3);
}

TEST_F(DriveControllerTest, TheChaseCameraFollowsBehindAndKeepsOutOfWallsAndGround) {
    DriveController& car = Car();
    GameObject& cam = Create("Camera");
    auto& chase = cam.AddComponent<VehicleCamera>();
    chase.target = &car.transform();
    Seconds(1);
    Vector3 local = car.transform().InverseTransformPoint(cam.transform().position());
    EXPECT_NEAR(local.z, -chase.distance, 0.3f);  // behind
    EXPECT_NEAR(local.y, chase.height, 0.3f);     // and above
    EXPECT_GT(Vector3::Dot(cam.transform().forward(), car.transform().forward()), 0.8f);

    // A wall 3 behind the car: the camera comes in front of it.
    Box("Wall", {0, 2, -3.5f}, {10, 6, 1});
    Seconds(0.5f);
    EXPECT_GT(cam.transform().position().z, -3);
    // Asked to sit below the ground, it stays above it.
    chase.height = -3;
    Seconds(1);
    EXPECT_GE(cam.transform().position().y, chase.clearance - 1e-3f);

    chase.SwitchMode();
    Seconds(0.1f);
    EXPECT_EQ(chase.mode, VehicleCamera::Mode::Cockpit);
    EXPECT_EQ(chase.fieldOfView, chase.cockpitFieldOfView);
    Vector3 seat = car.transform().InverseTransformPoint(cam.transform().position());
    EXPECT_NEAR(seat.y, chase.cockpitOffset.y, 1e-3f);
    chase.SetChaseMode();
    EXPECT_EQ(chase.mode, VehicleCamera::Mode::Chase);
}

}  // namespace
}  // namespace package_test
