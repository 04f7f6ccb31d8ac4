// What both garages' rooms build alike: the room's light, the garage's cars on their stand,
// the garage camera and the orbit that turns it round the car.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"

class MouseOrbitImproved;

namespace content {

// A soft ambient light under a dark sky, and a warm sun from `sunAngles`.
void AddShowroomLight(engine::Scene& scene, const engine::Color& sky, const engine::Vector3& sunAngles);

// Every car of the garage's order on one stand at `at`, turned by `yaw` degrees, each standing
// on the stand's own point: the garage adds the records it sells them with.
std::vector<engine::Ref<engine::GameObject>> PlaceShowroomCars(engine::Scene& scene,
                                                               const engine::Vector3& at, float yaw);

// The garage camera, tagged as the main one.
engine::GameObject& AddGarageCamera(engine::Scene& scene);

// The orbit on `camera` round a new point `targetName` at `target`, `distance` away, pinched
// between `minDistance` and `maxDistance`.
struct CarOrbit {
    const char* targetName;
    engine::Vector3 target;
    float distance, minDistance, maxDistance;
    bool autoRotate;
};
MouseOrbitImproved& AddCarOrbit(engine::Scene& scene, engine::GameObject& camera, const CarOrbit& orbit);

}  // namespace content
