#include "content/Scenes.h"

#include "content/garage/GarageScene.h"
#include "content/hunt/HuntLevels.h"
#include "content/sandbox/Sandbox.h"
#include "platform/engine/Engine.h"

namespace content {

void RegisterScenes(engine::Engine& e) {
    e.RegisterScene("hunt_forest", BuildHuntForest);
    e.RegisterScene("hunt_savanna", BuildHuntSavanna);
    e.RegisterScene("sandbox", BuildSandbox);
    e.RegisterScene("garage", BuildGarage);
}

// No menus yet: the game opens on the first hunting level.
const char* FirstScene() {
    return "hunt_forest";
}

}  // namespace content
