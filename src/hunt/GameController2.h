// The older hunting level controller, for scenes that place the player's vehicle themselves:
// it creates the car chosen in the garage, takes Q and E as keys for leaving and boarding,
// pays rewards through the older wallet and asks for an interstitial after each one.
// Walking and driving switch as in the newer controller, with the same driver figure.
#pragma once

#include <string>
#include <vector>

#include "hunt/BoardingController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace engine {
class DriveController;
}

class GameController2 : public BoardingController {
public:
    static inline engine::Ref<GameController2>
        Instance;  // the level's controller; a destroyed one reads null

    // Authored with the level.
    std::vector<engine::Template> playerCars;           // one per saved car index, in the garage's order
    engine::Ref<engine::Transform> carSpawnPoint;       // where the car is created
    engine::Ref<engine::GameObject> playerFirstPerson;  // the walking hunter, tagged "PlayerFPS"
    engine::Ref<engine::GameObject> playerDummyDriver;  // the driver figure, carries Passenger
    engine::Ref<engine::GameObject> playerTpsCamera;
    engine::Ref<engine::GameObject> playerCarCamera;  // carries VehicleCamera
    engine::Ref<engine::GameObject> playerCarGui;
    engine::Ref<engine::GameObject> playerFpsGui;
    engine::Ref<engine::GameObject> enterCarBtn;
    engine::Ref<engine::GameObject> exitCarBtn;
    engine::Ref<engine::GameObject> damagedGui;
    engine::Ref<engine::GameObject> gameOverGui;
    engine::Ref<engine::GameObject> statisticPanel;
    engine::Ref<engine::GameObject> backStatsBtn;
    engine::Ref<engine::GameObject> messagesGUI;  // floating messages go under this panel
    engine::Template floatingMessages;            // one floating message: a text widget

    // Run-time state the level reads.
    engine::Ref<engine::GameObject> playerCar;
    bool playerInCar = false;

    engine::GameObject* Vehicle() const override { return playerCar.get(); }

    void EnterCar();
    void EnterCarLate() override;
    void ExitCar();
    void ExitCarLate() override;
    void StopCarExtremely();
    void PlayerShoot();  // a shot frightens nothing in these levels
    void PlayerDamaged();
    void PlayerReward(int reward);
    void ShowFloatingMessage(const std::string& text);
    void ShowDummyPlayer(bool show);
    // Bound in older scenes; they have nothing to do here.
    void HideCrosshairZoom() {}
    void HideFpsControls(bool /*hide*/) {}
    void OpenLeaderboard() {}
    void CloseLeaderboard() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    const engine::NameTable* Names() const override;
    void DumpState(DumpFields& out) const override;

private:
    void CreateCar();
    engine::Routine StartRoutine();
    engine::Routine GameOver();

    engine::Ref<engine::Transform> exitPoint;
    engine::Ref<engine::DriveController> playerCarController;
    bool playerWantExitCar = false;
    bool playerDamaged = false;
};
