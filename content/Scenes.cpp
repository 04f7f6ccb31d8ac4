#include "content/Scenes.h"

#include "content/animals/AnimalLineup.h"
#include "content/garage/ClassicGarage.h"
#include "content/garage/GarageScene.h"
#include "content/hunt/ClassicLevel.h"
#include "content/hunt/HuntLevels.h"
#include "content/menus/MenuScenes.h"
#include "content/race/RaceLevel.h"
#include "content/sandbox/Sandbox.h"
#include "content/tutorial/TutorialLevel.h"
#include "platform/engine/Engine.h"

namespace content {

void RegisterScenes(engine::Engine& e) {
    e.RegisterScene("splash", BuildSplash);
    e.RegisterScene("menu", BuildMenu);
    e.RegisterScene("preview", BuildPreview);
    e.RegisterScene("ads", BuildAdsBreak);
    e.RegisterScene("hunt_forest", BuildHuntForest);
    e.RegisterScene("hunt_savanna", BuildHuntSavanna);
    e.RegisterScene("hunt_classic", BuildHuntClassic);
    e.RegisterScene("hunt_tutorial", BuildHuntTutorial);
    e.RegisterScene("sandbox", BuildSandbox);
    e.RegisterScene("garage", BuildGarage);
    e.RegisterScene("garage_classic", BuildClassicGarage);
    e.RegisterScene("race_forest", BuildRaceForest);
    e.RegisterScene("animal_lineup", BuildAnimalLineup);  // the species on show, for looking at them
}

// The game opens on the splash, which holds the services that live for the whole run.
const char* FirstScene() {
    return "splash";
}

}  // namespace content
