// The showroom's orbit camera: nothing without a target or a camera, pitch limits, pinches
// within their limits, and the slow turn resuming after the player lets go.
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"
#include "vehicle/MouseOrbitImproved.h"

using namespace engine;

namespace {

// Plays scripted touches into a real Input service and checks how the orbit camera's angles,
// distance and manual flag respond over simulated time. The constructor sets up the input first,
// then each test builds a car and a camera with MakeOrbit, queues drags and steps the engine past
// them. Gestures last a set time, so the step lengths decide whether fingers are still down when a
// value is read.
class MouseOrbitImprovedTest : public testing_support::EngineTest {
protected:
    MouseOrbitImprovedTest() {
        auto& in = engine().AddService(std::make_unique<Input>());
        // Input takes ownership of the source; the fixture keeps only a borrowed pointer for
        // queueing gestures.
        input = static_cast<ScriptedInputSource*>(&in.AddSource(std::make_unique<ScriptedInputSource>()));
    }
    MouseOrbitImproved& MakeOrbit(bool withTarget = true, bool withCamera = true) {
        MouseOrbitImproved* made = nullptr;
        engine().Build([&] {
            GameObject& car = Create("Car");
            car.transform().SetPosition({0, 1, 0});
            GameObject& cam = Create("OrbitCamera");
            cam.transform().SetPosition({0, 3, -5});
            if (withCamera) cam.AddComponent<Camera>();
            made = &cam.AddComponent<MouseOrbitImproved>();
            if (withTarget) made->target = &car.transform();
            // These settings are fixed here so the tests can rely on a start of 6 between the
            // limits 4 and 8.
            made->distance = 6;
            made->minDistance = 4;
            made->maxDistance = 8;
            made->pinchSpeed = 1;
            made->autoRotate = true;
        });
        return *made;
    }
    // Two fingers 100 px apart moving apart (or together) by `spread` px over a second.
    void Pinch(float spread) {
        // Each finger covers half the spread: 200 widens the gap from 100 to 300 px, and -95
        // narrows it to 5 without the fingers crossing.
        input->TouchDrag(600, 360, -spread / 2, 0, 1);
        input->TouchDrag(700, 360, spread / 2, 0, 1);
    }
    ScriptedInputSource* input = nullptr;
};

TEST_F(MouseOrbitImprovedTest, WithoutATargetOrACameraNothingMoves) {
    for (bool target : {false, true}) {
        // Exactly one of the two is absent in each pass: first the target, then the camera.
        auto& orbit = MakeOrbit(target, !target);
        StepSeconds(1);
        EXPECT_EQ(orbit.transform().position(), (Vector3{0, 3, -5}));
        engine().DestroyImmediate(orbit.gameObject());
    }
}

TEST_F(MouseOrbitImprovedTest, ADragStopsAtThePitchLimits) {
    auto& orbit = MakeOrbit();
    Step();
    input->TouchDrag(640, 200, 0, -2000, 0.5f);  // down the screen: the camera climbs
    StepSeconds(1);
    EXPECT_FLOAT_EQ(orbit.y, 80);
    input->TouchDrag(640, 600, 0, 4000, 0.5f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(orbit.y, 10);
    // Pitching to either limit must not change the radius around the car, which stands at (0, 1,
    // 0).
    EXPECT_NEAR(Vector3::Distance(orbit.transform().position(), {0, 1, 0}), 6, 1e-3f);
}

TEST_F(MouseOrbitImprovedTest, PinchesStayWithinTheDistanceLimits) {
    auto& orbit = MakeOrbit();
    Step();
    Pinch(3000);
    // Longer than the one-second pinch, so both fingers are up before the next one starts.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(orbit.distance, 8) << "fingers apart take the camera away, up to maxDistance";
    Pinch(-95);
    StepSeconds(1.5f);
    Pinch(-95);
    StepSeconds(1.5f);
    EXPECT_GE(orbit.distance, 4);
    EXPECT_LT(orbit.distance, 8);
}

TEST_F(MouseOrbitImprovedTest, APinchWithoutZoomStillStopsTheSlowTurnUntilFiveSecondsAfter) {
    auto& orbit = MakeOrbit();
    // With zoom at zero the distance can't move, so the manual flag must come from the pinch
    // itself.
    orbit.pinchSpeed = 0;
    Step();
    Pinch(200);
    StepSeconds(0.5f);
    EXPECT_TRUE(orbit.isManualRotate);
    EXPECT_FLOAT_EQ(orbit.distance, 6);
    StepSeconds(0.6f);  // the fingers are off now
    const float x = orbit.x;
    // This ends about 3.1 s after the release, inside the five-second wait; the next 3 s reach
    // about 6.1 s and pass it.
    StepSeconds(3);
    EXPECT_FLOAT_EQ(orbit.x, x) << "left where the player put it";
    StepSeconds(3);
    EXPECT_FALSE(orbit.isManualRotate);
    EXPECT_GT(orbit.x, x) << "turning by itself again";
}

TEST_F(MouseOrbitImprovedTest, TheGarageCanPutItBackToTheSlowTurnAtOnce) {
    auto& orbit = MakeOrbit();
    // Both values start different from what is expected below, so the checks prove that
    // MoveToInitPoint sets them.
    orbit.autoRotate = false;
    orbit.cameraSpeed = 2;
    Step();
    input->TouchDrag(640, 360, 100, 0, 0.2f);
    StepSeconds(0.3f);
    // Without this the later check could pass on a flag that was never raised.
    ASSERT_TRUE(orbit.isManualRotate);
    orbit.MoveToInitPoint();
    EXPECT_FALSE(orbit.isManualRotate);
    EXPECT_TRUE(orbit.autoRotate);
    EXPECT_FLOAT_EQ(orbit.cameraSpeed, 0.5f);
}

}  // namespace
