// The garage: one showroom whose camera glides between the cars, the hunter and the weapon
// rack; what the player buys and chooses here is what the hunting levels use.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildGarage(engine::Scene& scene);

}  // namespace content
