// The gauges' needles and the two fixed cameras.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"
#include "vehicle/CamFixTo.h"
#include "vehicle/DriverCamera.h"
#include "vehicle/NeedleAngle.h"
#include "vehicle/Speedometr.h"
#include "vehicle/Tachometr.h"

namespace {

using engine::GameObject;

// Builds small scenes and reads back what the gauges and the two cameras do to their own
// transforms or to other objects. Needle scaling is pinned first with plain numbers, and the
// speedometer test then reuses that same function for its expected angle. Scene objects are
// created inside Build, and the tests change them afterwards. The needles and the following camera
// are read only after a step, while hiding and showing parts is checked without one.
class GaugesTest : public testing_support::EngineTest {};

TEST_F(GaugesTest, NeedleAngles) {
    const struct {
        const char* why;
        float value;
        float angle;
    } cases[] = {
        {"at rest", 0, -90},
        {"half way", 75, 45},
        {"at the top", 150, 180},
        {"past the top", 400, 180},
        {"reversing at 20 reads as 20 ahead", -20, -90 + 270 * 20.f / 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The sweep is 270 degrees over 150 units: 75 gives -90 + 135 = 45, and -20 counts as 20,
        // giving -90 + 36 = -54. Anything over 150 stays at 180.
        EXPECT_NEAR(NeedleAngle(c.value, 150, -90, 180), c.angle, 1e-4f);
    }
}

TEST_F(GaugesTest, TheSpeedometerCountsSlidingSidewaysButNotFalling) {
    Speedometr* gauge = nullptr;
    engine::Rigidbody* body = nullptr;
    engine().Build([&] {
        GameObject& car = Create("Car");
        car.transform().SetEulerAngles({0, 90, 0});  // facing +X
        body = &car.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        gauge = &Create("Needle").AddComponent<Speedometr>();
        gauge->SetCar(&car);
    });
    body->SetVelocity({3, -20, 4});  // 3 ahead, 4 aside (left-handed: +Z is to the left of +X), 20 down
    Step(3);
    // Ahead and aside combine to sqrt(9 + 16) = 5 m/s, or 18 km/h. Counting the fall as well would
    // give about 74.
    EXPECT_NEAR(gauge->currentSpeed, 5 * 3.6f, 0.2f);
    // The needle turns by the negated dial angle: 18 maps to -57.6, so z is 57.6.
    EXPECT_NEAR(gauge->transform().localEulerAngles().z, -NeedleAngle(18, 150, -90, 180), 0.5f);
}

TEST_F(GaugesTest, TheRevCounterShowsWhatItIsFed) {
    Tachometr* gauge = nullptr;
    engine().Build([&] { gauge = &Create("Needle").AddComponent<Tachometr>(); });
    gauge->SetCurrentRpm(8000);
    Step();
    const float z = gauge->transform().localEulerAngles().z;
    // Half a turn may read as 180 or -180; adding 360 before the remainder brings both to 180.
    EXPECT_NEAR(std::fmod(z + 360, 360), 180, 0.5f);
}

TEST_F(GaugesTest, DriverCameraHidesThePartsItIsGivenAndSkipsEmptyOnes) {
    GameObject *roof = nullptr, *camera = nullptr;
    engine().Build([&] {
        roof = &Create("Roof");
        camera = &Create("DriverCam");
        auto& cam = camera->AddComponent<DriverCamera>();
        // The empty reference comes first, so a loop that stopped at it would leave the roof
        // visible.
        cam.meshes = {engine::Ref<GameObject>(), roof};
    });
    EXPECT_FALSE(roof->activeSelf());
    camera->SetActive(false);
    // Switching the camera off gives the roof back at once, with no step in between.
    EXPECT_TRUE(roof->activeSelf());
}

TEST_F(GaugesTest, CamFixToFollowsItsTargetAndStaysPutWithout) {
    GameObject *seat = nullptr, *cam = nullptr, *loose = nullptr;
    engine().Build([&] {
        seat = &Create("Seat");
        cam = &Create("Cam");
        cam->AddComponent<CamFixTo>().target = &seat->transform();
        loose = &Create("Loose");
        loose->transform().SetPosition({1, 2, 3});
        loose->AddComponent<CamFixTo>();
    });
    seat->transform().SetPosition({5, 1, -2});
    seat->transform().SetEulerAngles({0, 30, 0});
    Step();
    EXPECT_NEAR(engine::Vector3::Distance(cam->transform().position(), {5, 1, -2}), 0, 1e-4f);
    EXPECT_NEAR(cam->transform().eulerAngles().y, 30, 1e-3f);
    EXPECT_NEAR(engine::Vector3::Distance(loose->transform().position(), {1, 2, 3}), 0, 1e-4f);
}

}  // namespace
