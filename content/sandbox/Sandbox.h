// A small world to drive and walk in: hills, trees, rocks, a car, the walking hunter.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildSandbox(engine::Scene& scene);

}  // namespace content
