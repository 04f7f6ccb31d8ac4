// The chase and shoulder cameras stay out of tree crowns (balls nothing else bumps into) and
// trunks (solid boxes) while the car drives past them.
#include <gtest/gtest.h>

#include "PackageFixture.h"
#include "platform/packages/character/CharacterLook.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/physics/ViewBlockers.h"

namespace package_test {
namespace {

class CameraClearanceTest : public PackageTest {
protected:
    CameraClearanceTest() {
        // A row of trees leaning over the right of the road, 10 m apart: the crowns hang
        // where a camera behind the car would be.
        GameObject& world = Create("World");
        blockers = &world.AddComponent<ViewBlockers>();
        for (int i = 0; i < 8; ++i) {
            float x = 10.0f * float(i);
            trunks.push_back(&Box("Trunk", {x, 1.5f, 3.5f}, {0.7f, 3, 0.7f}));
            blockers->AddWorldBall({x, 4.3f, 1.2f}, 2.5f);
        }
        crowns = blockers->balls;
    }

    bool InCrown(const Vector3& p) const {
        for (const ViewBlockers::Ball& b : crowns)
            if ((p - b.centre).magnitude() < b.radius) return true;
        return false;
    }
    bool InTrunk(const Vector3& p) const {
        for (const GameObject* t : trunks) {
            Vector3 d = p - t->transform().position();
            if (std::fabs(d.x) < 0.35f && std::fabs(d.y) < 1.5f && std::fabs(d.z) < 0.35f) return true;
        }
        return false;
    }

    // Drives a car (a moving object) along the road past the row, swinging a little; returns
    // the frames the camera spent inside a crown or a trunk, and the largest step it took.
    struct Run {
        int framesInside = 0;
        float largestStep = 0;
    };
    Run Drive() {
        GameObject& car = Create("Car");
        car.transform().SetPosition({-20, 0, 0});
        car.transform().SetEulerAngles({0, 90, 0});
        GameObject& cam = Create("Camera");
        auto& follow = cam.AddComponent<VehicleCamera>();
        follow.target = &car.transform();
        Run run;
        Vector3 last;
        for (int frame = 0; frame < 500; ++frame) {
            float t = float(frame) * kStep;
            car.transform().SetPosition({-20 + 10 * t, 0, 0.8f * std::sin(t * 1.3f)});
            car.transform().SetEulerAngles({0, 90 + 12 * std::cos(t * 1.3f), 0});
            Step(1, kStep);
            Vector3 at = cam.transform().position();
            if (InCrown(at) || InTrunk(at)) ++run.framesInside;
            if (frame > 0) run.largestStep = std::max(run.largestStep, (at - last).magnitude());
            last = at;
        }
        return run;
    }

    ViewBlockers* blockers = nullptr;
    std::vector<ViewBlockers::Ball> crowns;  // the world root is at the origin: these are world balls
    std::vector<GameObject*> trunks;
};

TEST_F(CameraClearanceTest, TheChaseCameraNeverEndsInACrownOrATrunk) {
    blockers->balls.clear();
    Run without = Drive();
    blockers->balls = crowns;
    ASSERT_GT(without.framesInside, 20) << "the road must take an unguarded camera through the crowns";
    Run with = Drive();
    EXPECT_EQ(with.framesInside, 0);
    // Ducked under the branches smoothly, not thrown in and out: no frame moves it much
    // further than the car's own 0.2 m.
    EXPECT_LT(with.largestStep, 0.6f);
}

TEST_F(CameraClearanceTest, TheShoulderCameraStopsShortOfACrownBehindTheHunter) {
    GameObject& hunter = Create("Hunter");
    hunter.transform().SetPosition({0, 0, 0});
    GameObject& cam = Create("Camera");
    auto& look = hunter.AddComponent<CharacterLook>();
    look.cameraTransform = &cam.transform();
    look.startPitch = 0;
    Step(1, kStep);
    const Vector3 open = cam.transform().position();
    // A low crown just where the camera stood.
    blockers->AddWorldBall(open + Vector3{0, 0.3f, -0.4f}, 1.0f);
    Step(1, kStep);
    const Vector3 at = cam.transform().position();
    EXPECT_FALSE(ViewBlockers::Inside(at));
    EXPECT_GT(at.z, open.z + 0.5f) << "pulled in towards his shoulder";
}

}  // namespace
}  // namespace package_test
