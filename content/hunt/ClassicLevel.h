// "hunt_classic": the older level, run by GameController2 and its display. The controller
// creates the garage's car itself; the reserve holds game of both grounds, forest and savanna.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildHuntClassic(engine::Scene& scene);

}  // namespace content
