// "race_forest": a course of gates along the forest's dirt track, a finish before the start,
// markers and pickups along the way and a time limit; the garage's chosen car on the start,
// the driving display, and the ghost of the best run.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildRaceForest(engine::Scene& scene);

}  // namespace content
