// Small builders for physics tests: a world with a captured log, and one-line bodies.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics_test {

using namespace engine;

inline BodyDesc Body(BodyKind kind, ShapeDesc shape, glm::vec3 position, uint64_t userId,
                     bool trigger = false) {
    BodyDesc d;
    d.kind = kind;
    d.shapes = {shape};
    d.pose.position = position;
    d.userId = userId;
    d.isTrigger = trigger;
    return d;
}

// A flat floor whose top is y = 0, 2 km across: room for a car to run out of speed.
inline BodyHandle AddFloor(PhysicsWorld& world, uint64_t userId = 100) {
    return world.AddBody(Body(BodyKind::Static, ShapeDesc::Box({1000, 1, 1000}), {0, -1, 0}, userId));
}

class PhysicsTest : public ::testing::Test {
protected:
    void StepFor(float seconds) {
        for (int i = 0; i < int(seconds / PhysicsWorld::fixedStep + 0.5f); ++i)
            world.Step(PhysicsWorld::fixedStep);
    }

    LogBook log;  // catches warnings, keeps stderr quiet
    PhysicsWorld world;
};

}  // namespace physics_test
