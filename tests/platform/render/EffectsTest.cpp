// The small effects: dust that rises only behind something moving and clears once it stops,
// and a muzzle flash that shows for a moment per shot.
#include <gtest/gtest.h>

#include "platform/render/MuzzleFlash.h"
#include "platform/render/PuffTrail.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class EffectsTest : public testing_support::EngineTest {};

TEST_F(EffectsTest, DustRisesBehindAMovingCarAndClearsWhenItStops) {
    GameObject& car = Create("Car");
    auto& dust = car.AddComponent<PuffTrail>();
    // The emitter is a child of the car, so moving the car's transform below carries it along.
    dust.emitters.push_back(&Create("Wheel", &car.transform()).transform());
    Step(30);
    EXPECT_EQ(dust.Alive(), 0) << "a parked car throws no dust";
    for (int i = 0; i < 60; ++i) {
        car.transform().SetPosition(car.transform().position() + Vector3{0, 0, 12 * kDt});  // 12 m/s
        Step();
    }
    EXPECT_GE(dust.Alive(), 4);
    // The cast drops any fraction of a step, so two more are added to outlast the newest puff.
    Step(static_cast<int>(dust.life / kDt) + 2);
    EXPECT_EQ(dust.Alive(), 0) << "every puff has faded";
}

TEST_F(EffectsTest, TheMuzzleFlashShowsBrieflyForEachShot) {
    int shots = 0;
    GameObject& muzzle = Create("Muzzle");
    GameObject& fire = Create("Flash", &muzzle.transform());
    auto& flash = muzzle.AddComponent<MuzzleFlash>();
    flash.flash = &fire;
    // The lambda reads the running total by reference, so raising shots from 1 to 2 is what
    // signals the second shot.
    flash.shotsFired = [&shots] { return shots; };
    Step();
    EXPECT_FALSE(fire.activeSelf());
    for (int shot = 1; shot <= 2; ++shot) {
        SCOPED_TRACE(shot);
        shots = shot;
        Step();
        EXPECT_TRUE(fire.activeSelf());
        // The flash has to be out again before the next round, or the second shot would prove
        // nothing.
        Step(6);
        EXPECT_FALSE(fire.activeSelf());
    }
}

}  // namespace
