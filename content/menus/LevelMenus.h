// The menus every level carries on its canvas: the pause menu (the back key, or the pause
// button, through Paused and the HUD controller), the time-is-out menu, and the rating
// dialog that comes up after a while of play.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"

class GUIController;
class Paused;

namespace content {

struct LevelMenus {
    engine::Ref<GUIController> gui;
    engine::Ref<Paused> pause;
    engine::Ref<engine::GameObject> menuPause;  // its children are the pause menu
};

// `leave` runs for "Leave the hunt"; `retryScene` is what the time-is-out menu tries again.
LevelMenus BuildLevelMenus(engine::Scene& scene, engine::GameObject& canvas, const std::string& retryScene,
                           std::function<void()> leave);

}  // namespace content
