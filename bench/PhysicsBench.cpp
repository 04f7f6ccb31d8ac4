// One fixed step of a busy hunting level: 200 dynamic bodies, 300 trigger zones and the
// player's 4x4 driving on a height field. The target is 2 ms a step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/VehicleBody.h"
#include "platform/physics/VehicleDynamics.h"

namespace {

using namespace engine;

struct Level {
    explicit Level(bool bodiesSleep) {
        HeightFieldDesc field;
        field.columns = field.rows = 129;
        field.cellSize = 2;
        field.minHeight = 0;
        field.maxHeight = 10;
        field.corner = {-128, 0, -128};
        for (int j = 0; j < 129; ++j)
            for (int i = 0; i < 129; ++i)
                field.heights.push_back(5 + 3 * std::sin(float(i) * 0.11f) * std::cos(float(j) * 0.07f));
        world.AddHeightField(field);

        for (int n = 0; n < 200; ++n) {
            BodyDesc d;
            d.kind = BodyKind::Dynamic;
            d.shapes = {n % 2 ? ShapeDesc::Sphere(0.4f) : ShapeDesc::Box({0.5f, 0.4f, 0.6f})};
            d.pose.position = {float(n % 20) * 4 - 40, 12 + float(n / 20) * 1.5f, float(n / 20) * 4 - 20};
            d.userId = uint64_t(1000 + n);
            d.settings.mass = 20;
            d.settings.canSleep = bodiesSleep;
            world.AddBody(d);
        }
        for (int n = 0; n < 300; ++n) {
            BodyDesc d;
            d.kind = BodyKind::Static;
            d.isTrigger = true;
            d.shapes = {ShapeDesc::Sphere(1.5f)};
            d.pose.position = {float(n % 20) * 5 - 50, 6, float(n / 20) * 5 - 37};
            d.userId = uint64_t(2000 + n);
            world.AddBody(d);
        }
        input.throttle = 0.6f;
        input.steer = 0.4f;  // round and round, through the zones
        for (int k = 0; k < 150; ++k)
            Step();  // let the pile land
    }

    void Step() {
        dynamics.Update(car, input, PhysicsWorld::fixedStep);
        events += world.Step(PhysicsWorld::fixedStep).size();
    }

    LogBook log;
    PhysicsWorld world;
    VehicleBody car{world, VehicleDesc::FourByFour({{0, 9, 40}, glm::quat(1, 0, 0, 0)})};
    VehicleDynamics dynamics;
    DriverInput input;
    std::size_t events = 0;
};

void RunLevel(benchmark::State& state, bool bodiesSleep) {
    Level level(bodiesSleep);
    for (auto _ : state)
        level.Step();
    state.counters["overlaps"] = double(level.world.Overlaps().size());
    state.counters["events"] = double(level.events);
}

// Bodies that have come to rest sleep, as they do in play.
void BM_PhysicsStep(benchmark::State& state) {
    RunLevel(state, true);
}
// The worst case: nothing ever sleeps.
void BM_PhysicsStepAllAwake(benchmark::State& state) {
    RunLevel(state, false);
}

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_PhysicsStepAllAwake)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
