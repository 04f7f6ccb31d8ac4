// One fixed step of a busy hunting level: 200 dynamic bodies, 300 trigger zones and the
// player's 4x4 driving on a height field. The target is 2 ms a step, both for the world on
// its own and for the same level built from components, where a frame of one fixed step
// also syncs the transforms, writes the bodies back and sends the trigger events.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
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

float Ground(float x, float z) {
    return 5 + 3 * std::sin(x * 0.055f) * std::cos(z * 0.035f);
}

// The same level as a scene: objects with Rigidbodies and colliders, trigger zones, a
// terrain and a car with its drive controller.
struct Scene {
    Scene() {
        auto data = std::make_shared<TerrainData>();
        data->columns = data->rows = 129;
        data->cellSize = 2;
        for (int j = 0; j < 129; ++j)
            for (int i = 0; i < 129; ++i)
                data->heights.push_back(Ground(float(i) * 2, float(j) * 2));
        GameObject& terrain = engine.CreateObject("Terrain");
        terrain.transform().SetPosition({-128, 0, -128});
        terrain.AddComponent<TerrainCollider>().terrainData = data;

        for (int n = 0; n < 200; ++n) {
            GameObject& o = engine.CreateObject("Crate");
            o.transform().SetPosition(
                {float(n % 20) * 4 - 40, 12 + float(n / 20) * 1.5f, float(n / 20) * 4 - 20});
            auto& rb = o.AddComponent<Rigidbody>();
            rb.mass = 20;
            if (n % 2)
                o.AddComponent<SphereCollider>().radius = 0.4f;
            else
                o.AddComponent<BoxCollider>().size = {1, 0.8f, 1.2f};
            crates.push_back(&rb);
        }
        for (int n = 0; n < 300; ++n) {
            GameObject& o = engine.CreateObject("Zone");
            o.transform().SetPosition({float(n % 20) * 5 - 50, 6, float(n / 20) * 5 - 37});
            auto& zone = o.AddComponent<SphereCollider>();
            zone.radius = 1.5f;
            zone.isTrigger = true;
        }
        engine.Build([&] {
            GameObject& car = engine.CreateObject("Car");
            car.transform().SetPosition({0, 9, 40});
            car.AddComponent<Rigidbody>().mass = 1500;
            drive = &car.AddComponent<DriveController>();
            drive->readPlayerInput = false;
            drive->controls.throttle = 0.6f;
            drive->controls.steer = 0.4f;  // round and round, through the zones
        });
        physics = Physics::Current();
        for (int k = 0; k < 150; ++k)
            engine.Frame(PhysicsWorld::fixedStep);  // let the pile land
    }

    Engine engine;
    Physics* physics = nullptr;
    DriveController* drive = nullptr;
    std::vector<Rigidbody*> crates;
};

void RunScene(benchmark::State& state, bool bodiesSleep) {
    Scene scene;
    for (auto _ : state) {
        if (!bodiesSleep)
            for (Rigidbody* rb : scene.crates)
                rb->WakeUp();                         // a few microseconds of the figure
        scene.engine.Frame(PhysicsWorld::fixedStep);  // exactly one fixed step
    }
    state.counters["overlaps"] = double(scene.physics->TriggerPairs());
    state.counters["bodies"] = double(scene.physics->world().BodyCount());
    state.counters["kmh"] = scene.drive->CurrentSpeed();
}

void BM_ComponentStep(benchmark::State& state) {
    RunScene(state, true);
}
void BM_ComponentStepAllAwake(benchmark::State& state) {
    RunScene(state, false);
}

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_PhysicsStepAllAwake)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_ComponentStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_ComponentStepAllAwake)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
