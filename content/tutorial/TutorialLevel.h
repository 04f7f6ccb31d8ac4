// "hunt_tutorial": the guided first hunt on the forest ground. One stag, a short route
// marked on the ground (the start, the stopping place, the walk, the animal, back to the
// car), the hint dialogs 0-12 with their arrows, and the wiring of every step.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildHuntTutorial(engine::Scene& scene);

}  // namespace content
