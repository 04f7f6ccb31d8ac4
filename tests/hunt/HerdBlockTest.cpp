// The herd's walk, four animals at a time, against the walk of one animal on its own: every
// pose ends the same to the bit, whatever else shares its four lanes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "hunt/HerdBlock.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

struct Walker {
    Vector3 position;
    Quaternion rotation;
    float targetX, targetZ, speed;
    bool turned = false;
};

// One animal's walk written out the plain way: the look along the level direction to the
// target, a turn towards it along the shorter arc, and the step, never past the target.
void WalkAlone(Walker& w, float dt) {
    const float t = std::min(dt * 5, 1.0f);
    const float dx = w.targetX - w.position.x, dz = w.targetZ - w.position.z;
    const float left = std::sqrt(dx * dx + dz * dz);
    if (left > 1e-6f) {
        const float lw = left + dz, n = std::sqrt(dx * dx + lw * lw);
        const Quaternion look = n < 1e-6f * left ? Quaternion(0, 1, 0, 0) : Quaternion(0, dx / n, 0, lw / n);
        const float sign = Quaternion::Dot(w.rotation, look) < 0 ? -1.0f : 1.0f;
        Quaternion& q = w.rotation;
        const float off = std::fabs(q.x - sign * look.x) + std::fabs(q.y - sign * look.y) +
                          std::fabs(q.z - sign * look.z) + std::fabs(q.w - sign * look.w);
        if (off >= 1e-6f) {
            const float x = q.x + (sign * look.x - q.x) * t, y = q.y + (sign * look.y - q.y) * t;
            const float z = q.z + (sign * look.z - q.z) * t, ww = q.w + (sign * look.w - q.w) * t;
            const float inv = 1.0f / std::sqrt(x * x + y * y + z * z + ww * ww);
            q = {x * inv, y * inv, z * inv, ww * inv};
            w.turned = true;
        }
    }
    if (w.speed <= 0) return;
    const float step = w.speed * dt;
    if (step >= left) {
        w.position.x = w.targetX;
        w.position.z = w.targetZ;
    } else {
        w.position = w.position + Vector3(dx, 0, dz) * (step / left);
    }
}

bool Same(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(HerdBlock, FourAtATimeEachWalksAsAloneToTheBit) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 1000), turn(-180, 180);
    std::vector<Walker> walkers;
    // The cases a walk must get right, among ordinary ones: on its target, straight behind
    // it, a step short of it, one that faces it already, one tipped over, one turning on the
    // spot, one at -0.
    walkers.push_back({{10, 2, 10}, Quaternion::Euler(0, 40, 0), 10, 10, 3});
    walkers.push_back({{10, 2, 10}, Quaternion::identity(), 10, 0, 3});
    walkers.push_back({{10, 2, 10}, Quaternion::identity(), 10.01f, 10, 5});
    walkers.push_back({{10, 2, 10}, Quaternion::identity(), 10, 200, 3});
    walkers.push_back({{10, 2, 10}, Quaternion::Euler(80, 10, 30), 300, 20, 3});
    walkers.push_back({{10, 2, 10}, Quaternion::Euler(0, 90, 0), 10, 400, 0});
    walkers.push_back({{-0.0f, -0.0f, 5}, Quaternion::identity(), -0.0f, 40, 3});
    while (walkers.size() < 63)  // a block not filled to a multiple of four
        walkers.push_back({{place(random), 50, place(random)},
                           Quaternion::Euler(0, turn(random), 0),
                           place(random),
                           place(random),
                           walkers.size() % 3 ? 3.0f : 5.0f});
    HerdBlock block;
    for (std::size_t j = 0; j < walkers.size(); ++j) {
        const Walker& w = walkers[j];
        block.Put(j, {nullptr, w.position, w.rotation, w.targetX, w.targetZ, w.speed, true});
    }
    for (int frame = 0; frame < 30; ++frame) {
        block.Walk(1.0f / 60, walkers.size());
        for (std::size_t j = 0; j < walkers.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "walker " << j << ", frame " << frame);
            Walker& w = walkers[j];
            w.turned = false;
            WalkAlone(w, 1.0f / 60);
            const HerdBlock::Pose& pose = block.pose[j];
            EXPECT_EQ(block.turned[j], w.turned);
            EXPECT_TRUE(Same(pose.position.x, w.position.x) && Same(pose.position.y, w.position.y) &&
                        Same(pose.position.z, w.position.z));
            EXPECT_TRUE(Same(pose.rotation.x, w.rotation.x) && Same(pose.rotation.y, w.rotation.y) &&
                        Same(pose.rotation.z, w.rotation.z) && Same(pose.rotation.w, w.rotation.w));
        }
        if (HasFailure()) return;
    }
}

}  // namespace
