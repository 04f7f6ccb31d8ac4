#include "content/sandbox/Sandbox.h"

#include "platform/engine/Engine.h"

namespace content {

void BuildSandbox(engine::Scene& scene) {
    auto& terrain = scene.CreateObject("Terrain");
    (void)terrain;
    auto& hunter = scene.CreateObject("Hunter");
    hunter.tag = "PlayerFPS";
    hunter.transform().SetPosition({0, 1, 0});
}

}  // namespace content
