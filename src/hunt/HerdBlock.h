// One batch of the herd's moving animals for a frame, a float array for each part of their
// poses: the turn towards the target and the step along are worked four animals at a time,
// and no jump hangs on which of them walk or still turn, which is as good as random from
// one animal to the next.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

// One moving animal's pose for the frame, as its own frame logic reads it.
struct HerdMove {
    engine::Transform* self;
    engine::Vector3 position;
    engine::Quaternion rotation;
    float targetX, targetZ;
    float speed;  // world units a second; 0 turns on the spot
    bool local;   // the parent stands at the origin unturned: the local pose is the world pose
};

struct HerdBlock {
    static constexpr std::size_t kSize = 64;

    // A move read from a transform and handed over, at place j.
    void Put(std::size_t j, const HerdMove& move);
    // A place with nothing to walk: the walk leaves it be and nothing is written.
    void Clear(std::size_t j);
    // Turns the first `count` towards their targets and steps them along, never past.
    void Walk(float dt, std::size_t count);
    // The first `count` poses back to their transforms, as set by the walk; a place whose
    // transform was cleared is skipped.
    void Write(std::size_t count) const;

    alignas(16) float px[kSize], py[kSize], pz[kSize];
    alignas(16) float rx[kSize], ry[kSize], rz[kSize], rw[kSize];
    alignas(16) float tx[kSize], tz[kSize], speed[kSize];
    // From the walk: the distance to the target and the heading that looks at it.
    alignas(16) float left[kSize], lookY[kSize], lookW[kSize];
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    Pose pose[kSize];  // the walk's result, as written
    engine::Transform* self[kSize];
    uint32_t place[kSize];  // the member's place in the herd
    uint8_t what[kSize];    // the herd's bits for it, while unread
    bool unread[kSize];     // the herd itself is still to read the pose
    bool local[kSize];
    bool turned[kSize];  // set by the walk

private:
    void FaceLeaning(std::size_t j, float t);
};
