// What every hunting level controller is authored with in the tests: a flat floor, the driver
// figure, the two cameras and plain objects for the displays. Each fixture adds its own walker,
// wallet and extras.
#pragma once

#include <string>

#include "content/characters/DriverFigure.h"
#include "hunt/LevelController.h"
#include "platform/engine/Engine.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/physics/BoxCollider.h"

namespace hunt_test {

// Call inside the level's build.
inline void AuthorLevelStage(LevelController& c) {
    auto make = [](const std::string& name) -> engine::GameObject& {
        return engine::Engine::Current().CreateObject(name);
    };
    engine::GameObject& floor = make("Floor");
    floor.transform().SetPosition({0, -1, 0});
    floor.AddComponent<engine::BoxCollider>().size = {2000, 2, 2000};

    engine::GameObject& driver = engine::Instantiate(content::DriverFigureTemplate());
    driver.SetActive(false);
    engine::GameObject& carCamera = make("CarCamera");
    carCamera.AddComponent<engine::VehicleCamera>();

    c.playerDummyDriver = &driver;
    c.playerTpsCamera = &make("TpsCamera");
    c.playerCarCamera = &carCamera;
    c.playerCarGui = &make("CarGui");
    c.playerFpsGui = &make("FpsGui");
    c.enterCarBtn = &make("EnterCarBtn");
    c.exitCarBtn = &make("ExitCarBtn");
    c.messagesGUI = &make("Messages");
}

}  // namespace hunt_test
