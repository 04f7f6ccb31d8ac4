// The race's display: the driving controls with the car's dash, the clock, the gate count,
// the countdown, the win label and the finish panel, over the level's menus.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

class GUIController;

namespace content {

struct RaceHudParts {
    engine::Ref<GUIController> gui;
    engine::Ref<engine::GameObject> finishPanel;
    engine::Ref<engine::Text> resultTxt;
    engine::Ref<engine::GameObject> timer;
};

RaceHudParts BuildRaceHud(engine::Scene& scene, engine::GameObject& camera, const std::string& sceneName,
                          float timeLimit);

}  // namespace content
