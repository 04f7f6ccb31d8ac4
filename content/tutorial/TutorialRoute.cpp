#include "content/tutorial/TutorialRoute.h"

#include <cmath>
#include <limits>

namespace content {

namespace {

constexpr float kDriveDistance = 110;  // world units along the track to the stopping place
constexpr float kWalkDistance = 18;    // from the stop to the first walking mark
constexpr float kAnimalDistance = 45;  // from the stop to the stag

engine::Vector3 OnGround(const WorldLayout& w, float x, float z) {
    return {x, w.groundHeight ? w.groundHeight(x, z) : 0.0f, z};
}

}  // namespace

TutorialRoute PlanTutorialRoute(const WorldLayout& w) {
    TutorialRoute r;
    r.start = w.carStart;
    // Walk the track from the point nearest the start until the drive is long enough.
    size_t from = 0;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < w.track.size(); ++i) {
        const float d = (w.track[i] - w.carStart).magnitude();
        if (d < best) {
            best = d;
            from = i;
        }
    }
    // The car faces along carYaw: go the way it looks.
    const float yaw = w.carYaw * 3.14159265f / 180.0f;
    const engine::Vector3 facing{std::sin(yaw), 0, std::cos(yaw)};
    const int n = static_cast<int>(w.track.size());
    int i = static_cast<int>(from), step = 1;
    if (i + 1 < n && engine::Vector3::Dot(w.track[i + 1] - w.track[i], facing) < 0) step = -1;
    r.stop = w.carStart + facing * kDriveDistance;
    for (float run = 0; i + step >= 0 && i + step < n; i += step) {
        run += (w.track[i + step] - w.track[i]).magnitude();
        if (run >= kDriveDistance) {
            r.stop = w.track[i + step];
            break;
        }
    }
    // Off the track to one side, towards the nearest open ground an animal may roam.
    engine::Vector3 open = r.stop + engine::Vector3{kAnimalDistance, 0, 0};
    best = std::numeric_limits<float>::max();
    for (const auto& p : w.animalSpawns) {
        const float d = (p - r.stop).magnitude();
        if (d < best) {
            best = d;
            open = p;
        }
    }
    engine::Vector3 side = open - r.stop;
    side.y = 0;
    side = side.magnitude() > 0.1f ? side / side.magnitude() : engine::Vector3{1, 0, 0};
    const engine::Vector3 walk = r.stop + side * kWalkDistance, stag = r.stop + side * kAnimalDistance;
    r.walkTo = OnGround(w, walk.x, walk.z);
    r.animal = OnGround(w, stag.x, stag.z);
    r.stop = OnGround(w, r.stop.x, r.stop.z);
    return r;
}

}  // namespace content
