// The two heads-up displays of a hunting level and its screens, on one canvas.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hunt/Animal.h"
#include "platform/engine/Engine.h"

class GameController3;
class LevelController;
class Stats;

namespace engine {
class Text;
}

namespace content {

struct HudParts {
    engine::Ref<engine::GameObject> canvas, fpsGui, carGui, enterCarBtn, exitCarBtn, fireBtn, zoomBtn;
    engine::Ref<engine::GameObject> gameOverGui, statisticPanel, backStatsBtn, messages, pausePanel;
    engine::Ref<engine::GameObject> moneyTextFoot, moneyTextCar, scoreText;
    engine::Ref<engine::GameObject> hitMarker, killBanner, scopeOverlay, crosshair;
    engine::Ref<engine::Text> killBannerText;
};

// Calls fn on the level's controller while it lives (buttons outlive nothing, but be safe).
std::function<void()> OnController(LevelController& c, void (LevelController::*fn)());

// The game over: its title, "Hunt again" (reloads `retryScene`) and the way to the menu; hidden.
engine::GameObject& BuildGameOverScreen(engine::GameObject& canvas, const std::string& retryScene);

struct StatisticsParts {
    engine::Ref<engine::GameObject> panel, backBtn;
};

// The kill table of `stats`, one row per species, hidden, over everything on `canvas`: while
// it is up the `displays` under it are switched off. `pausePanel`, when given, gets the
// Statistics button that opens it with its back button.
StatisticsParts AddStatisticsPanel(engine::GameObject& canvas, Stats& stats,
                                   const std::vector<Animal>& species,
                                   const std::function<int(Animal)>& pointsFor,
                                   engine::GameObject* pausePanel,
                                   std::vector<engine::Ref<engine::GameObject>> displays);

// Builds the displays for `controller` (buttons call it, its wallet shows its balance) and
// fills the statistics rows of `stats`.
HudParts BuildHuntHud(engine::Scene& scene, GameController3& controller, Stats& stats,
                      const std::vector<Animal>& species, const std::string& retryScene,
                      const std::function<int(Animal)>& pointsFor);

}  // namespace content
