// The course's pieces along a track: gates, the finish, markers and pickups.
#pragma once

#include <vector>

#include "platform/engine/Scene.h"
#include "platform/math/Vector3.h"

namespace content {

struct CourseSpot {
    engine::Vector3 at;  // on the track's centre line, on the ground
    float yaw = 0;       // degrees, the way the course runs here
};

// Spots `fraction` (0..1) of the way round a closed track from its first point.
CourseSpot SpotAlong(const std::vector<engine::Vector3>& track, float fraction);

void BuildGates(engine::Scene& scene, const std::vector<CourseSpot>& gates);
void BuildFinish(engine::Scene& scene, const CourseSpot& spot, int gates);
void BuildMarkers(engine::Scene& scene, const std::vector<CourseSpot>& spots);
void BuildPickups(engine::Scene& scene, const std::vector<CourseSpot>& spots);

}  // namespace content
