// The scenes around the levels: the splash (which also holds the process-wide services), the
// main menu, the level preview and the ad break on the way back to the menu.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildSplash(engine::Scene& scene);
void BuildMenu(engine::Scene& scene);
void BuildPreview(engine::Scene& scene);
void BuildAdsBreak(engine::Scene& scene);

}  // namespace content
