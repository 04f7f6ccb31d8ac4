// Water splashes: a car throws spray off its wheels in water and dust on dry ground, never
// both; the hunter splashes only where he wades; the level's water knows a shot's line
// crossing it.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/characters/HunterModel.h"
#include "content/vehicles/Cars.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WaterVolume.h"
#include "platform/render/PuffTrail.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SplashTest : public testing_support::EngineTest {
protected:
    SplashTest() {
        Physics::Require();
        GameObject& floor = Create("Floor");
        floor.transform().SetPosition({0, -1, 0});
        floor.AddComponent<BoxCollider>().size = {2000, 2, 2000};
        // A pond 0.5 deep over the floor round the origin.
        GameObject& pond = Create("Water");
        pond.transform().SetPosition({0, 0.5f, 0});
        pond.AddComponent<WaterVolume>().radius = 40;
    }

    // Moves `o` along +Z at `speed` for `seconds`, starting at `from`; returns the most puffs
    // of `trail` showing at once on the way.
    int Drive(GameObject& o, Vector3 from, float speed, float seconds, const PuffTrail* trail = nullptr) {
        const float dt = 1.0f / 60;
        int most = 0;
        for (float t = 0; t < seconds; t += dt) {
            o.transform().SetPosition(from + Vector3{0, 0, speed * t});
            Step(1, dt);
            if (trail) most = std::max(most, trail->Alive());
        }
        return most;
    }
};

TEST_F(SplashTest, ACarThrowsSprayInWaterAndDustOnDryGroundOnly) {
    GameObject& car = Instantiate(content::CarTemplate(content::CarLooks()[0]), {0, 0.4f, -20});
    std::vector<PuffTrail*> trails = car.GetComponents<PuffTrail>();
    ASSERT_EQ(trails.size(), 2u);
    PuffTrail* dust = trails[0]->emitters.size() == 2 ? trails[0] : trails[1];
    PuffTrail* spray = dust == trails[0] ? trails[1] : trails[0];

    Drive(car, {0, 0.4f, -20}, 10, 2);  // through the pond
    EXPECT_GT(spray->Alive(), 0);
    EXPECT_EQ(dust->Alive(), 0);

    Drive(car, {200, 0.4f, 0}, 10, 2);  // far from it, on dry ground
    EXPECT_GT(dust->Alive(), 0);
    EXPECT_EQ(spray->Alive(), 0) << "the spray has settled and no more rises";
}

TEST_F(SplashTest, TheHunterSplashesWhereHeWadesAndNotOnLand) {
    GameObject& hunter = Create("Hunter");
    content::BuildHunterModel(hunter, {0.3f, 0.36f, 0.2f});
    content::AddHunterStride(hunter);
    auto* splash = hunter.GetComponent<PuffTrail>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(Drive(hunter, {200, 0, 0}, 1.5f, 2, splash), 0);
    EXPECT_GT(Drive(hunter, {0, 0, -10}, 1.5f, 2, splash), 0);
}

TEST_F(SplashTest, AShotsLineMeetsTheWaterWhereItGoesDownThroughIt) {
    auto at = WaterVolume::Crossing({0, 2.5f, -10}, {0, -1.5f, 10});
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->y, 0.5f, 1e-4f);
    EXPECT_NEAR(at->z, 0, 1e-3f);
    EXPECT_FALSE(WaterVolume::Crossing({0, 2, -10}, {0, 1, 10})) << "over it";
    EXPECT_FALSE(WaterVolume::Crossing({100, 2, 0}, {100, -1, 0})) << "no water there";
    EXPECT_FALSE(WaterVolume::DepthAt({100, 0, 0}));
    EXPECT_NEAR(*WaterVolume::DepthAt({0, 0, 0}), 0.5f, 1e-5f);
}

}  // namespace
